#pragma once

#include "engine/scene/component.h"
#include "service/facade/types.h"
#include "service/views/kit/view_part.h"

namespace Wubo::SDK::UI {

/// The one hook through which a view gets its input each frame. Whoever set it last holds it, but for the
/// gate: a view that asks while the gate is up gets it when the gate lets go.
class IUpdater {
 public:
  static inline Ref<IUpdater> mi_this;

  virtual ~IUpdater() = default;

  /// An empty callback leaves the hook idle.
  virtual void SetView(DL_OnDone onUpdater) = 0;
  /// Leaves the hook idle, unless another view has taken it from this one.
  virtual void DelView(const Object& view) = 0;
  /// For the gate, which holds the hook until its `DelView`.
  virtual void SetViewGate(DL_OnDone onUpdater) = 0;
  /// The error popup borrows the hook; ignored while it has done so already.
  virtual void SetViewWentWrong(DL_OnDone onUpdater) = 0;
  /// Gives the hook back to the last view.
  virtual void DelViewWentWrong() = 0;
};

/// Runs that hook.
class Updater final : public Component, public IUpdater, public IViewCloseEarly {
 public:
  void Init();
  void CloseEarly() override;

  void SetView(DL_OnDone onUpdater) override;
  void DelView(const Object& view) override;
  void SetViewGate(DL_OnDone onUpdater) override;
  void SetViewWentWrong(DL_OnDone onUpdater) override;
  void DelViewWentWrong() override;

 private:
  void onFrame() override { m_onUpdate(); }

  DL_OnDone m_onUpdate;
  DL_OnDone m_onUpdateView;
  /// The view that asked while the gate was up.
  DL_OnDone m_onUpdateAfterGate;
  bool m_isHeldByGate = false;
  bool m_isLentToWentWrong = false;
};

}  // namespace Wubo::SDK::UI
