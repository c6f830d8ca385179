#pragma once

#include <functional>
#include <string>

/// The one way in which an address leaves the game: it goes to the user's browser or store. Addresses may
/// come from a server, so only http, https and market addresses without control characters are opened.
/// An empty address does nothing. True if the address was handed over.
bool OpenAddress(const std::string& address);

/// While it lives, the addresses that pass OpenAddress's checks go to a function instead of the desktop.
class ScopedAddressOpener {
 public:
  using Opener = std::function<void(const std::string& address)>;

  explicit ScopedAddressOpener(Opener opener);
  ScopedAddressOpener(const ScopedAddressOpener&) = delete;
  ScopedAddressOpener& operator=(const ScopedAddressOpener&) = delete;
  ~ScopedAddressOpener();

 private:
  Opener _previous;
};
