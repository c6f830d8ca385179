#include "engine/net/address.h"

#include <algorithm>
#include <string>

#include "engine/core/text.h"

bool IsAddressOf(std::string_view scheme, std::string_view address) {
  const std::string prefix = std::string(scheme) + "://";
  const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; };
  return address.size() > prefix.size() && EqualsIgnoringCase(address.substr(0, prefix.size()), prefix) &&
         std::ranges::none_of(address, isControl);
}

bool IsWebAddress(std::string_view address) {
  return IsAddressOf("https", address) || IsAddressOf("http", address);
}
