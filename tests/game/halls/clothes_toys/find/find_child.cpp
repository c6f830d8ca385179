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

  // The trolley throws what lies on top of it somewhere else.
  for (const auto& toy : heap) {
    if (toy->GetRect().Contains((*wanted)->Position()) && CanTouch(toy)) return child.Drag(toy, find->_cart);
  }
}

const ScriptedChild kFind({.level = LEVEL_TYPE::Toys_Find, .move = DigForAToy});

}  // namespace
