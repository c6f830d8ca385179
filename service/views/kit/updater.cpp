/*
 * Calls one view's callback each frame, and decides whose it is. m_onUpdate is what runs, while
 * m_onUpdateView remembers the last view, so that DelViewWentWrong can give the hook back after a
 * loan. A request made while the gate holds the hook waits in m_onUpdateAfterGate, where a later
 * one replaces it, until DelView releases the gate.
 */
#include "service/views/kit/updater.h"

#include <utility>

#include "engine/content/registry.h"

REGISTER_COMPONENT(Wubo::SDK::UI::Updater, Component);

namespace Wubo::SDK::UI {

void Updater::Init() {
  if (!mi_this) mi_this = this;
}

void Updater::CloseEarly() {
  // Cleared first, or SetView would queue the empty callback and leave the gate's in place.
  m_isHeldByGate = false;
  m_onUpdateAfterGate = {};
  SetView({});
  DelViewWentWrong();
}

void Updater::SetView(DL_OnDone onUpdater) {
  // Taking the taps from the gate would leave it up for good.
  if (m_isHeldByGate && m_onUpdateView) {
    m_onUpdateAfterGate = std::move(onUpdater);
    return;
  }
  m_isHeldByGate = false;
  m_onUpdate = m_onUpdateView = std::move(onUpdater);
}

void Updater::SetViewGate(DL_OnDone onUpdater) {
  m_onUpdate = m_onUpdateView = std::move(onUpdater);
  m_isHeldByGate = true;
}

void Updater::DelView(const Object& view) {
  if (m_onUpdateAfterGate.OwnerId() == view.Id()) m_onUpdateAfterGate = {};
  if (m_isHeldByGate && m_onUpdateView.OwnerId() == view.Id()) {
    m_isHeldByGate = false;
    SetView(std::exchange(m_onUpdateAfterGate, {}));
    return;
  }
  // Checked apart, since during a loan m_onUpdate may be the popup's while m_onUpdateView is still
  // the view's.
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
