#include "engine/platform/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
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

std::mutex ownMutex;
/// "NAME=value" of each variable that `SetForThisProgram` set.
std::vector<std::string> ownVariables;

/// The environment less what was set for this program alone.
std::vector<char*> ChildEnvironment() {
  const std::scoped_lock lock(ownMutex);
  std::vector<char*> variables;
  for (char** variable = environ; *variable; ++variable) {
    if (std::ranges::find(ownVariables, std::string_view(*variable)) == ownVariables.end()) {
      variables.push_back(*variable);
    }
  }
  variables.push_back(nullptr);
  return variables;
}

}  // namespace

void SetForThisProgram(const std::string& name, const std::string& value) {
  const std::scoped_lock lock(ownMutex);
  if (std::getenv(name.c_str()) || setenv(name.c_str(), value.c_str(), /*replace=*/0) != 0) return;
  ownVariables.push_back(name + "=" + value);
}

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
  std::vector<char*> environment = ChildEnvironment();
  if (posix_spawn(&child, program->c_str(), &spawn.files, &spawn.attributes, argv.data(),
                  environment.data()) != 0) {
    return false;
  }
  // Somebody has to collect the exit status, or the child lingers as a zombie.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}
