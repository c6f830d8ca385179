#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The one folder in which the game keeps files between runs. Until one is set, as in tests, nothing is
/// read or written. Files are named by a plain name, which can never lead out of the folder.
namespace DataFolder {

/// `$XDG_DATA_HOME/mall`, or `~/.local/share/mall`. Empty for a user without a home.
std::filesystem::path Default();

/// An empty path means no folder. The folder is made at the first write. What writes that were killed
/// halfway left in it goes now.
void Set(std::filesystem::path folder);

/// Where the file of that name belongs. Nothing without a folder, or if the name is not a plain file name.
std::optional<std::filesystem::path> PathOf(std::string_view name);

/// The whole file, or nothing if it is missing or cannot be read.
std::optional<std::string> Read(std::string_view name);

/// Replaces the file in one step, and syncs it and the folder: whenever the process or the power dies, the
/// file is either the old one or the new one.
/// A folder that cannot be written is warned of once.
bool Write(std::string_view name, std::string_view bytes);

}  // namespace DataFolder
