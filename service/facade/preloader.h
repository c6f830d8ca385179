#pragma once

#include <string>

#include "engine/scene/world.h"
#include "service/facade/facade.h"

namespace Wubo {

/// The game's entry to the service layer.
class WuboPreloader final : public Component {
 public:
  /// Calls `onDone` at once if IWuboMain::mi_this is set.
  static void IsWubo(DL_OnDone onDone, const std::string& /*hash*/) {
    if (IWuboMain::mi_this) onDone();
  }
};

}  // namespace Wubo
