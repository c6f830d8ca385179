#pragma once

#include <string>

namespace Wubo::SDK::UI {

/// Finds and starts the maker's other games, by the desktop entry that is named after a game's package. The
/// names come from a server: one that is not dotted letters, digits and underscores is reported and refused.
class AppOpener {
 public:
  static bool IsAppInstall(const std::string& package);
  /// Opens the store's page of a game that is not installed. The caller has been through the parental gate.
  static void AppOpen(const std::string& package);
};

}  // namespace Wubo::SDK::UI
