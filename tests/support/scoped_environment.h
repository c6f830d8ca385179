#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Gives an environment variable a value for as long as it lives.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : _name(name) {
    if (const char* before = std::getenv(name)) _before = before;
    setenv(name, value.c_str(), /*replace=*/1);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() { _before ? setenv(_name, _before->c_str(), /*replace=*/1) : unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _before;
};
