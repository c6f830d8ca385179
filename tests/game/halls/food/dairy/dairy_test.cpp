/*
 * Plays the milk level through a simulated finger and checks what becomes of falling products. The
 * fixture enters the level, and its helpers narrow what may fall, stop the supply after one
 * product or drag the trolley to a given x. Results are read from three places: the sounds heard,
 * the width of the progress line and the stored purchases. A reference to a product turns false
 * once that product is destroyed, and several waits depend on this.
 */
#include "game/halls/food/dairy/dairy.h"

#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_position.h"
#include "game/framework/camera/camera_controller.h"
#include "game/halls/food/dairy/remains.h"
#include "tests/game/halls/food/in_trolley.h"
#include "tests/support/level_test.h"

namespace {

class Dairy : public LevelTest<FoodMilk_General> {
 protected:
  void SetUp() override { Enter(LEVEL_TYPE::Food_Milk); }

  // Works by thinning out the list of prefabs, so call it before the first product appears. A name
  // that matches nothing leaves the list empty.
  void DropOnly(const std::string& name) {
    std::erase_if(level->_productsController->_prefabsGood,
                  [&](const auto& prefab) { return prefab->GetNode().Name() != name; });
  }

  /// The first to fall is also the last.
  Ref<FoodMilk_Product> OneProduct() {
    child.WaitUntil([this] { return !level->_productsController->Products().empty(); });
    // Stopped as soon as the list is no longer empty, so the tests that follow one product are not
    // disturbed by a second.
    level->_productsController->Stop();
    return level->_productsController->Products().front();
  }

