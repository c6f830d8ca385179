#include "service/core/net/server_text.h"

#include <fmt/core.h>

#include "engine/net/address.h"

namespace Wubo::SDK::Net {

bool IsServerAddress(std::string_view address) {
  return address.size() <= kLongestAddress && IsAddressOf("https", address);
}

std::string Logged(std::string_view serverText) {
  if (serverText.size() <= kLongestLoggedText) return std::string(serverText);
  // Not in the middle of a letter.
  constexpr unsigned char kContinuationBits = 0xc0;
  constexpr unsigned char kContinuation = 0x80;
  std::size_t cut = kLongestLoggedText;
  while (cut > 0 && (static_cast<unsigned char>(serverText[cut]) & kContinuationBits) == kContinuation) --cut;
  return fmt::format("{}... ({} bytes)", serverText.substr(0, cut), serverText.size());
}

}  // namespace Wubo::SDK::Net
