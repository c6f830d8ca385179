#pragma once

#include "game/mall/map/control.h"
#include "game/mall/map/route.h"
#include "game/mall/shopping/trolley.h"

class Map_CharacterCollider;

/// The sign with a cash desk that pops up beside the walker when the hall's shopping is done.
class Map_CharacterMound : public Component, public ITouchObject_Down {
 public:
  using actionMound = Callback<>;

  void Init();
  void Show();
  void Hide();

  void OnTouch_Down(Ref<TouchObject>, const Touches&) override;

  actionMound OnMound_TouchDown;

  Ref<TouchObject> _touchObject;

 private:
  void onWired() override;
  void OnShow_Complete();

  /// "show1" plays together with "show2", and "hide1" with "hide2".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<Shake_Main> _shaker;
};

/// The child's animal on a map. Routes walk it through the doors, and the arrows between them.
class Map_CharacterMain : public Map_Character, public ChosenTrolley {
 public:
  /// It stands in that location's door, ready to come out.
  void Init(Ref<Map_Location> location);

  void RouteSet(Ref<Map_Location> location, Ref<ObjectAnimation_Path> path) { _route->Set(location, path); }
  /// First any new goods drop into the trolley, and it cheers.
  void RoutePlay(actionCharacter onActionEnterStart, actionCharacter onActionComplete);
  /// Returns whether it was on a route.
  bool RouteStop() { return _route->Stop(); }

  void ControlShow() { _control->Show(); }
  void ControlHide() { _control->Hide(); }
  void MoundShow();
  void MoundHide();

  /// How many goods were new when it last cheered.
  int ItemsShowCount() const { return _itemsShowCount; }

  actionCharacter OnCharacter_MoundTouchDown;

  Ref<Map_CharacterControl> _control;
  /// Optional.
  Ref<Map_CharacterMound> _mound;

 private:
  void onWired() override;
  void cartSet(int sid) override { *_cartSkinId = sid; }

  void CarryPaidBags();
  void OnItems_ShowComplete();
  void PlayRoute();
  void OnRoute_Complete();

  Ref<Map_CharacterRoute> _route;
  // Optional.
  Ref<Node> _tutorialPoint;
  Ref<Map_CharacterCollider> _collider;

  actionCharacter _onActionEnterStart;
  actionCharacter _onActionComplete;
  int _itemsShowCount = 0;
};
