#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

/// The program's log, on standard error. Any thread may write to it.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);

/// Sends every message to `listener` instead of standard error; an empty one restores that.
void Redirect(std::function<void(Level, const std::string&)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// The world outside let us down, and the game copes.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// A fault of the code or the content. One that a test does not expect fails it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
