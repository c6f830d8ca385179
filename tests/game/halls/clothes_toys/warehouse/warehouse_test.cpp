/*
 * Plays the warehouse level, where toys, bombs and balloons pop out of boxes, and checks how often
 * each comes and what a tap does to it. What is out is read from the boxes themselves, and
 * comparing two such readings shows what is new. The timing tests look just before and just after
 * a limit, so the waits within a test add up and should be changed together.
 */
#include "game/halls/clothes_toys/warehouse/warehouse.h"

#include "game/framework/camera/camera_controller.h"
#include "tests/support/level_test.h"

namespace {

class ToyWarehouse : public LevelTest<ToysWarehouse_General> {
 protected:
  using Items = std::vector<Ref<ToysWarehouse_Item>>;

  void SetUp() override { Enter(LEVEL_TYPE::Toys_Warehouse); }

  Items InBoxes() const {
    Items items;
    for (const auto& box : level->_boxController->_boxes) {
      if (box->Toy()) items.push_back(box->Toy());
    }
    return items;
  }

  template <class T>
  Ref<T> WaitFor() {
    child.WaitUntil([] { return static_cast<bool>(FirstTouchable(AllInLevel<T>())); });
    return FirstTouchable(AllInLevel<T>());
  }

  /// The next items to come out, a letter for each: toy, bomb or balloon ("o").
  std::string Watch(std::size_t count) {
    // Compares the boxes before and after every frame and notes the items that were not there
    // before. An item that left and comes out again later is counted again. The result can be
    // longer than asked if several come out in the last frame.
    std::string turns;
    while (turns.size() < count) {
      const Items before = InBoxes();
      child.WaitFrames();
      for (const auto& item : InBoxes()) {
        if (std::ranges::count(before, item) > 0) continue;
        turns += item.As<ToysWarehouse_Toy>() ? 't' : item.As<ToysWarehouse_Bomb>() ? 'b' : 'o';
      }
    }
    return turns;
  }
};

TEST_F(ToyWarehouse, ToysAndBombsEachComeEveryFiveToNineTurns) {
  std::string turns = Watch(60);
  EXPECT_THAT(turns, testing::MatchesRegex("([ob]{5,9}t)+[ob]{0,9}"));
  // Toys do not count towards the spacing of bombs, so they are taken out first. "ooooootob"
  // becomes "ooooooob", which is seven balloons before the bomb and within five to nine.
  std::erase(turns, 't');
  EXPECT_THAT(turns, testing::MatchesRegex("(o{5,9}b)+o{0,9}"));
}

TEST_F(ToyWarehouse, AToyDucksIfNobodyTapsItAndATappedOneIsTickedAtOnce) {
  const auto missed = WaitFor<ToysWarehouse_Toy>();
  child.WaitSeconds(1.5f);
  EXPECT_THAT(InBoxes(), testing::Contains(missed));
  child.WaitUntil([&] { return !missed->GetNode().IsActive(); }, 2);
  EXPECT_EQ(level->GetTasksCount(true), 0);

  const auto toy = WaitFor<ToysWarehouse_Toy>();
  child.Tap(toy);
  // The task already counts as complete here, while the toy has yet to fly to its picture.
  const auto task = level->GetTask(true, {toy->Sid()});
  ASSERT_TRUE(task);
  EXPECT_THAT(InBoxes(), testing::Not(testing::Contains(toy)));
  child.WaitUntil([&] { return !toy->IsFlying(); });
  EXPECT_THAT(toy->Position(), IsAt(task->_icoSR->Position().x, task->_icoSR->Position().y));
  EXPECT_NE(WaitFor<ToysWarehouse_Toy>()->Sid(), toy->Sid());
}

TEST_F(ToyWarehouse, AToyThatIsTickedAlreadyGoesBackIntoItsBox) {
  const auto toy = WaitFor<ToysWarehouse_Toy>();
  // Ticks the task by hand while its toy is out, so the tap finds nothing left to complete.
  level->GetTask({toy->Sid()})->SetComplete(true, false);
  child.Tap(toy);
  EXPECT_THAT(InBoxes(), testing::Contains(toy));
  child.WaitUntil([&] { return !toy->GetNode().IsActive(); }, 1.5f);
  EXPECT_EQ(level->GetTasksCount(true), 1);
}

TEST_F(ToyWarehouse, ABombQuietlyClearsTheBoxesForTwoSecondsAndTheViewSettles) {
  const auto camera = CameraController::instance->_cameraMain;
  const Vec3 rest = camera->Position();
  child.Tap(WaitFor<ToysWarehouse_Bomb>());
  child.WaitSeconds(0.2f);
  // The view zooms in to about 0.75 and has to be back at exactly 1 by the second check.
  EXPECT_NEAR(camera->orthographicSize, 0.75f, 0.02f);

  // About 1.8 seconds after the tap the boxes must still be empty, and at most 0.3 seconds later
  // something must be out.
  child.WaitSeconds(1.6f);
  EXPECT_THAT(InBoxes(), testing::IsEmpty());
  EXPECT_EQ(heard.Count(ASound::TWarehouse_Bomb), 1);
  EXPECT_EQ(heard.Count(ASound::TWarehouse_Balloon), 0);
  EXPECT_EQ(camera->orthographicSize, 1);
  EXPECT_THAT(camera->Position(), IsAt(rest.x, rest.y));
  child.WaitUntil([&] { return !InBoxes().empty(); }, 0.3f);
}

TEST_F(ToyWarehouse, ABombSparesOtherBombsAndTheBoxesStayEmptyUntilTwoSecondsAfterTheLast) {
  // Two bombs out at once are rare, so the boxes are emptied and two are put in by hand.
  const auto& boxes = level->_boxController->_boxes;
  child.WaitUntil([&] { return !InBoxes().empty(); });
  // Stopping first and waiting for empty boxes makes sure that the two bombs are all there is when
  // play resumes.
  level->_boxController->Stop();
  child.WaitUntil([&] { return InBoxes().empty(); }, 10);
  const auto pool = AllInLevel<ObjectPool>().at(0);
  const auto first = pool->Get<ToysWarehouse_Bomb>();
  const auto second = pool->Get<ToysWarehouse_Bomb>();
  boxes.at(0)->SetItem(first);
  boxes.at(4)->SetItem(second);
  level->_boxController->Play();
  child.WaitSeconds(0.6f);

  child.Tap(first);
  child.WaitSeconds(1.5f);
  EXPECT_THAT(InBoxes(), testing::ElementsAre(second));
  EXPECT_TRUE(CanTouch(second));

  child.Tap(second);
  // The pause starts anew with the second bomb. By now the first is about 3.4 seconds past, well
  // over two, and the boxes are still empty.
  child.WaitSeconds(1.9f);
  EXPECT_THAT(InBoxes(), testing::IsEmpty());
  EXPECT_EQ(heard.Count(ASound::TWarehouse_Bomb), 2);
  child.WaitUntil([&] { return !InBoxes().empty(); }, 0.3f);
}

}  // namespace
