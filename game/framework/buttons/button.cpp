/*
 * Turns touches and show or hide animations into calls to a button's plugins, its subclass and its
 * subscribers. `Init` wires the animation's four events to the private handlers, and those move
 * `_animationState` and switch touch on and off. `Show` and `Hide` only store the callbacks, set
 * the progress state and start the animation; the rest follows when its events arrive. Most
 * handlers go from the plugins to the subclass hook and then to the public event.
 */
#include "game/framework/buttons/button.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "game/framework/buttons/button_animation.h"

REGISTER_COMPONENT(ButtonGeneral, Component, _buttonType, _touchObject, _buttonAnimation, _plugins);

void ButtonGeneral::onWired() {
  DefaultToOwn(_touchObject, _buttonAnimation);
  DefaultToDescendants(_plugins);
}

void ButtonGeneral::Init() {
  // Plugins come first, since without an animation the show completes further down in this method
  // and already calls them.
  for (const auto& plugin : _plugins) plugin->Init(this);
  _touchObject->Init();
  if (_buttonAnimation) {
    ButtonGeneral_Animation& animation = *_buttonAnimation;
    animation.OnButtonAnimation_ShowStart.Subscribe(this, &ButtonGeneral::OnButtonAnimation_ShowStart);
    animation.OnButtonAnimation_ShowComplete.Subscribe(this, &ButtonGeneral::OnButtonAnimation_ShowComplete);
    animation.OnButtonAnimation_HideStart.Subscribe(this, &ButtonGeneral::OnButtonAnimation_HideStart);
    animation.OnButtonAnimation_HideComplete.Subscribe(this, &ButtonGeneral::OnButtonAnimation_HideComplete);
    animation.Init();
  } else {
    // Makes a button without an animation shown and touchable at once. The subclass's
    // `onButtonAnimation_ShowComplete` thus runs before its `init`, and must not rely on what
    // `init` sets up.
    OnButtonAnimation_ShowComplete();
  }
  init();
}

bool ButtonGeneral::Show(actionButtonGeneral onStart, actionButtonGeneral onComplete) {
  if (IsShownOrShowing()) return false;
  // The progress state is set before the animation plays, so a completion that arrives during
  // `Play` is not overwritten by it.
  if (!BeginAnimation(ANIMATION_STATE::show_progress, std::move(onStart), std::move(onComplete)))
    return false;
  _buttonAnimation->Show();
  return true;
}

bool ButtonGeneral::Hide(actionButtonGeneral onStart, actionButtonGeneral onComplete) {
  if (!IsShownOrShowing()) return false;
  if (!BeginAnimation(ANIMATION_STATE::hide_progress, std::move(onStart), std::move(onComplete)))
    return false;
  _buttonAnimation->Hide();
  return true;
}

bool ButtonGeneral::IsShownOrShowing() const {
  // A second `Show` during the first is refused and leaves the first one's callbacks in place,
  // while a `Hide` is accepted halfway and replaces them.
  return _animationState == ANIMATION_STATE::show || _animationState == ANIMATION_STATE::show_progress;
}

bool ButtonGeneral::BeginAnimation(ANIMATION_STATE progress, actionButtonGeneral onStart,
                                   actionButtonGeneral onComplete) {
  _onButtonAnimationStart = std::move(onStart);
  _onButtonAnimationComplete = std::move(onComplete);
  if (!_buttonAnimation) return false;
  _animationState = progress;
  return true;
}

void ButtonGeneral::TellPlugins(void (ButtonPlugin::*hook)()) const {
  for (const auto& plugin : _plugins) ((*plugin).*hook)();
}

void ButtonGeneral::OnButtonAnimation_ShowStart() {
  TellPlugins(&ButtonPlugin::OnShow_Start);
  onButtonAnimation_ShowStart();
  _onButtonAnimationStart.CallOnce(this);
  OnButtonGeneral_ShowStart(this);
}

void ButtonGeneral::OnButtonAnimation_ShowComplete() {
  _animationState = ANIMATION_STATE::show;
  TellPlugins(&ButtonPlugin::OnShow_Complete);
  // Comes before the hook and the callbacks, so that any of them can switch touch off again.
  _touchObject->SetTouchable(true);
  onButtonAnimation_ShowComplete();
  _onButtonAnimationComplete.CallOnce(this);
  OnButtonGeneral_ShowComplete(this);
}

void ButtonGeneral::OnButtonAnimation_HideStart() {
  TellPlugins(&ButtonPlugin::OnHide_Start);
  _touchObject->SetTouchable(false);
  onButtonAnimation_HideStart();
  _onButtonAnimationStart.CallOnce(this);
  OnButtonGeneral_HideStart(this);
}

void ButtonGeneral::OnButtonAnimation_HideComplete() {
  _animationState = ANIMATION_STATE::hide;
  TellPlugins(&ButtonPlugin::OnHide_Complete);
  onButtonAnimation_HideComplete();
  _onButtonAnimationComplete.CallOnce(this);
  OnButtonGeneral_HideComplete(this);
}

void ButtonGeneral::OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) {
  TellPlugins(&ButtonPlugin::OnTouch_Down);
  onTouch_Down(obj, touches);
  OnButtonGeneral_TouchDown(this, touches);
}

void ButtonGeneral::OnTouch_Up(Ref<TouchObject> obj, const Touches& touches) {
  // Plugins get only the click here; their `OnTouch_Up` comes from `OnTouch_UpUniversal`.
  TellPlugins(&ButtonPlugin::OnClick);
  onTouch_Up(obj, touches);
  OnButtonGeneral_Click(this);
}

void ButtonGeneral::OnTouch_UpOutside(Ref<TouchObject> obj, const Touches& touches) {
  onTouch_UpOutside(obj, touches);
}

void ButtonGeneral::OnTouch_UpUniversal(Ref<TouchObject> obj, const Touches& touches) {
  TellPlugins(&ButtonPlugin::OnTouch_Up);
  onTouch_UpUniversal(obj, touches);
  OnButtonGeneral_TouchUpUniversal(this, touches);
}

void ButtonGeneral::OnTouch_DownMove_Update(Ref<TouchObject> obj, const Touches& touches) {
  onTouch_DownMove_Update(obj, touches);
}

void ButtonGeneral::OnTouch_DownStay_Update(Ref<TouchObject> obj, const Touches& touches) {
  // One finger inside is enough: with two fingers down and one of them outside, the button still
  // counts as pressed. A touch without a record does not count as inside.
  const bool isInside = std::ranges::any_of(touches, [this](const Touch& touch) {
    const auto record = _touchObject->GetTouchStruct(touch.fingerId, true);
    return record && _touchObject->CheckContainsPos(record->curPositionStruct.screenPos, true);
  });
  // Repeats in every held frame, not just when the finger crosses the edge, so a plugin must bear
  // the same call many times in a row.
  TellPlugins(isInside ? &ButtonPlugin::OnTouch_Down : &ButtonPlugin::OnTouch_Up);
  OnButtonGeneral_DownStayUpdate(this, touches);
  onTouch_DownStay_Update(obj, touches);
}

Vec3 ButtonGeneral::OnTouch_DownPosition(Ref<TouchObject> obj, Vec3 newWorldPos) {
  return onTouch_DownPosition(obj, newWorldPos);
}
