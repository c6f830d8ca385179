#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Unpacks gzip data (RFC 1952). Nothing if it is not gzip, is cut off or damaged, or holds more than
/// `maxBytes`.
std::optional<std::string> Gunzip(std::string_view packed, size_t maxBytes);
