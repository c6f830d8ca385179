/*
 * Flips a two-state button on each touch, then tells the derived class, the animation and the
 * listener in that order, so that all of them see the new state.
 */
#include "game/halls/attractions/switch.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"

REGISTER_COMPONENT(Attractions_Switch, Component, _touchObject, _objectAnimation, _jelly);

void Attractions_Switch::onWired() { DefaultToDescendants(_touchObject, _objectAnimation, _jelly); }

void Attractions_Switch::Init() {
  _touchObject->Init();
  _objectAnimation->Init();
}

void Attractions_Switch::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  _jelly->Play();
  _state = IsOn() ? BUTTON_STATE::off : BUTTON_STATE::on;
  onSwitch();
  // Needs points named "on" and "off".
  _objectAnimation->Play(NameOf(_state));
  OnButton_TouchDown(this);
}
