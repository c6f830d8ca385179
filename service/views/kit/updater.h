#pragma once

#include "engine/scene/component.h"
#include "service/facade/types.h"
#include "service/views/kit/view_part.h"

namespace Wubo::SDK::UI {

/// The one hook through which a view gets its input each frame. Whoever set it last holds it.
class IUpdater {
 public:
  static inline Ref<IUpdater> mi_this;

  virtual ~IUpdater() = default;

  /// An empty callback leaves the hook idle.
  virtual void SetView(DL_OnDone onUpdater) = 0;
  /// Leaves the hook idle, unless another view has taken it from this one.
  virtual void DelView(const Object& view) = 0;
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
  void SetViewWentWrong(DL_OnDone onUpdater) override;
  void DelViewWentWrong() override;

 private:
  void onFrame() override { m_onUpdate(); }

  DL_OnDone m_onUpdate;
  DL_OnDone m_onUpdateView;
  bool m_isLentToWentWrong = false;
};

}  // namespace Wubo::SDK::UI
