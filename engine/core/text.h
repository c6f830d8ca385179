#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

/// The text with `to` in place of every `from`, which must not be empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string_view Trim(std::string_view text);

/// ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The UTF-8 text with its first letter in upper case, in any script that has cases. A text that is not
/// UTF-8 comes back as it is.
std::string WithFirstLetterUpper(std::string_view text);

/// None unless the whole text is such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
