/*
 * Runs a panel that slides in and out with a scrolling list of items and up to two arrows. `Show`
 * and `Hide` keep the caller's callbacks and play their animation; the panel's own handlers then
 * switch the list's touch, tell the items and finally the caller. The list opens to touch when a
 * show is complete and closes as a hide starts.
 */
#include "game/mall/shopping/panel.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/buttons/button.h"

REGISTER_COMPONENT(UIPanel, Component, _itemPrefabs, _transform, _objectAnimation, _uiScroll, _buttonUp,
                   _buttonDown, _touchObjectEmpty);

namespace {

/// Units a second, while an arrow is held.
constexpr float kArrowSpeed = 2;

}  // namespace

void UIPanel::onWired() {
  DefaultToOwn(_transform, _objectAnimation);
  DefaultToDescendants(_uiScroll);
}

void UIPanel::Init() {
  _objectAnimation->Init();
  _uiScroll->Init();
  if (_touchObjectEmpty) _touchObjectEmpty->SetTouchable(true);
  if (_buttonUp) InitArrow(_buttonUp, 1);
  if (_buttonDown) InitArrow(_buttonDown, -1);
}

// `direction` is the sign of the vertical shift. While held, an arrow moves the list by speed
// times frame time: at 2 units a second, a frame of 0.05 seconds gives 0.1.
void UIPanel::InitArrow(Ref<ButtonGeneral> arrow, float direction) {
  arrow->OnButtonGeneral_TouchDown.Subscribe(
      [] { AudioController::instance->Play(ASound::Common_ArrowClick); });
  arrow->OnButtonGeneral_DownStayUpdate.Subscribe(
      this, [this, direction] { _uiScroll->Shift({0, direction * kArrowSpeed * Time::Delta()}); });
  arrow->Init();
  // Arrows start out untouchable. The show and hide handlers switch only the list, so an arrow
  // answers once `SetTouchable(true)` is called on the panel.
  arrow->SetTouchable(false);
}

void UIPanel::SetTouchable(bool flag) {
  _uiScroll->SetTouchable(flag);
  for (const auto& arrow : {_buttonUp, _buttonDown}) {
    if (arrow) arrow->SetTouchable(flag);
  }
}

void UIPanel::SetItems(const std::vector<Ref<UIPanel_Item>>& items) {
  _uiScroll->SetItems({items.begin(), items.end()});
  for (const auto& arrow : {_buttonUp, _buttonDown}) {
    // Asked after the list has its new items, since they decide whether there is anything to
    // scroll. The arrows are not looked at again until the next `SetItems`.
    if (arrow) arrow->GetNode().SetActive(_uiScroll->CanScroll());
  }
}

void UIPanel::Show(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete) {
  // Stored before `Play`, so that they are in place even if the start is reported at once. `Show`
  // and `Hide` share this one pair: a `Hide` begun during a show replaces the callbacks that the
  // show had left.
  _onActionStart = std::move(onActionStart);
  _onActionComplete = std::move(onActionComplete);
  _objectAnimation->Play({this, &UIPanel::OnShow_Start}, {this, &UIPanel::OnShow_Complete}, "Show");
}

void UIPanel::Hide(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete) {
  _onActionStart = std::move(onActionStart);
  _onActionComplete = std::move(onActionComplete);
  _objectAnimation->Play({this, &UIPanel::OnHide_Start}, {this, &UIPanel::OnHide_Complete}, "Hide");
}

// The member pointer picks the notice, so the four handlers share one loop.
void UIPanel::TellItems(void (UIPanel_Item::*notice)()) const {
  for (const auto& item : GetItems()) ((*item).*notice)();
}

void UIPanel::OnShow_Start(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point) {
  TellItems(&UIPanel_Item::OnPanel_ShowStart);
  _onActionStart.CallOnce(animation, point);
}

void UIPanel::OnShow_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point) {
  // Opened before anyone is told, so an item or the caller can close it again from its own
  // handler.
  _uiScroll->SetTouchable(true);
  TellItems(&UIPanel_Item::OnPanel_ShowComplete);
  _onActionComplete.CallOnce(animation, point);
}

void UIPanel::OnHide_Start(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point) {
  // Closed first, so that the list takes no touches while it slides away. Completing the hide does
  // not reopen it; the next completed show does.
  _uiScroll->SetTouchable(false);
  TellItems(&UIPanel_Item::OnPanel_HideStart);
  _onActionStart.CallOnce(animation, point);
}

void UIPanel::OnHide_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point) {
  TellItems(&UIPanel_Item::OnPanel_HideComplete);
  _onActionComplete.CallOnce(animation, point);
}
