#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// How much the layer keeps of what a server or a configuration names. docs/service.md lists the bounds.
namespace Wubo::SDK::Net {

/// An address from a server or a configuration is used only if it is https and no longer than this.
inline constexpr std::size_t kLongestAddress = 2048;
/// The log shows no more than this of a text that a server sent.
inline constexpr std::size_t kLongestLoggedText = 200;

bool IsServerAddress(std::string_view address);

/// The text as the log shows it: cut to the bound, with the length that it had.
std::string Logged(std::string_view serverText);

}  // namespace Wubo::SDK::Net
