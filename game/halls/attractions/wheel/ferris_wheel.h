#pragma once

#include "game/halls/attractions/ride.h"
#include "game/halls/attractions/switch.h"
#include "game/halls/attractions/wheel/visitors.h"

/// The motor's switch.
class AttractionsCircle_Button : public Attractions_Switch, public ITouchObject_Up {
 public:
  void OnTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;

 private:
  void onSwitch() override;
};

/// The Ferris wheel: the child seats the visitors, and turns the wheel with its motor or by hand.
class AttractionsCircle_General : public Attractions_Ride {
 public:
  Ref<AttractionsCircle_Circle> _circle;
  Ref<AttractionsCircle_Button> _button;
  Ref<AttractionsCircle_CharactersController> _charactersController;

 private:
  void onWired() override { DefaultToDescendants(_circle, _button, _charactersController); }
  void init() override;
  void onSceneStart() override;
  void onButtonBack_Click() override { GiveUp(_charactersController->RidingCount() > 0); }

  void OnButton_TouchDown();
  void OnProgress_Complete();
};
