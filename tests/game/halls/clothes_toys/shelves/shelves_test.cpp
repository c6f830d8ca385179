/*
 * Plays the toy shelf level through a scripted child and checks when the shelf moves, where toys
 * may be seen and touched, and what becomes of a toy and its place after a drag. The tests enter
 * through Arrive or ArriveAgain, which differ in whether the hint already counts as done, and that
 * decides if the shelf waits for a first toy. Toys are then picked by whether an open task asks
 * for them, and the outcome is read from the level's own fields. The layout tests run on several
 * screen shapes, because the stage and its columns have to fit each one.
 */
#include "game/halls/clothes_toys/shelves/shelves.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/mall/shopping/purchases.h"
#include "tests/support/level_test.h"

namespace {

class ToyShelves : public LevelTest<ToysShelves_General> {
 protected:
  void Arrive() {
    constexpr float kRollInSeconds = 2;
    Enter(LEVEL_TYPE::Toys_Shelves);
    child.WaitSeconds(kRollInSeconds);
  }

  // The flag has to be set before the level is entered, so that the shelf is already running when
  // the child arrives instead of waiting for a first toy.
  void ArriveAgain() {
    TutorialFinger_Settings::SetSettingsComplete("ToysShelves_Play", true);
    Arrive();
  }

  /// One that is well in view, and is on the list or not.
  Ref<ToysShelves_Toy> Toy(bool isWanted) {
    // The list sits outside the lambda because the result is picked from what the last poll left
    // in it. Each poll refills it, since toys come and go while the shelf moves.
    std::vector<Ref<ToysShelves_Toy>> toys;
    child.WaitUntil([&] {
      toys = level->Toys();
      // Toys left of -0.5 are dropped too, so a toy at -0.6 is passed over even if it is on the
      // list. This leaves the test some time before the toy is carried out of view.
      std::erase_if(toys, [&](const auto& toy) {
        return toy->Position().x < -0.5f ||
               static_cast<bool>(level->GetTask(false, {toy->Iid()})) != isWanted;
      });
      return static_cast<bool>(FirstTouchable(toys));
    });
    return FirstTouchable(toys);
  }

  // The place is found by walking up from the toy's node, so ask for it while the toy still hangs
  // there, before it is pressed.
  static Ref<ToysShelves_ToyPoint> PlaceOf(Ref<ToysShelves_Toy> toy) {
    return toy->GetNode().GetComponentInParent<ToysShelves_ToyPoint>();
  }

