#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

/// Waits for another thread or process, without stepping the world. Throws, and so fails the test, if it
/// takes too long.
inline void WaitInRealTime(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
