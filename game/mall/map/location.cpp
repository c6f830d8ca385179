/*
 * Runs the entrances of a map. Touching a button opens its door, sliding off closes it again, and
 * releasing on it reports the location as selected with the door left open. Opening and closing
 * share one stored callback, which is called when the door arrives, or at once where there is no
 * door. The animals beside it go round their idle clips by themselves until a tap interrupts them.
 */
#include "game/mall/map/location.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/mall/map/laugh.h"

REGISTER_COMPONENT(Map_Location_Button, Component, _touchObject, _objectAnimation, _shake);
REGISTER_COMPONENT(Map_Location_Character, Component, _characterType, _container, _touchObject, _animsIdle,
                   _animsTouch);
REGISTER_COMPONENT(Map_Location, Component, _levelType, _button, _door, _front, _characters, _pathFrom,
                   _pathTo, _aSound_Comein);

void Map_Location_Button::onWired() {
  DefaultToOwn(_touchObject);
  DefaultToDescendants(_objectAnimation, _shake);
}

void Map_Location_Button::Init() {
  if (_shake) _shake->Play();
  if (_objectAnimation) _objectAnimation->Init();
}

void Map_Location_Button::Set(std::string_view key) {
  if (_shake) key == "hide" ? _shake->Stop(0) : _shake->Play();
  if (_objectAnimation) _objectAnimation->Set(key, 1);
}

void Map_Location_Button::Show() {
  SetTouchable(true);
  if (_shake) _shake->Play();
  if (_objectAnimation) _objectAnimation->Play("show");
}

void Map_Location_Button::Hide() {
  if (_shake) _shake->Stop(1);
  if (_objectAnimation) _objectAnimation->Play("hide");
}

void Map_Location_Character::Init() {
  Common_Characters& roster = *Common_Characters::instance;
  const auto animal = _characterType == CHARACTER::NONE ? roster.GetRnd() : roster.Get(_characterType, false);
  animal->Init(_container);
  _animatorPlayer = animal->_animatorPlayer;
  // The touch area is measured by the animal, so the animal has to be chosen before the touch
  // object is initialised.
  _touchObject->_sizeGetter = animal->_objectSize;
  _touchObject->Init();
  SetTouchable(true);
  // The random offset keeps animals with the same idle clip from moving in step.
  PlayOneOf(_animsIdle, Random::Range(0.0f, 1.0f));
}

void Map_Location_Character::PlayOneOf(const std::vector<std::string>& clips, float offset) {
  // Idle and touch clips end in the same handler, which picks the next idle clip; that keeps the
  // animal moving and brings it back after a laugh.
  _animatorPlayer->Play({this, &Map_Location_Character::OnAnim_TouchComplete},
                        AnimatorClip{.name = Random::Pick(clips), .offset = offset});
}

void Map_Location_Character::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  // A tap during a touch clip is ignored, so quick tapping restarts neither clip nor laugh.
  if (std::ranges::count(_animsTouch, _animatorPlayer->ClipName()) > 0) return;
  PlayLaugh(*this, _container);
  PlayOneOf(_animsTouch);
}

void Map_Location::Init() {
  if (_door) _door->Init();
  for (const auto& character : _characters) character->Init();
  if (!_button) return;
  _button->OnButton_TouchDown = {this, [this] { DoorOpen(); }};
  _button->OnButton_TouchUpOutside = {this, [this] { DoorClose(); }};
  _button->OnButton_TouchUp = {this, [this] { OnLocation_Select(this); }};
  _button->Init();
  _button->Set("hide");
}

void Map_Location::SetTouchable(bool flag) {
  if (_button) _button->SetTouchable(flag);
}

void Map_Location::ButtonShow() {
  if (_button) _button->Show();
}

void Map_Location::ButtonSet(std::string_view key) {
  if (_button) _button->Set(key);
}

void Map_Location::DoorOpen(actionLevel onActionComplete) {
  // Replaces a callback still waiting from an earlier call, even with an empty one, so that a
  // reversed door does not notify the earlier caller.
  _onActionComplete = std::move(onActionComplete);
  if (_button) _button->Hide();
  if (_door) {
    _door->Open({this, &Map_Location::OnDoor_Complete});
  } else {
    AudioController::instance->Play(_aSound_Comein);
    OnDoor_Complete();
  }
}

void Map_Location::DoorClose(actionLevel onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  // Makes the button touchable again as well, without waiting for the door to shut.
  ButtonShow();
  if (_door) {
    _door->Close({this, &Map_Location::OnDoor_Complete});
  } else {
    OnDoor_Complete();
  }
}

void Map_Location::DoorSet(std::string_view key) {
  if (_door) _door->Set(key);
}
