/*
 * Turns an application's identifier into the command line of its desktop entry. The identifier is
 * checked before it becomes part of a path, then the data folders are searched, and the entry
 * found is parsed with GLib. It counts only if it is a visible application whose program is on the
 * PATH.
 */
#include "engine/platform/installed_app.h"

#include <glib.h>

#include "engine/core/text.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/program.h"

namespace {

namespace fs = std::filesystem;

/// The user's own entries hide the system's.
std::optional<fs::path> FindEntry(std::string_view applicationId) {
  // The parent of the game's default folder is the user's data folder. Without a home it is empty,
  // and the entry's relative path is passed over below.
  std::vector<fs::path> folders{DataFolder::Default().parent_path()};
  const char* shared = std::getenv("XDG_DATA_DIRS");
  for (const auto folder : Split(shared && *shared ? shared : "/usr/local/share:/usr/share", ":")) {
    folders.emplace_back(folder);
  }
  for (const fs::path& folder : folders) {
    const fs::path entry = folder / "applications" / (std::string(applicationId) + ".desktop");
    std::error_code error;
    // The search ends at the first file, even one marked Hidden, so a user's entry can switch off
    // the system's.
    if (entry.is_absolute() && is_regular_file(entry, error)) return entry;
  }
  return std::nullopt;
}

std::string TextOf(GKeyFile* entry, const char* key) {
  g_autofree char* text = g_key_file_get_string(entry, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
  return text ? text : "";
}

/// Leaves out the places for files and addresses, such as %U.
std::vector<std::string> ArgumentsOf(const std::string& commandLine) {
  g_auto(GStrv) words = nullptr;
  int count = 0;
  if (!g_shell_parse_argv(commandLine.c_str(), &count, &words, nullptr)) return {};
  std::vector<std::string> arguments;
  for (const std::string_view word : std::span(words, count)) {
    // "%U" is dropped, while "100%%" becomes "100%".
    const bool isPlace = word.size() == 2 && word.starts_with('%') && word != "%%";
    if (!isPlace) arguments.push_back(Replace(word, "%%", "%"));
  }
  return arguments;
}

}  // namespace

bool IsApplicationId(std::string_view text) {
  const auto isWord = [](std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char c) { return g_ascii_isalnum(c) || c == '_'; });
  };
  const auto words = Split(text, ".");
  return words.size() > 1 && std::ranges::all_of(words, isWord);
}

std::optional<std::vector<std::string>> FindInstalledApp(std::string_view applicationId) {
  // An identifier with a slash gets no further than this.
  const auto file = IsApplicationId(applicationId) ? FindEntry(applicationId) : std::nullopt;
  g_autoptr(GKeyFile) entry = g_key_file_new();
  if (!file || !g_key_file_load_from_file(entry, file->c_str(), G_KEY_FILE_NONE, nullptr))
    return std::nullopt;

  const bool isInMenu = TextOf(entry, "Type") == "Application" && TextOf(entry, "Hidden") != "true" &&
                        TextOf(entry, "NoDisplay") != "true";
  auto command = ArgumentsOf(TextOf(entry, "Exec"));
  // A missing Exec reads as empty text, which does not parse and so leaves no command.
  if (!isInMenu || command.empty() || !FindProgram(command.front())) return std::nullopt;
  return command;
}
