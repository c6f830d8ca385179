#pragma once

#include <string>

/// Loads a module of the program's own and returns the address of its export; throws if either is missing.
/// The module lies beside the program in a build folder, and in lib/games/mall beside the games folder where
/// that is installed. It is never unloaded.
void* LoadModuleExport(const std::string& file, const char* name);

template <class Function>
Function& LoadModule(const std::string& file, const char* name) {
  return *reinterpret_cast<Function*>(LoadModuleExport(file, name));
}
