#include "game/framework/touch/touch_object.h"
#include "game/halls/clothes_toys/find/find.h"
#include "tests/driver/scripted_child.h"

namespace {

void DigForAToy(Child& child) {
  const auto find = InLevel<ToysFind_General>();
  const auto& heap = find->_toysController->_toys;
  const auto wanted = std::ranges::find_if(
      heap, [&](const auto& toy) { return find->GetTask(false, {toy->_pid}) != nullptr; });
  if (wanted == heap.end()) return;
  if (CanTouch(*wanted)) return child.Drag(*wanted, find->_cart);

  // The trolley throws what lies on top of it somewhere else: any toy in front whose touch area overlaps the
  // wanted one's, for a pile may hide it without any picture holding its middle.
  const auto& under = *(*wanted)->_touchObject;
  const auto covers = [&](const Ref<ToysFind_Toy>& toy) {
    const auto& over = *toy->_touchObject;
    return toy != *wanted && over.GetZOrder() <= under.GetZOrder() && over.GetTouchBounds() &&
           over.GetTouchBounds()->Overlaps(*under.GetTouchBounds()) && CanTouch(toy);
  };
  if (const auto cover = std::ranges::find_if(heap, covers); cover != heap.end()) {
    return child.Drag(*cover, find->_cart);
  }
}

const ScriptedChild kFind({.level = LEVEL_TYPE::Toys_Find, .move = DigForAToy});

}  // namespace
