#pragma once

#include "game/framework/buttons/button.h"
#include "game/halls/food/weighing_counter.h"
#include "tests/support/level_test.h"
#include "tests/support/world.h"

/// The real game at a counter where goods are weighed, with the steps that the tests of every such counter
/// take. A counter's fixture says how a wanted product goes into the bag and which of the bag's slots take
/// single products.
template <class Counter, class KindOfGoods>
class WeighingCounterTest : public LevelTest<Counter> {
 public:
  using Kind = KindOfGoods;

 protected:
  using LevelTest<Counter>::child;
  using LevelTest<Counter>::level;
  using LevelTest<Counter>::heard;

  /// Lays a single product of that kind from the counter into the bag on the scales.
  virtual void PutInBag(Kind kind) = 0;
  /// The kind that the slot of the bag takes single products of, or null if it takes none.
  virtual Kind* SingleSlotKind(Common_Point& slot) const = 0;
  /// Until the trolley is ready for a ticketed bag.
  virtual void WaitForTrolley() {}

  void EnterCounter(LEVEL_TYPE levelType) {
    this->Enter(levelType);
    WaitForBag();
  }
  void WaitForBag() {
    child.WaitUntil([this] { return level->IsProductsTouchable(); });
  }

  Kind Wanted(int task) const { return level->Tasks().at(task)->template GetTaskType<Kind>(); }
  /// Makes the goal of that kind exactly so much.
  void Goal(Kind kind, int weight) {
    level->_scales->AddGoal(static_cast<int>(kind), static_cast<float>(weight), {});
  }
  /// Leaves the bag a single slot for single products of that kind, so that a second one shares it.
  void LeaveOneSlot(Kind kind) {
    bool isFirst = true;
    for (const auto& slot : level->_bag->_points) {
      Kind* const takes = SingleSlotKind(*slot);
      if (slot->_tag != kRight || !takes || *takes != kind) continue;
      if (!isFirst) *takes = Kind::NONE;
      isFirst = false;
    }
  }

  Target Bag() const { return level->_bag->_ticket->_transform; }
  bool IsLit() const { return level->_scales->_button->IsLit(); }
  float Weight() const { return level->_bag->GetItemsWeight(kRight); }

  void Print() {
    child.Tap(level->_scales->_button);
    WaitForTicket();
  }
  void WaitForTicket() {
    child.WaitUntil([this] { return CanTouch(level->_scales->_ticket); });
  }
  void StickTicket() {
    child.Drag(level->_scales->_ticket, Bag());
    child.WaitUntil([this] { return CanTouch(level->_bag->_cartItem); });
  }
  void ToTrolley() {
    WaitForTrolley();
    const auto bag = level->_bag;
    child.Drag(bag->_cartItem, level->_cart->_container);
    child.WaitUntil([&] { return level->_bag != bag; });
  }
  /// From a lit button to the bag in the trolley.
  void Sell() {
    Print();
    StickTicket();
    ToTrolley();
  }
};