  void RunTo(float x) {
    // The target keeps the height of the trolley's own middle, so the drag is purely sideways.
    child.Drag(level->_character, {x, level->_character->_collider->_collider->Bounds().Center().y});
  }
  float CartX() const { return level->_character->Position().x; }
  float Fill() const { return level->_progress->_lineSR->Size().x; }
};

TEST_F(Dairy, AnyFingerSlidesTheTrolleyFromWhereItGrabbedItUpToTheAislesEndsOrTheViewsEdge) {
  constexpr int kFinger = 3;
  const auto moveTo = [this](float x) {
    Input::Move(kFinger, Target(x, -0.5f).Middle());
    child.WaitFrames(2);
  };
  Input::Press(kFinger, Target(-0.4f, -0.5f).Middle());
  child.WaitFrames(2);
  moveTo(0.1f);
  // The finger went from -0.4 to 0.1, and the trolley moved by the same 0.5 from the middle. Had
  // it jumped to the finger, it would stand at 0.1.
  EXPECT_NEAR(CartX(), 0.5f, 0.01f);
  moveTo(1.2f);
  // Keeping its distance of 0.4 from the finger would take the trolley to 1.6, so the aisle's end
  // at 1.1 holds it back.
  EXPECT_FLOAT_EQ(CartX(), 1.1f);
  // At the left end the walking animal's head would stand out of view before that end is reached.
  moveTo(-1.7f);
  EXPECT_GT(CartX(), -1.11f);
  EXPECT_LT(CartX(), -1.0f);
}

/// On a screen narrower than the aisle.
class DairyAtFourByThree : public Dairy {
 protected:
  void SetUp() override {
    // The screen is narrowed before the level is entered, so that the level starts out at this
    // size.
    Screen::Open(1024, 768);
    Dairy::SetUp();
  }
  void TearDown() override { Screen::Open(1280, 720); }
};

TEST_F(DairyAtFourByThree, TheTrolleyAndTheAnimalStopWhollyInViewAtTheEdges) {
  const Rect view = ViewAround(*CameraController::instance->TransformMain());
  const auto pictures = Target(level->_character).Handle()->GetPictures();
  for (const float side : {-1.0f, 1.0f}) {
    RunTo(side * view.width / 2);
    Rect drawn = pictures.front()->Bounds();
    // The union covers trolley and animal together, so whichever sticks out furthest has to touch
    // the view's edge.
    for (const auto& picture : pictures) drawn = drawn.Union(picture->Bounds());
    EXPECT_NEAR(side > 0 ? drawn.Right() : drawn.Left(), side * view.width / 2, 1e-3f);
    // Stopping short of 1.1 proves that the view's edge held the trolley and not the aisle's end.
    EXPECT_LT(std::abs(CartX()), 1.1f);
  }
}

TEST_F(Dairy, AMissedProductBreaksAndItsMessClearsAway) {
  const auto product = OneProduct();
  // Looked up while the product still exists, because the mess outlives it and is examined after
  // the product has gone.
  const auto remains = product->GetNode().GetComponentInChildren<FoodMilk_ProductBroken>();
  // Runs to the far side from the product, so that it cannot land in the trolley.
  RunTo(product->Position().x > 0 ? -0.9f : 0.9f);
  child.WaitUntil([&] { return !product; });
  EXPECT_EQ(heard.Count(ASound::FMilk_ItemFell), 1);
  EXPECT_TRUE(remains->IsActiveAndEnabled());
  EXPECT_THAT(level->_productsController->Products(), testing::IsEmpty());

  child.WaitUntil([&] { return !remains; }, 6);
  EXPECT_EQ(Fill(), 0);
}

TEST_F(Dairy, FliesComeToAMessOnlyWhenItsDrawIsAboveAQuarter) {
  level->_productsController->Stop();
  for (const int draw : {0, 25, 26, 73, 74, 99}) {
    // Searches for a seed whose first number from 0 to 99 is the wanted draw. This relies on Init
    // drawing that number first.
    std::uint64_t seed = 0;
    while (RandomStream(seed).Range(0, 100) != draw) ++seed;
    const auto product =
        Instantiate(level->_productsController->_prefabsGood.front(), {.parent = &level->GetNode()});
    const auto remains = product->GetNode().GetComponentInChildren<FoodMilk_ProductBroken>();
    const auto flies = remains->GetNode().Find("flies");
    // Seeded right before Init, since any other draw in between would use up the number that was
    // searched for.
    Random::Seed(seed);
    remains->Init(product->GetNode());
    // Flies that come are moved out of the remains to sit beside the product under its parent. The
    // draws 25 and 26 lie on either side of the limit: 25 brings none, 26 does.
    EXPECT_EQ(flies->Parent() == product->GetNode().Parent(), draw > 25) << draw;
  }
}

TEST_F(Dairy, ABootBouncesOutOfTheTrolleyAndCountsForNothing) {
  DropOnly("boot");
  const auto boot = OneProduct();
  RunTo(boot->Position().x);
  child.WaitUntil([&] { return !boot; });
  // The hit is the sole sound of the three, so the boot was neither collected nor counted as
  // fallen.
  EXPECT_EQ(heard.Count(ASound::FMilk_ItemHit), 1);
  EXPECT_EQ(heard.Count(ASound::FMilk_ItemCollect) + heard.Count(ASound::FMilk_ItemFell), 0);
  EXPECT_THAT(level->_character->AllItems(), testing::IsEmpty());
  EXPECT_EQ(Fill(), 0);
}

TEST_F(Dairy, NothingMoreFallsWhileTheAirIsFull) {
  level->_productsController->_maxCount = 1;
  std::size_t most = 0;
  child.WaitUntil([&] {
    // Sampled at every check of the wait. Two falls are awaited so that a replacement has come
    // down after the first product left the air.
    most = std::max(most, level->_productsController->Products().size());
    return heard.Count(ASound::FMilk_ItemFell) >= 2;
  });
  EXPECT_EQ(most, 1u);
}

TEST_F(Dairy, FifteenCatchesAreBoughtAndAllRideInTheTrolleyEvenIfAlike) {
  DropOnly("cheese");
  PlayToTheEnd(child);
  EXPECT_EQ(heard.Count(ASound::FMilk_ItemCollect), 15);
  ASSERT_EQ(Storage_Purchases::Purchases().size(), 1u);
  // With nothing but cheese falling, all 15 catches share one sprite, so a trolley that showed
  // equal goods once would give 1 here.
  EXPECT_EQ(std::ranges::count(SpritesInTrolley(0), Sprite::Load("halls/food/dairy/goods#cheese")), 15);
}

}  // namespace
