/*
 * Demuxes and decodes one stream of a file in memory. FFmpeg gets at the bytes through the Read
 * and Seek callbacks, which share a position in the Track itself. Next asks the codec for a frame
 * and feeds it packets until it yields one or reports the end. FFmpeg's error codes become
 * exceptions through Checked.
 */
#include "engine/video/ffmpeg/track.h"

#include <stdexcept>
#include <string>

#include "engine/render/bitmap.h"

namespace {

constexpr int kInputBufferBytes = 32 << 10;
/// No playlists, nor any other format that names further files.
constexpr char kFormats[] = "mp4,webm";
// These are names of decoders, not of formats: libdav1d reads AV1 and mp3float MP3. avcodec_open2
// refuses a decoder that is not listed.
constexpr char kCodecs[] = "h264,hevc,mpeg4,vp8,vp9,libdav1d,aac,mp3float,opus,vorbis";
constexpr double kUsualFrameSeconds = 1.0 / 30;

}  // namespace

int Checked(int result) {
  if (result >= 0) return result;
  char text[AV_ERROR_MAX_STRING_SIZE]{};
  av_strerror(result, text, sizeof text);
  throw std::runtime_error(text);
}

Track::Track(std::string_view bytes, AVMediaType type) : _bytes(bytes) {
  OpenFile();
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(_file.get(), type, -1, -1, &codec, 0);
  // No such stream, or none that FFmpeg can decode: _stream stays null, so Exists is false and
  // Next returns null.
  if (index < 0) return;
  _stream = _file->streams[index];
  OpenCodec(*codec);
}

void Track::OpenFile() {
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kInputBufferBytes));
  // The context keeps `this` for the callbacks, so the track must stay at its address. The buffer
  // has to come from av_malloc, since FFmpeg may replace it.
  _input.reset(avio_alloc_context(buffer, kInputBufferBytes, /*write_flag=*/0, this, Read, nullptr, Seek));
  AVFormatContext* file = avformat_alloc_context();
  // A pb that the caller supplies stays the caller's: closing the file leaves it alone, and _input
  // frees it.
  file->pb = _input.get();
  // The context frees these strings itself, hence the copies. They must be set before the file is
  // opened, as that is when its format is detected.
  file->format_whitelist = av_strdup(kFormats);
  file->protocol_whitelist = av_strdup("none");
  // A failure frees the context.
  Checked(avformat_open_input(&file, "", nullptr, nullptr));
  _file.reset(file);
}

void Track::OpenCodec(const AVCodec& codec) {
  _codec.reset(avcodec_alloc_context3(&codec));
  Checked(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
  _codec->codec_whitelist = av_strdup(kCodecs);
  _codec->max_pixels = Bitmap::kMaxSide * Bitmap::kMaxSide;
  _codec->pkt_timebase = _stream->time_base;
  Checked(avcodec_open2(_codec.get(), &codec, nullptr));
}

const AVFrame* Track::Next() {
  if (!Exists()) return nullptr;
  for (;;) {
    const int result = avcodec_receive_frame(_codec.get(), _frame.get());
    if (result == AVERROR_EOF) return nullptr;
    // EAGAIN means that the codec needs more input. One packet may yield no frame yet, or several,
    // so the codec is asked again before the next packet is read.
    if (result != AVERROR(EAGAIN)) {
      Checked(result);
      return _frame.get();
    }
    FeedCodec();
  }
}

void Track::FeedCodec() {
  // av_read_frame overwrites the packet without releasing what it held.
  av_packet_unref(_packet.get());
  const int result = av_read_frame(_file.get(), _packet.get());
  if (result == AVERROR_EOF) {
    // No packet has it give up the frames that it holds back.
    Checked(avcodec_send_packet(_codec.get(), nullptr));
    return;
  }
  Checked(result);
  // Packets of other streams are dropped; Next then simply gets EAGAIN again.
  if (_packet->stream_index == _stream->index) Checked(avcodec_send_packet(_codec.get(), _packet.get()));
}

double Track::EndTime(const AVFrame& picture) const {
  const auto seconds = [this](std::int64_t ticks) {
    return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks) * av_q2d(_stream->time_base);
  };
  const double duration = picture.pkt_duration > 0 ? seconds(picture.pkt_duration) : kUsualFrameSeconds;
  // With a time base of 1/90000, a start of 9000, a stamp of 12000 and a duration of 3000 this is
  // 6000 ticks, or 0.067 s. A missing stamp or start counts as 0.
  return seconds(picture.best_effort_timestamp) - seconds(_stream->start_time) + duration;
}

int Track::Read(void* track, std::uint8_t* buffer, int size) {
  Track& self = *static_cast<Track*>(track);
  // copy throws if the position is past the end, which Seek rules out. At the end it copies
  // nothing, and FFmpeg expects AVERROR_EOF then, not 0.
  const std::size_t count = self._bytes.copy(reinterpret_cast<char*>(buffer), size, self._position);
  self._position += count;
  return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t Track::Seek(void* track, std::int64_t offset, int whence) {
  Track& self = *static_cast<Track*>(track);
  // A query for the size, which must not move the position.
  if (whence == AVSEEK_SIZE) return std::ssize(self._bytes);
  if (whence != SEEK_SET || offset < 0 || offset > std::ssize(self._bytes)) return AVERROR(EINVAL);
  self._position = offset;
  return offset;
}

void Track::FreeInput(AVIOContext** input) {
  // avio_context_free leaves the buffer alone. It is taken from the context because it may no
  // longer be the one that OpenFile allocated.
  av_freep(static_cast<void*>(&(*input)->buffer));
  avio_context_free(input);
}
