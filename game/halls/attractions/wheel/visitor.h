#pragma once

#include <string_view>

#include "game/framework/characters/characters.h"
#include "game/mall/shopping/item.h"

class ObjectAnimation;
class ObjectPosition;

/// A standing place beside the wheel. Those who share one stand behind each other.
class AttractionsCircle_CharacterWay : public Common_Point {
 public:
  /// The foremost place in the row that nobody has.
  int GetWayId() const;
};

/// An animal that walks up to the wheel and waits to be seated. Taken off again, it walks home.
class AttractionsCircle_Character : public Common_Item {
 public:
  /// Comes on stage: standing at its place for "show", and walking there for "hide".
  void Create(Ref<AttractionsCircle_CharacterWay> way, std::string_view animkey);
  /// From wherever it was dropped, down to the ground of that way.
  void JumpBack(Ref<AttractionsCircle_CharacterWay> way);

  Ref<::AnimatorPlayer> AnimatorPlayer() const { return _commonCharacter->_animatorPlayer; }
  /// How often it has been seated since it came.
  int RidingCount() const { return _ridingCount; }
  int WayId() const { return _wayId; }

  /// It has walked out of view.
  actionItem OnCharacter_HideComplete;

 private:
  void onWired() override;
  void init() override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_PointComplete() override { OnItemAnim_Complete(); }
  void onItemAnim_BackComplete() override { OnItemAnim_Complete(); }

  void SetWay(Ref<AttractionsCircle_CharacterWay> way);
  void Show(float delay);
  void Hide(float delay);
  /// To the right unless `sign` is negative.
  void SetDirection(float sign);
  void FaceTheWheel() { SetDirection(Position().x < 0 ? 1 : -1); }

  void OnAnimation_ShowStart();
  void OnAnimation_ShowComplete();
  void OnAnimation_HideStart();
  void OnAnimation_HideComplete();
  void OnItemAnim_Complete();
  void SitDown();
  void LandOnTheWay();

  Ref<Node> _direction;
  Ref<Node> _container;
  /// Active while it stands waiting.
  Ref<Node> _tutorialPoint;
  Ref<ObjectPosition> _objectPosition;
  /// "show" walks to a point, and "hide" to a margin.
  Ref<ObjectAnimation> _objectAnimation;

  Ref<Common_Character> _commonCharacter;
  Ref<SpriteRenderer> _shadowSR;
  int _ridingCount = 0;
  int _wayId = 0;
  float _wayY = 0;
  float _wayZ = 0;
};
