/*
 * Checks an address, then hands it to xdg-open or to the replacement that a living
 * ScopedAddressOpener has installed.
 */
#include "engine/platform/open_address.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/net/address.h"
#include "engine/platform/program.h"

namespace {

// Empty means that the desktop gets the addresses.
ScopedAddressOpener::Opener g_replacement;

}  // namespace

bool OpenAddress(const std::string& address) {
  if (address.empty()) return false;
  if (!IsWebAddress(address) && !IsAddressOf("market", address)) {
    Log::Warning("Refused to open an address that is neither a web page nor a store page");
    return false;
  }
  if (g_replacement) {
    g_replacement(address);
    return true;
  }
  const bool started = StartProgram({"xdg-open", address});
  if (!started) Log::Warning("Cannot open {}: xdg-open does not start", address);
  return started;
}

// Keeps the opener before it, so nested ones must end in reverse order.
ScopedAddressOpener::ScopedAddressOpener(Opener opener)
    : _previous(std::exchange(g_replacement, std::move(opener))) {}

ScopedAddressOpener::~ScopedAddressOpener() { g_replacement = std::move(_previous); }
