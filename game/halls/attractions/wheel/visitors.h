#pragma once

#include <string_view>
#include <vector>

#include "game/halls/attractions/wheel/wheel.h"

/// Sends visitors to the empty ways, which are its slots, and decides where a dropped one goes.
class AttractionsCircle_CharactersController : public Common_PointsController {
 public:
  /// Lets visitors keep arriving.
  void Play() { StartRoutine(KeepArriving()); }
  /// How many different visitors have been seated.
  int RidingCount() const { return _ridingCount; }

 private:
  void onWired() override;
  void init() override;

  Routine KeepArriving();
  /// Brings one more on stage, if a way is empty and anybody is left.
  void Create(std::string_view animkey);
  Ref<AttractionsCircle_Character> GetCharacter();
  /// The emptiest way on that side of the wheel.
  Ref<AttractionsCircle_CharacterWay> GetWayNearest(Vec2 pos) const;
  void SetChair(Ref<AttractionsCircle_CircleChair> chair);

  void OnCharacter_MoveUpdate(Ref<Common_Item> item);
  void OnCharacter_TouchUp(Ref<Common_Item> item);
  void OnCharacter_HideComplete(Ref<Common_Item> item);

  /// Those that are not on stage.
  std::vector<Ref<AttractionsCircle_Character>> _characters;
  int _ridingCount = 0;
  /// Under the dragged visitor.
  Ref<AttractionsCircle_CircleChair> _chair;
};
