#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The executable file of that name on the PATH, if there is one.
std::optional<std::filesystem::path> FindProgram(std::string_view name);

/// Starts the program that the first argument names and lets it run by itself. No shell is involved: every
/// argument arrives exactly as given. False if it could not be started.
bool StartProgram(std::vector<std::string> arguments);

/// Sets a variable of the environment, unless the user has, for the libraries of this program alone: the
/// programs that it starts do not get it. Call it before any thread starts, since reading the environment
/// while it changes is not safe.
void SetForThisProgram(const std::string& name, const std::string& value);
