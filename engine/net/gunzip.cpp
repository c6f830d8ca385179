#include "engine/net/gunzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <utility>

std::optional<std::string> Gunzip(std::string_view packed, size_t maxBytes) {
  constexpr int kGzipHeaderOnly = 16;
  constexpr size_t kChunkBytes = 16 * 1024;

  z_stream stream{};
  if (!std::in_range<uInt>(packed.size()) || inflateInit2(&stream, MAX_WBITS + kGzipHeaderOnly) != Z_OK) {
    return std::nullopt;
  }
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
  stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());

  std::string unpacked;
  std::array<char, kChunkBytes> chunk;
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    const int status = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = chunk.size() - stream.avail_out;
    if ((status != Z_OK && status != Z_STREAM_END) || produced > maxBytes - unpacked.size())
      return std::nullopt;
    unpacked.append(chunk.data(), produced);
    if (status != Z_STREAM_END) continue;
    if (stream.avail_in == 0) return unpacked;
    inflateReset(&stream);  // A gzip file may be several members in a row.
  }
}
