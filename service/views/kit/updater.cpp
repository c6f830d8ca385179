#include "service/views/kit/updater.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(Wubo::SDK::UI::Updater, Component);

namespace Wubo::SDK::UI {

void Updater::Init() {
  if (!mi_this) mi_this = this;
}

void Updater::CloseEarly() {
  SetView({});
  DelViewWentWrong();
}

void Updater::SetView(DL_OnDone onUpdater) { m_onUpdate = m_onUpdateView = std::move(onUpdater); }

void Updater::DelView(const Object& view) {
  if (m_onUpdate.OwnerId() == view.Id()) m_onUpdate = {};
  if (m_onUpdateView.OwnerId() == view.Id()) m_onUpdateView = {};
}

void Updater::SetViewWentWrong(DL_OnDone onUpdater) {
  if (!std::exchange(m_isLentToWentWrong, true)) m_onUpdate = std::move(onUpdater);
}

void Updater::DelViewWentWrong() {
  m_onUpdate = m_onUpdateView;
  m_isLentToWentWrong = false;
}

}  // namespace Wubo::SDK::UI
