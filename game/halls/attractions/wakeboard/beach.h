#pragma once

#include "game/framework/animation/paralax.h"
#include "game/halls/attractions/ride.h"
#include "game/halls/attractions/wakeboard/countdown.h"
#include "game/halls/attractions/wakeboard/rider.h"

/// The wakeboard ride: a rope tows the child's animal past the beach, and a tap makes it jump. A barrier that
/// it hits only slows it down.
class AttractionsBeach_General : public Attractions_Ride {
 public:
  /// Its speed and distance are the ride's.
  Ref<ParalaxController> _paralax;
  Ref<AttractionsBeach_Character> _character;

 private:
  void onWired() override { DefaultToDescendants(_timer, _paralax, _character); }
  void init() override;
  void onSceneStart() override;
  void onTouchSimple_Down(const Touches& touches, int objectDownCount) override;

  void OnTimer_Complete();
  void OnCharacter_Go();
  void OnCharacter_TriggerEnter2D();
  void OnParalax_DistanceUpdate();
  void SlowToAStop();
  void OnParalax_StopComplete();

  Ref<AttractionsBeach_Timer> _timer;
  Ref<ParalaxLayer> _layerBarrier;
};
