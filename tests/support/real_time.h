#pragma once

#include <chrono>
#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

/// What a wait that runs out throws. The line that waited tells one wait from another.
inline std::runtime_error WaitedInVain(const std::source_location& caller) {
  const std::string_view file = caller.file_name();
  return std::runtime_error("waited in vain at " + std::string(file.substr(file.find_last_of('/') + 1)) +
                            ":" + std::to_string(caller.line()));
}

/// Waits for another thread or process, without stepping the world. Throws, and so fails the test, if it
/// takes too long.
inline void WaitInRealTime(const std::function<bool()>& condition,
                           const std::source_location& caller = std::source_location::current()) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw WaitedInVain(caller);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
