#pragma once

#include "engine/core/named_enum.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/audio/audio_ids.h"
#include "game/framework/characters/character_type.h"
#include "game/halls/clothes_toys/dressing/character.h"

class ClothDressing_Hanger;
class Common_PointsController;
class Common_Point;

/// A cabin's curtain: fully open, closed, half open while the customer waits, or wider while a garment
/// hovers.
class ClothDressing_Curtain : public Component {
 public:
  NAMED_MEMBER_ENUM(STATE, open = 0, close, middle, select);
  using actionObjectAnimation = ObjectAnimation::actionObjectAnimation;

  STATE State() const { return _state; }

  void Init() { _objectAnimation->Init(); }
  void Open(float delay, actionObjectAnimation onActionComplete);
  void Close(actionObjectAnimation onActionComplete);
  /// Half open: from closed it opens so far, from any other state it closes so far.
  void Middle(float delay, actionObjectAnimation onActionComplete);
  void Select(actionObjectAnimation onActionComplete);

  Ref<Node> _transform;
  /// With the points "open", "close", "middle" and "select".
  Ref<ObjectAnimation> _objectAnimation;

 private:
  void onWired() override { DefaultToOwn(_transform, _objectAnimation); }
  /// Swaps one curtain sound for the other, and plays the point.
  void Draw(ASound stop, ASound play, STATE state, std::string_view point, float delay,
            actionObjectAnimation onActionComplete);

  STATE _state = STATE::open;
};

/// A fitting cabin: it runs its customer's visit, from walking in, through four wishes and fittings, to
/// walking out.
class ClothDressing_Room : public Component {
 public:
  using actionRoom = Callback<>;

  void Init(Ref<ClothDressing_Hanger> hanger, CHARACTER characterType);
  /// The customer walks in after `delay` seconds, carrying pile picture `cid`.
  void Play(int cid, float delay);

  actionRoom OnRoom_HideComplete;
  actionRoom OnRoom_HideStart;

  Ref<Node> _transform;
  /// None once it has walked out.
  Ref<ClothDressing_Character> _character;
  Ref<ClothDressing_Curtain> _curtain;
  /// On only while the cabin waits for a garment.
  Ref<Common_PointsController> _pointsController;
  Ref<Node> _tutorialPoint;

 private:
  void onWired() override { DefaultToOwn(_transform); }

  void OnCaracter_ShowComplete();
  void OnCurtain_MiddleComplete();
  void OnPointsController_SetItem(Ref<Common_PointsController>, Ref<Common_Point>, Ref<Common_Item> item);
  void OnItem_PointComplete(Ref<Common_Item> item);
  void OnCurtain_DressCheck();
  void OnCharacter_CheckComplete();
  void OnCurtain_OpenComplete();
  void OnCaracter_HideComplete();
  void CharactertMoundSet();

  Ref<ClothDressing_Hanger> _hanger;
};
