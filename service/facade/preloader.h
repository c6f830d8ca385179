#pragma once

#include <string>

#include "engine/scene/world.h"
#include "service/facade/facade.h"

namespace Wubo {

/// The start-up scene's one component: brings the service layer up, then fades into the game scene.
class WuboPreloader final : public Component {
 public:
  /// Raised during a reset, while the old scene is still there.
  static inline Event<> ___Reset;

  /// Calls `onDone` at once if IWuboMain::mi_this is set, else once the service layer has been created.
  static void IsWubo(DL_OnDone onDone, const std::string& hash);

  /// Closes the service views and starts again from the start-up scene. `onDone`, if given, is handed that
  /// step, and answers it with _YES to go ahead. Ignored while a reset is under way.
  static void NeadReset(DL_OnDoneDL_OnButtonResponce onDone = {});

 private:
  void onStarted() override;

  void OnHandshake(const std::string& reply);
  void LoadGameScene();

  static void Create(DL_OnDone onDone, const std::string& hash);
  static void Reset(EButtonResponse answer);

  static inline WorldLocal<bool> m_isResetNow;
  static inline WorldLocal<int> m_tryCount;
};

}  // namespace Wubo
