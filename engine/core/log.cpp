/*
 * Passes messages to a listener or else to the console, with one lock around both the choice and
 * the writing.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace Log {
namespace {

struct Outlet {
  Outlet() { console.set_pattern("mall: %^%l%$: %v"); }

  // Recursive because the listener runs under the lock and may itself write to the log.
  std::recursive_mutex mutex;
  // This sink does no locking of its own and relies on `mutex`.
  spdlog::logger console{"mall", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::function<void(Level, const std::string&)> listener;
};

Outlet& TheOutlet() {
  // Never destroyed: workers may still write while the program ends.
  static auto& outlet = *new Outlet;
  return outlet;
}

}  // namespace

void Write(Level level, const std::string& message) {
  Outlet& outlet = TheOutlet();
  const std::scoped_lock lock(outlet.mutex);
  if (outlet.listener) return outlet.listener(level, message);
  switch (level) {
    case Level::Info:
      return outlet.console.info(message);
    case Level::Warning:
      return outlet.console.warn(message);
    case Level::Error:
      return outlet.console.error(message);
  }
}

void Redirect(std::function<void(Level, const std::string&)> listener) {
  // Waits for a message in progress on another thread, so the old listener is not replaced while
  // it runs there.
  const std::scoped_lock lock(TheOutlet().mutex);
  TheOutlet().listener = std::move(listener);
}

}  // namespace Log