  float ShelfSpeed() const { return level->_paralaxController->CurSpeed(); }
};

TEST_F(ToyShelves, TheShelfWaitsForANewcomersFirstToyAndStopsAfterTheLast) {
  Arrive();
  EXPECT_TRUE(TutorialController::instance->IsPlay());
  // An unlisted toy does not count as the first one: two seconds later the shelf is still at rest.
  child.Drag(Toy(false), level->_cart);
  child.WaitSeconds(2);
  EXPECT_EQ(ShelfSpeed(), 0);

  child.Drag(Toy(true), level->_cart);
  child.WaitSeconds(1.1f);
  EXPECT_EQ(ShelfSpeed(), 1);
  EXPECT_FALSE(TutorialController::instance->IsPlay());

  PlayToTheEnd(child);
  EXPECT_EQ(ShelfSpeed(), 0);
  EXPECT_EQ(Storage_Purchases::PurchasesCount(LEVEL_TYPE::Toys_Shelves), 1);

  // The second visit moves no toy at all. The hint was completed on the first, so the shelf is at
  // full speed once Arrive has waited.
  WaitForNextLevel(child);
  Arrive();
  EXPECT_EQ(ShelfSpeed(), 1);
}

TEST_F(ToyShelves, EveryListedToyIsDifferentAndWithinReach) {
  for (int visit = 0; visit < 8; ++visit) {
    Arrive();
    ASSERT_FALSE(level->Tasks().empty());
    for (const auto& task : level->Tasks()) {
      // Looking a task up by its own parameters gives back that same task only if no other has
      // equal ones. With two tasks for one toy, both lookups would give the same task and one
      // comparison would fail.
      EXPECT_EQ(level->GetTask(task->Params()), task);
      const float panelEdge = level->_panelTasks->GetComponent<ObjectSize>()->GetPosition(-1, 0).x;
      // Within reach means that the whole toy lies left of the task panel, give or take 0.01, and
      // can be touched without waiting for the shelf to move.
      EXPECT_TRUE(std::ranges::any_of(level->Toys(), [&](const auto& toy) {
        return toy->Iid() == task->Params()[0] && toy->GetRect().Max().x < panelEdge + 0.01f && CanTouch(toy);
      }));
    }
  }
}

using ToyShelvesOnScreens = OnScreens<ToyShelves>;

TEST_P(ToyShelvesOnScreens, TheRestingShelfIsFullUpToTheColumnAndTheRestComeFromBehindIt) {
  for (int visit = 0; visit < 4; ++visit) {
    // The shelf rests until a newcomer's first toy is in, and otherwise until the trolley is in.
    Enter(LEVEL_TYPE::Toys_Shelves);
    const float edge = CameraController::CameraSize().x / 2;
    const Rect stage = level->_stage->GetRect();
    const float panelEdge = level->_panelTasks->GetComponent<ObjectSize>()->GetPosition(-1, 0).x;
    EXPECT_LE(stage.Right(), panelEdge);
    // The outermost posts end flush with the screen, half the camera's width to either side of
    // zero, so no strip stays open beside them.
    EXPECT_NEAR(level->_posts.back()->Bounds().Right(), edge, 1e-3f);
    EXPECT_NEAR(level->_posts.front()->Bounds().Left(), -edge, 1e-3f);
    for (const auto& layer : level->_paralaxController->_layers) {
      std::vector<Rect> row;
      for (const auto& item : layer->Items()) {
        if (const auto place = item.As<ToysShelves_ToyPoint>()) row.push_back(place->_toy->GetRect());
      }
      // Layers that carry no toy places have nothing to measure. Those that do need at least two
      // toys, or there would be no gap to compare the end with.
      if (row.empty()) continue;
      ASSERT_GE(row.size(), 2u);
      std::ranges::sort(row, {}, &Rect::Left);
      EXPECT_GE(row.front().Left(), stage.Left());
      EXPECT_LE(row.back().Right(), stage.Right() + 1e-3f);
      // No end of the shelf is barer than the shelf between its toys.
      float narrowest = stage.width;
      // Starting from the stage width lets the first real gap replace it. Toys at 0 to 1, 1.3 to 2
      // and 2.2 to 3 have gaps of 0.3 and 0.2, so at most 0.2 may be bare at the right end.
      for (std::size_t i = 1; i < row.size(); ++i)
        narrowest = std::min(narrowest, row[i].Left() - row[i - 1].Right());
      EXPECT_LE(stage.Right() - row.back().Right(), narrowest + 1e-3f);
    }
    // The handlers hold a reference to this vector, so it has to outlive the level they listen to.
    // The wait for the next level comes before the end of the pass, where the vector is destroyed.
    std::vector<float> arrivals;
    for (const auto& layer : level->_paralaxController->_layers) {
      layer->OnLayer_ItemGeneration.Subscribe([&](Ref<ParalaxLayer>, Ref<ParalaxItem> item) {
        if (const auto place = item.As<ToysShelves_ToyPoint>())
          arrivals.push_back(place->_toy->GetRect().Left());
      });
    }
    PlayToTheEnd(child);
    ASSERT_FALSE(arrivals.empty());
    for (const float left : arrivals) EXPECT_GE(left, stage.Right() - 0.01f);
    WaitForNextLevel(child);
  }
}

// The width to height ratios run from 1.33 through 1.5 and 1.78 to 2.22.
INSTANTIATE_TEST_SUITE_P(FourThreeToTwentyNine, ToyShelvesOnScreens,
                         testing::Values(std::pair{1024, 768}, std::pair{1440, 960}, std::pair{1280, 720},
                                         std::pair{2400, 1080}));

TEST_P(ToyShelvesOnScreens, AToyCanBeTakenWhereItShowsAndNotBehindAColumn) {
  ArriveAgain();
  const Rect stage = level->_stage->GetRect();
  const Camera& camera = *CameraController::instance->_cameraMain;
  for (const float border : {stage.Right(), stage.Left()}) {
    Ref<ToysShelves_Toy> toy;
    child.WaitUntil(
        [&] {
          const auto toys = level->Toys();
          const auto across = std::ranges::find_if(toys, [&](const auto& one) {
            const Rect rect = one->GetRect();
            // The toy must reach 0.1 past the border on both sides, so that the two presses, 0.05
            // to either side, both fall inside its rectangle.
            return one->_touchObject->IsTouchable() && rect.Left() < border - 0.1f &&
                   rect.Right() > border + 0.1f;
          });
          toy = across == toys.end() ? nullptr : *across;
          return static_cast<bool>(toy);
        },
        20);
    ASSERT_TRUE(toy);
    const float y = toy->GetRect().Center().y;
    // Behind the column first: the toy is still where it was found.
    const float outwards = border == stage.Right() ? 0.05f : -0.05f;
    // At the right border this presses at +0.05 and then -0.05, at the left border the other way
    // round. The first press should miss the toy and the second should hold it.
    for (const float beside : {outwards, -outwards}) {
      const bool isOnTheStage = stage.Contains({border + beside, y});
      child.PressPixel(camera.WorldToScreen({border + beside, y}));
      EXPECT_EQ(toy->_touchObject->IsHeld(), isOnTheStage) << border + beside;
      child.Release();
      // A toy that was held needs time to get back before it can be touched again. The reference
      // may also turn empty if the toy goes away with the shelf, which ends the wait as well.
      child.WaitUntil([&] { return toy->_touchObject->IsTouchable() || !toy; }, 5);
    }
  }
}

TEST_F(ToyShelves, AnUnlistedToyReturnsToItsMovingPlace) {
  ArriveAgain();
  const auto toy = Toy(false);
  const auto place = PlaceOf(toy);
  // The position is kept relative to the place, because the place itself travels on with the shelf
  // while the toy is away.
  const Vec3 onPlace = toy->GetNode().LocalPosition();
  child.Press(toy);
  child.MoveTo(level->_cart);
  child.WaitSeconds(0.3f);
  EXPECT_FLOAT_EQ(level->_cart->_selectTransform->LocalScale().x, 1.1f);

  child.Release();
  child.WaitUntil([&] { return place->_toy == toy; });
  EXPECT_EQ(toy->GetNode().LocalPosition(), onPlace);
  EXPECT_FLOAT_EQ(level->_cart->_selectTransform->LocalScale().x, 1);
  EXPECT_EQ(heard.Count(ASound::Common_ItemWrong), 1);
  EXPECT_EQ(level->GetTasksCount(true), 0);
  EXPECT_THAT(level->_cart->_container->AllItems(), testing::IsEmpty());
}

TEST_F(ToyShelves, APlaceOutOfViewWaitsForItsToyAndGoesForGoodIfThatIsBought) {
  ArriveAgain();
  // Leaves the toy held on return, and the caller decides where to drop it. The two extra seconds
  // show that the place stays hidden, and is not used again, for as long as its toy is missing.
  const auto holdUntilItsPlaceHasLeft = [&](Ref<ToysShelves_Toy> toy) {
    const auto place = PlaceOf(toy);
    child.Press(toy);
    child.WaitUntil([&] { return place->VisibleState() == ParalaxItem::VISIBLE_STATE::hide; });
    child.WaitSeconds(2);
    EXPECT_EQ(place->VisibleState(), ParalaxItem::VISIBLE_STATE::hide);
    return place;
  };

  const auto wanted = Toy(true);
  const auto emptied = holdUntilItsPlaceHasLeft(wanted);
  child.MoveTo(level->_cart);
  child.Release();
  // The reference turns empty when the place is destroyed, which is what buying its toy leads to.
  child.WaitUntil([&] { return !emptied; }, 2);
  EXPECT_TRUE(wanted->GetNode().IsWithin(level->_cart->GetNode()));

  const auto other = Toy(false);
  const auto reused = holdUntilItsPlaceHasLeft(other);
  child.Release();
  // This toy was not bought, so its place goes back into the queue with it. The toy cannot be
  // touched until the shelf brings the place into view again.
  child.WaitUntil([&] { return reused->VisibleState() == ParalaxItem::VISIBLE_STATE::not_show; }, 20);
  EXPECT_FALSE(other->_touchObject->IsTouchable());
  child.WaitUntil([&] { return CanTouch(other); }, 5);
}

}  // namespace
