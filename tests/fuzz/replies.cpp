#include <cstdint>
#include <cstdlib>

#include "engine/net/gunzip.h"
#include "service/core/net/json.h"
#include "service/core/net/records.h"

using namespace Wubo::SDK::Net;

namespace {

constexpr size_t kMaxUnpackedBytes = 4096;

/// A reader may refuse a reply, in this one way.
template <class Record>
void ReadOrRefuse(std::string_view reply) try {
  Read<Record>(reply);
} catch (const ReadError&) {
}

void ReadAsEveryRecord(std::string_view reply) {
  ReadOrRefuse<THandsHakes>(reply);
  ReadOrRefuse<TEvents>(reply);
  ReadOrRefuse<TRate>(reply);
  ReadOrRefuse<TTessil_Reward>(reply);
  ReadOrRefuse<TTessil_Init>(reply);
  ReadOrRefuse<TTessil_Scenario>(reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string bytes(data, data + size);
  ReadAsEveryRecord(bytes);
  if (const auto unpacked = Gunzip(bytes, kMaxUnpackedBytes)) {
    if (unpacked->size() > kMaxUnpackedBytes) std::abort();
    ReadAsEveryRecord(*unpacked);
  }
  // Whatever an event's text holds, it must leave as one JSON string; if not, this throws.
  Read<THandsHakes>(R"({"Hash":)" + JsonText(bytes) + "}");
  return 0;
}
