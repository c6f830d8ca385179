#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/characters/character_type.h"
#include "game/halls/clothes_toys/dressing/dress.h"

class AnimatorPlayer;
class Common_Character;
#include "game/framework/animation/object_position.h"

/// One picture that the wish bubble can show.
struct ClothDressing_CharacterMound_Ico {
  std::string _name;
  ClothDressing_Dress::DRESS_TYPE _dressType = ClothDressing_Dress::DRESS_TYPE::NONE;
  Sprite _sprite;
};

/// The speech bubble in which a customer shows the garment it wants.
class ClothDressing_CharacterMound : public Component {
 public:
  using actionObjectAnimation = ObjectAnimation::actionObjectAnimation;

  ClothDressing_Dress::DRESS_TYPE DressType() const { return _dressType; }

  void Init() { _objectAnimation->Init(); }
  /// With none, the customer wants nothing more.
  void SetDress(Ref<ClothDressing_Dress> dress);
  /// Once open, it sets the wished garment wobbling if that hangs on the rail.
  void Show(actionObjectAnimation onActionComplete);
  void Hide() { _objectAnimation->Play("hide"); }

  Ref<Node> _transform;
  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<SpriteRenderer> _icoSR;
  std::vector<ClothDressing_CharacterMound_Ico> _icons;

 private:
  void onWired() override { DefaultToOwn(_transform, _objectAnimation); }
  void OnShow_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);

  Ref<ClothDressing_Dress> _dress;
  ClothDressing_Dress::DRESS_TYPE _dressType = ClothDressing_Dress::DRESS_TYPE::NONE;
  actionObjectAnimation _onActionComplete;
};

/// A customer of a fitting cabin: an animal of the roster that walks in, asks for garments one at a time,
/// tries on what it is given, and walks out with its pile of clothes once it has four.
class ClothDressing_Character : public Component {
 public:
  using actionCharacter = Callback<>;

  int CollectCount() const { return static_cast<int>(_dresesCollect.size()); }
  Ref<Common_Character> CommonCharacter() const { return _commonCharacter; }

  /// Stands it outside, at the first point of its walk.
  void Init(CHARACTER characterType);
  /// Walks in after `delay` seconds, carrying pile picture `cid`.
  void Show(int cid, float delay, actionCharacter onActionComplete);
  /// Walks out the way it came, and is switched off.
  void Hide(actionCharacter onActionComplete);

  void MoundSet(Ref<ClothDressing_Dress> dress);
  void MoundShow(ObjectAnimation::actionObjectAnimation onActionComplete);
  void MoundHide() { _mound->Hide(); }
  void DressAdd(Ref<ClothDressing_Dress> dress) { _dress = dress; }
  /// Tries on the garment handed in last; whether it is the wished kind. A wrong one flies back to the rail.
  bool DressCheck(actionCharacter onActionComplete);

  Ref<Node> _transform;
  /// Where the animal stands.
  Ref<Node> _container;
  /// Mirrored to face the way it walks.
  Ref<Node> _direction;
  Ref<ObjectPosition> _objectPosition;
  /// With the points "show_0" to "show_3", the way into the cabin.
  Ref<ObjectAnimation> _objectAnimation;
  Ref<ClothDressing_CharacterMound> _mound;

 private:
  void onWired() override { DefaultToOwn(_transform, _objectPosition); }

  void PlayIdle();
  void PlayWalk(const std::string& clip);
  void Turn(Ref<ObjectAnimation_Point> point);
  void OnShow_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);
  void OnHide_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);
  Routine OnDressCheck_Delay(bool right);

  Ref<Common_Character> _commonCharacter;
  Ref<AnimatorPlayer> _animatorPlayer;
  std::vector<Ref<ClothDressing_Dress>> _dresesCollect;
  actionCharacter _onActionComplete;
  Ref<ClothDressing_Dress> _dress;
};
