#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whether the text is an application's identifier such as "org.example.duck": two or more words of letters,
/// digits and underscores, with dots between them. Such a text is harmless in a path or an address.
bool IsApplicationId(std::string_view text);

/// The command, for StartProgram, of the desktop entry named after that identifier. None if there is no such
/// entry, if the desktop's menu would not show it, or if its program is missing.
std::optional<std::vector<std::string>> FindInstalledApp(std::string_view applicationId);
