/*
 * Gives a fresh task card each toy id from 0 to 27 and checks that the picture's longer side stays
 * between 0.225 and 0.315.
 */
#include "game/halls/clothes_toys/toys/task.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "tests/support/world.h"

namespace {

TEST(ToyTask, EveryToyFillsItsCardAndStaysOnIt) {
  for (int id = 0; id < 28; ++id) {
    const auto task = Spawn("use: halls/clothes_toys/toys/task")->GetComponent<Toys_ScrollItem_Task>();
    task->SetParams({id});
    EXPECT_EQ(task->Tid(), id);
    const Vec2 size = task->_icoSR->Bounds().Size();
    EXPECT_NEAR(std::max(size.x, size.y), 0.27f, 0.045f) << "toy " << id;
  }
}

}  // namespace
