/*
 * Finds a shared module from the program's own location, whatever the working directory, and looks
 * up one export.
 */
#include "engine/platform/module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

void* LoadModuleExport(const std::string& file, const char* name) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto path = exists(folder / file) ? folder / file : folder / "../lib/games/mall" / file;
  // RTLD_NOW makes an unresolved function fail here, not at its first call.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? dlsym(module, name) : nullptr;
  if (!entry) throw std::runtime_error("the module " + file + " does not load");
  return entry;
}
