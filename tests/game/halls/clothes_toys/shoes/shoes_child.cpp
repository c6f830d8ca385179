#include "game/halls/clothes_toys/shoes/shoes.h"
#include "tests/driver/scripted_child.h"

namespace {

/// A child with a good memory: with one box open it opens the other of that pair, else any closed box.
void OpenABox(Child& child) {
  const auto boxes = InLevel<ClothShoes_General>()->_boxesController;
  const auto opened = boxes->GetBoxes("open");
  auto closed = boxes->GetBoxes("close");
  if (opened.size() == 1) {
    std::erase_if(closed, [&](const auto& box) { return box->Sid() != opened.front()->Sid(); });
  }
  if (const auto box = FirstTouchable(closed)) child.Tap(box);
}

const ScriptedChild kShoes({.level = LEVEL_TYPE::Cloth_Shooes, .move = OpenABox});

}  // namespace
