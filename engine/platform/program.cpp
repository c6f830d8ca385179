#include "engine/platform/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/core/text.h"

namespace {

/// Gives a child its own session and none of our files, so that it neither dies with the game's terminal
/// nor keeps the sound device open.
struct DetachedSpawn {
  DetachedSpawn() {
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  }
  DetachedSpawn(const DetachedSpawn&) = delete;
  DetachedSpawn& operator=(const DetachedSpawn&) = delete;
  ~DetachedSpawn() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
  }

  posix_spawn_file_actions_t files;
  posix_spawnattr_t attributes;
};

}  // namespace

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  for (const std::string_view folder : Split(path ? path : "", ":")) {
    const auto file = std::filesystem::path(folder) / name;
    std::error_code error;
    if (file.is_absolute() && is_regular_file(file, error) && access(file.c_str(), X_OK) == 0) return file;
  }
  return std::nullopt;
}

bool StartProgram(std::vector<std::string> arguments) {
  const auto program = arguments.empty() ? std::nullopt : FindProgram(arguments.front());
  if (!program) return false;

  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const DetachedSpawn spawn;
  pid_t child = 0;
  if (posix_spawn(&child, program->c_str(), &spawn.files, &spawn.attributes, argv.data(), environ) != 0) {
    return false;
  }
  // Somebody has to collect the exit status, or the child lingers as a zombie.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}
