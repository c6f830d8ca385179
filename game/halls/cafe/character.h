#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/characters/character_type.h"
#include "game/framework/levels/level_type.h"
#include "game/framework/touch/receivers.h"
#include "game/framework/touch/touch_object.h"

class AnimatorPlayer;
class Common_Character;
class KafeMap_Character;
class KafeMap_CharacterActionController;
class KafeMap_Food;
class Shake_Scale;
class SpriteRenderer;

/// Where a guest's slot stands when it seats that character.
struct KafeMap_CharacterPosition {
  std::string _name;
  CHARACTER _character = CHARACTER::NONE;
  Vec3 _pos;
};

/// Where the order bubble floats over that character.
struct KafeMap_CharacterMound_Position {
  std::string _name;
  CHARACTER _character = CHARACTER::NONE;
  Vec3 _localPos;
};

/// The bubble's picture of an ordered game.
struct KafeMap_CharacterMound_IcoSkin {
  std::string _name;
  LEVEL_TYPE _levelType = LEVEL_TYPE::NONE;
  Sprite _sprite;
};

/// The collider by which dragged food finds its guest.
class KafeMap_CharacterCollider : public Component {
 public:
  void Init(Ref<KafeMap_Character> character) { _character = character; }
  void SetEnable(bool flag) { _collider->SetEnabled(flag); }
  Ref<KafeMap_Character> Character() const { return _character; }

  Ref<Collider2D> _collider;

 private:
  void onWired() override { DefaultToOwn(_collider); }

  Ref<KafeMap_Character> _character;
};

/// The bubble over a guest with the picture of the café game that it wants. A tap orders that game.
class KafeMap_CharacterMound : public Component, public ITouchObject_Down {
 public:
  using actionMound = Callback<>;

  void Init(LEVEL_TYPE levelType, CHARACTER characterType);
  /// Both come at a random pace, so that the bubbles of a table do not move in step. Nothing for no order.
  void Show();
  void Hide();
  LEVEL_TYPE LevelType() const { return _levelType; }
  /// The key of the point last reached.
  std::string CompleteKey() const { return _objectAnimation->CompleteKey(); }

  void OnTouch_Down(Ref<TouchObject>, const Touches&) override { OnMound_TouchDown(); }

  actionMound OnMound_TouchDown;
  actionMound OnMound_ShowComplete;
  actionMound OnMound_HideComplete;

  Ref<Node> _transform;
  Ref<ObjectAnimation> _objectAnimation;
  Ref<TouchObject> _touchObject;
  Ref<SpriteRenderer> _icoSR;
  Ref<Shake_Scale> _shakeScale;
  std::vector<KafeMap_CharacterMound_IcoSkin> _icoSkins;
  std::vector<KafeMap_CharacterMound_Position> _positions;

 private:
  void onWired() override;
  /// A random delay and length for that point.
  void Draw(std::string_view key) const;
  void OnShow_Complete();
  void OnHide_Start();

  LEVEL_TYPE _levelType = LEVEL_TYPE::NONE;
};

/// A guest of the café: it walks in through the door, cheers, sits and orders; it eats and drinks what is
/// served; and it says goodbye and walks out.
class KafeMap_Character : public Component, public ITouchObject_Down, public ITouchObject_Up {
 public:
  using actionCharacter = Callback<Ref<KafeMap_Character>>;

  void Init(int cid, bool sittingInstantly, LEVEL_TYPE levelType, CHARACTER characterType);
  /// Walks in.
  void Show();
  /// Leaves.
  void Hide();
  void MoundShow() { _mound->Show(); }
  /// Untouchable, and the bubble hides.
  void MoundHide();
  /// Cheers in its seat, unless it is cheering.
  void SetHappy();
  bool SetFood(Ref<KafeMap_Food> food);
  /// In its chair, with its walk in behind it.
  bool IsSeated() const;
  void SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }

  Ref<Common_Character> CommonCharacter() const { return _commonCharacter; }
  Ref<AnimatorPlayer> GetAnimatorPlayer() const { return _animatorPlayer; }
  Ref<KafeMap_CharacterActionController> ActionController() const { return _actionController; }
  Ref<KafeMap_CharacterMound> Mound() const { return _mound; }
  int Cid() const { return _cid; }
  LEVEL_TYPE LevelType() const { return _mound->LevelType(); }
  std::string MoundCompleteKey() const { return _mound->CompleteKey(); }
  /// The name of the clip that it plays.
  std::string Clip() const;

  void OnTouch_Down(Ref<TouchObject>, const Touches&) override;
  void OnTouch_Up(Ref<TouchObject>, const Touches&) override {}
  void OnTouch_UpOutside(Ref<TouchObject>, const Touches&) override {}
  void OnTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;

  actionCharacter OnCharacter_ShowHappy;
  actionCharacter OnCharacter_SetDoorOpen;
  actionCharacter OnCharacter_SetDoorClose;
  actionCharacter OnCharacter_ShowComplete;
  actionCharacter OnCharacter_HideComplete;
  actionCharacter OnCharacter_MoundTouchDown;
  actionCharacter OnCharacter_MoundShowComplete;
  actionCharacter OnCharacter_MoundHideComplete;

  Ref<Node> _transform;
  Ref<Node> _container;
  Ref<Node> _direction;
  Ref<TouchObject> _touchObject;
  /// The walk in, "show_0" to "show_4", and out, "hide_0" to "hide_5".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<KafeMap_CharacterMound> _mound;
  Ref<KafeMap_CharacterCollider> _collider;
  Ref<KafeMap_CharacterActionController> _actionController;
  std::vector<KafeMap_CharacterPosition> _positions;

 private:
  void onWired() override;

  void Play(const std::vector<std::string>& clips);
  void OnSeated();
  void OnShow_Start(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point);
  void OnShow_Update(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point, float);
  void OnPoint_Complete(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>) { OnSeated(); }
  void OnHappy_Complete();
  void OnCamera_HideStart();
  void OnHide_Start(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point);
  void OnHide_Update(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point, float);
  void OnHide_Complete(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>);
  void Walk();
  void FollowWithCamera() const;
  void SetDirection(Ref<ObjectAnimation_Point> point);

  Ref<Common_Character> _commonCharacter;
  Ref<AnimatorPlayer> _animatorPlayer;
  int _cid = 0;
};
