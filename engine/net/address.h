#pragma once

#include <string_view>

/// Whether the address is `scheme://`, in any case, followed by something, and holds no control character.
bool IsAddressOf(std::string_view scheme, std::string_view address);

/// Whether it is a well-formed http or https address in that sense.
bool IsWebAddress(std::string_view address);
