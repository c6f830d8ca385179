/*
 * Finds the folder for saved data and reads and writes whole files in it by plain name. A write
 * goes to a temporary file, which is flushed and then renamed over the target, so a crash midway
 * leaves the earlier file whole. `Set` comes first: while the folder is empty, reads and writes
 * fail.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

fs::path g_folder;
bool g_warnedOfWrite = false;

// A slash or a dot name could lead out of the folder, and a zero byte would cut the path short in
// system calls.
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

constexpr std::string_view kWritingPrefix = ".writing-";

/// On the disk before it returns.
bool WriteWhole(const fs::path& path, std::string_view bytes) {
  constexpr mode_t kReadWrite = 0666;
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReadWrite);
  if (file < 0) return false;
  bool written = true;
  while (written && !bytes.empty()) {
    const ssize_t count = write(file, bytes.data(), bytes.size());
    // A write may take only part of the bytes: 4 of 10 leaves 6 for the next round. An interrupted
    // call is tried again; any other error, or no progress, ends the loop.
    written = count > 0 || (count < 0 && errno == EINTR);
    if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
  }
  written = written && fsync(file) == 0;
  // The file is closed even after a failure, and an error reported only on closing counts as one
  // too.
  return close(file) == 0 && written;
}

/// So that a rename in it outlasts a loss of power.
void SyncFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

/// The temporary files of writes that were killed before they renamed theirs: those of processes that are
/// gone, and any that bears this one's number.
void RemoveLeftovers(const fs::path& folder) {
  std::error_code error;
  // With the error code, a folder that does not exist yet gives an empty walk instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kWritingPrefix)) continue;
    const std::string number = name.substr(kWritingPrefix.size());
    if (number.empty() ||
        !std::ranges::all_of(number, [](unsigned char digit) { return std::isdigit(digit); }))
      continue;
    const long process = std::strtol(number.c_str(), nullptr, 10);
    // Signal 0 sends nothing and only asks whether the process exists. Failing for another reason,
    // such as a process of another user, leaves the file alone.
    if (process == getpid() || (kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH))
      fs::remove(entry.path(), error);
  }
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
  if (!g_folder.empty()) RemoveLeftovers(g_folder);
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
  // Fails if the file has become shorter since its size was taken. An empty file gives an empty
  // string, which differs from no value.
  if (!std::ifstream(*path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  const auto path = PathOf(name);
  if (!path) return false;

  // Named by process, so that two running games never write into one temporary file.
  const fs::path temporary = g_folder / (std::string(kWritingPrefix) + std::to_string(getpid()));
  std::error_code error;
  fs::create_directories(g_folder, error);
  if (!error && WriteWhole(temporary, bytes)) {
    // Both names are in one folder, so the rename replaces the target in a single step and a
    // reader sees either the old bytes or the new.
    fs::rename(temporary, *path, error);
    if (!error) {
      SyncFolder(g_folder);
      return true;
    }
  }

  fs::remove(temporary, error);
  // Warns once for each folder set, however many writes fail.
  if (!std::exchange(g_warnedOfWrite, true)) Log::Warning("Cannot save files in {}", g_folder.string());
  return false;
}
