#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/animation/shake.h"
#include "game/framework/characters/characters.h"
#include "game/framework/levels/level_type.h"
#include "game/framework/touch/touch_object.h"
#include "game/mall/map/door.h"

/// The badge on a door that the child presses to go in.
class Map_Location_Button : public Component, public ITouchObject_Down, public ITouchObject_Up {
 public:
  using actionButton = Callback<>;

  void Init();
  /// Takes the pose "show" or "hide" at once.
  void Set(std::string_view key);
  void Show();
  /// It stays as touchable as it was, for the finger that holds it.
  void Hide();
  void SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }

  void OnTouch_Down(Ref<TouchObject>, const Touches&) override { OnButton_TouchDown(); }
  void OnTouch_Up(Ref<TouchObject>, const Touches&) override { OnButton_TouchUp(); }
  void OnTouch_UpOutside(Ref<TouchObject>, const Touches&) override { OnButton_TouchUpOutside(); }

  actionButton OnButton_TouchDown;
  actionButton OnButton_TouchUp;
  actionButton OnButton_TouchUpOutside;

  Ref<TouchObject> _touchObject;
  /// Optional: the badge, which shows and hides.
  Ref<ObjectAnimation> _objectAnimation;

 private:
  void onWired() override;

  // Optional.
  Ref<Shake_Main> _shake;
};

/// An animal that stands at a shop, and laughs when it is tapped.
class Map_Location_Character : public Component, public ITouchObject_Down {
 public:
  void Init();
  void SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }

  void OnTouch_Down(Ref<TouchObject>, const Touches&) override;

 private:
  void onWired() override { DefaultToOwn(_container, _touchObject); }
  void PlayOneOf(const std::vector<std::string>& clips, float offset = 0);
  void OnAnim_TouchComplete() { PlayOneOf(_animsIdle); }

  Ref<Node> _container;
  /// `NONE` for a random one.
  CHARACTER _characterType = CHARACTER::NONE;
  Ref<TouchObject> _touchObject;
  std::vector<std::string> _animsIdle;
  std::vector<std::string> _animsTouch;
  Ref<AnimatorPlayer> _animatorPlayer;
};

/// A way from a map to another level: its button, its door and the walker's paths through that.
class Map_Location : public Component {
 public:
  using actionLevel = Callback<Ref<Map_Location>>;

  void Init();
  void SetTouchable(bool flag);
  void ButtonShow();
  void ButtonSet(std::string_view key);

  /// The button hides while the door is open.
  void DoorOpen(actionLevel onActionComplete = {});
  void DoorClose(actionLevel onActionComplete = {});
  void DoorSet(std::string_view key);

  actionLevel OnLocation_Select;

  LEVEL_TYPE _levelType = LEVEL_TYPE::NONE;
  // Optional.
  Ref<Map_Location_Button> _button;
  Ref<Map_DoorMain> _door;
  /// Optional: the picture of the shop or the hall around the door, which the view frames.
  Ref<SpriteRenderer> _front;
  /// Out of the door, and into it.
  Ref<ObjectAnimation_Path> _pathFrom;
  Ref<ObjectAnimation_Path> _pathTo;

 private:
  void onWired() override { DefaultToDescendants(_button, _door, _characters); }
  void OnDoor_Complete() { _onActionComplete.CallOnce(this); }

  std::vector<Ref<Map_Location_Character>> _characters;
  /// In place of a door's sound.
  ASound _aSound_Comein = ASound::None;
  actionLevel _onActionComplete;
};
