#include "engine/platform/data_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

fs::path g_folder;
bool g_warnedOfWrite = false;

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos &&
         name.find('\0') == name.npos;
}

/// The XDG rules have relative paths ignored.
std::optional<fs::path> AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

bool WriteWhole(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  file.close();
  return file.good();
}

}  // namespace

fs::path DataFolder::Default() {
  if (const auto dataHome = AbsolutePathIn("XDG_DATA_HOME")) return *dataHome / "mall";
  if (const auto home = AbsolutePathIn("HOME")) return *home / ".local/share/mall";
  return {};
}

void DataFolder::Set(fs::path folder) {
  g_folder = std::move(folder);
  g_warnedOfWrite = false;
}

std::optional<fs::path> DataFolder::PathOf(std::string_view name) {
  if (g_folder.empty() || !IsPlainName(name)) return std::nullopt;
  return g_folder / name;
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  const auto path = PathOf(name);
  if (!path) return std::nullopt;
  std::error_code error;
  const auto size = fs::file_size(*path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(*path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  const auto path = PathOf(name);
  if (!path) return false;

  // Named by process, so that two running games never write into one temporary file.
  const fs::path temporary = g_folder / (".writing-" + std::to_string(getpid()));
  std::error_code error;
  fs::create_directories(g_folder, error);
  if (!error && WriteWhole(temporary, bytes)) {
    fs::rename(temporary, *path, error);
    if (!error) return true;
  }

  fs::remove(temporary, error);
  if (!std::exchange(g_warnedOfWrite, true)) Log::Warning("Cannot save files in {}", g_folder.string());
  return false;
}
