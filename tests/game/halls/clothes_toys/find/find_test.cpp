/*
 * Checks the toy finding level: the order of the heap, the trolley that takes the listed toys, and
 * the end of the level. SetUp keeps the two frontmost toys, which can be caught without digging,
 * and Want replaces the task list to suit them. Drop drags a toy and waits until it can be touched
 * again; the last test drags directly, as it needs the time right after the release.
 */
#include "game/halls/clothes_toys/find/find.h"

#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/halls/clothes_toys/toys/task.h"
#include "game/mall/shopping/purchases.h"
#include "tests/support/level_test.h"

namespace {

class ToyFinding : public LevelTest<ToysFind_General> {
 protected:
  void SetUp() override {
    Enter(LEVEL_TYPE::Toys_Find);
    // The frontmost, which nothing covers for good.
    first = Heap().back();
    // The list ends with the frontmost toy, so the last but one lies next behind it.
    second = Heap().end()[-2];
  }

  const std::vector<Ref<ToysFind_Toy>>& Heap() const { return level->_toysController->_toys; }
  void Want(const std::vector<ItemParams>& tasks) { level->_panelTasks->Fill(tasks); }
  static bool IsTouchable(Ref<ToysFind_Toy> toy) { return toy->_touchObject->IsTouchable(); }
  static int Bought() { return Storage_Purchases::PurchasesCount(LEVEL_TYPE::Toys_Find); }

  void Drop(Ref<ToysFind_Toy> toy, const Target& where) {
    child.Drag(toy, where);
    // A toy on its way back cannot be touched, so being touchable again shows that it has arrived.
    child.WaitUntil([&] { return IsTouchable(toy); }, 5);
  }

  Ref<ToysFind_Toy> first;
  Ref<ToysFind_Toy> second;
};

TEST_F(ToyFinding, TwentyToysLieInTheAreaWithTheLowerOnesInFront) {
  ASSERT_EQ(Heap().size(), 20u);
  for (const auto& toy : Heap()) {
    EXPECT_TRUE(level->_toysController->_collider2D->Contains(toy->_bottomPoint->Position()));
    for (const auto& other : Heap()) {
      // Leaves the pairs in which toy has the lower bottom edge; equal heights, and with them a
      // toy compared with itself, are skipped.
      if (toy->_objectSize->GetPosition(0, -1).y >= other->_objectSize->GetPosition(0, -1).y) continue;
      EXPECT_LT(toy->Position().z, other->Position().z);
    }
  }
}

TEST_F(ToyFinding, EveryToyLooksLikeItsTask) {
  const auto& pictures = level->_panelTasks->GetItemPrefab<Toys_ScrollItem_Task>()->_sprites;
  for (const auto& toy : AllInLevel<ToysFind_Toy>()) {
    // _pid is the index into the pictures of the task entries.
    EXPECT_TRUE(toy->_spriteRenderer->sprite == pictures.at(toy->_pid)) << toy->Describe();
  }
}

TEST_F(ToyFinding, AToyStaysWhereItIsPutInTheAreaAndComesBackFromOutside) {
  Drop(first, Vec2{-0.5f, -0.4f});
  EXPECT_LT(Distance(first->GetRect().Center(), {-0.5f, -0.4f}), 0.01f);

  Drop(first, Vec2{0.7f, 0.8f});
  // Let go outside the area, the toy does not stay there: its bottom point comes to the middle of
  // the area's upper edge.
  EXPECT_THAT(first->_bottomPoint->Position(),
              IsAt(0, level->_toysController->_collider2D->Bounds().At({0, 1}).y));
}

TEST_F(ToyFinding, ARefusedToyCannotBeCaughtBeforeItIsBackInTheHeap) {
  Want({{second->_pid}});
  Drop(first, level->_cart);
  EXPECT_EQ(heard.Count(ASound::Common_ItemWrong), 1);
  // Drop returned because the toy was touchable, so by now it must be in the heap and no longer
  // flying.
  EXPECT_THAT(Heap(), testing::Contains(first));
  EXPECT_FALSE(first->IsFlying());
  EXPECT_THAT(level->_cart->_container->AllItems(), testing::IsEmpty());
  EXPECT_EQ(level->GetTasksCount(true), 0);
}

TEST_F(ToyFinding, TwoTasksOfOneToyAreTickedInTurn) {
  // Giving the second toy the _pid of the first makes a pair for the list, whatever the heap
  // holds.
  second->_pid = first->_pid;
  Want({{first->_pid}, {first->_pid}});
  Drop(first, level->_cart);
  // One toy ticks only one of the two equal tasks; the other stays open for the second toy.
  EXPECT_EQ(level->GetTasksCount(false), 1);
  Drop(second, level->_cart);
  EXPECT_EQ(Bought(), 1);
}

TEST_F(ToyFinding, AToyTakenOutOfTheTrolleyKeepsItsTick) {
  Want({{first->_pid}, {second->_pid}});
  Drop(first, level->_cart);
  // Takes the toy out of the trolley and back to the heap: the container is empty again, but the
  // task stays done.
  Drop(first, Vec2{0, -0.5f});
  EXPECT_THAT(Heap(), testing::Contains(first));
  EXPECT_THAT(level->_cart->_container->AllItems(), testing::IsEmpty());
  EXPECT_EQ(level->GetTasksCount(true), 1);
}

TEST_F(ToyFinding, TheEndWaitsForAToyInTheHand) {
  Want({{first->_pid}});
  child.Drag(first, level->_cart);
  child.Press(second);
  // The only task is done, so it is the held toy that keeps the level from ending. After the
  // release one second is enough, half of what passes here without a purchase.
  child.WaitSeconds(2);
  EXPECT_EQ(level->GetTasksCount(false), 0);
  EXPECT_EQ(Bought(), 0);

  child.Release();
  child.WaitSeconds(1);
  EXPECT_EQ(Bought(), 1);
}

}  // namespace
