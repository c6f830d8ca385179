#include "tests/game/mall/map/map_child.h"

#include "engine/core/random.h"
#include "game/mall/map/map.h"
#include "game/mall/map/trolley_choice.h"
#include "tests/driver/scripted_child.h"

bool GetPastTheEntrance(Child& child) {
  const auto map = InLevel<Map_General>();
  if (map->_wndTask && CanTouch(map->_wndTask)) {
    child.Tap(map->_wndTask);
    return true;
  }
  auto trolleys = AllInLevel<Map_Cart>();
  if (trolleys.empty() || !std::ranges::all_of(trolleys, [](const auto& one) { return CanTouch(one); }))
    return false;
  child.Drag(Random::Pick(trolleys), InLevel<Map_CharacterCollider>());
  return true;
}

void MakeForDoor(Child& child, Ref<Map_Location> location) {
  // The walker stops before the door, or as near as its way goes, and the child looks at the door a while,
  // long enough for the hint's finger to come, before it taps.
  constexpr float kNear = 0.5f;
  constexpr float kLookSeconds = 1.5f;
  const auto walker = InLevel<Map_General>()->_character;
  const auto way = [&] { return location->Position().x - walker->Position().x; };
  const bool goesRight = way() > 0;
  const auto arrow = goesRight ? walker->_control->_arrowRight : walker->_control->_arrowLeft;
  const auto isThere = [&] { return std::abs(way()) < kNear && CanTouch(location->_button); };
  const auto back = goesRight ? walker->_control->_arrowLeft : walker->_control->_arrowRight;
  const bool isAtTheEnd = !CanTouch(arrow) && CanTouch(back);
  if (isThere() || (isAtTheEnd && CanTouch(location->_button))) {
    child.WaitSeconds(kLookSeconds);
    if (CanTouch(location->_button)) child.Tap(location->_button);
    return;
  }
  if (!CanTouch(arrow)) return;
  child.Hold(arrow, [&] { return isThere() || (way() > 0) != goesRight || !CanTouch(arrow); });
}

namespace {

using STATUS = Map_ScrollItem_Task::STATUS;

/// To the first open line of the list, and out of the map when there is none.
void FollowTheList(Child& child) {
  if (GetPastTheEntrance(child)) return;
  const auto map = InLevel<Map_General>();
  const auto tasks = map->Tasks();
  if (tasks.empty() || std::ranges::count(tasks, STATUS::will_complete, &Map_ScrollItem_Task::GetStatus) > 0)
    return;
  if (const auto sign = map->_character->_mound; sign && CanTouch(sign)) return child.Tap(sign);

  const auto open = std::ranges::find(tasks, STATUS::not_complete, &Map_ScrollItem_Task::GetStatus);
  const auto door =
      map->GetLocation(open == tasks.end() ? map->_levelPrev : (*open)->GetTaskType<LEVEL_TYPE>());
  // Doors are locked while the walker is on its way to one.
  if (door->_button->_touchObject->IsTouchable()) MakeForDoor(child, door);
}

using enum LEVEL_TYPE;

const ScriptedChild kMall({.level = Map, .move = FollowTheList});
const ScriptedChild kFood({.level = Map_Food, .move = FollowTheList, .from = Map});
const ScriptedChild kClothes({.level = Map_Cloth, .move = FollowTheList, .from = Map});
const ScriptedChild kToys({.level = Map_Toys, .move = FollowTheList, .from = Map});
const ScriptedChild kPark({.level = Map_Attractions, .move = FollowTheList, .from = Map});

}  // namespace
