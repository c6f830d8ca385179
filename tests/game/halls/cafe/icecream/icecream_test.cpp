/*
 * Plays the ice cream level by picking variants from a scrolling list, and checks the ice cream
 * being built, the task pictures, the sounds and the dish handed to the cafe. One ice cream takes
 * four picks, in the order cone, ice cream, powder, topping, and three of them finish the level.
 * Most tests go through Make and Pick, which wait for the list between steps; the test of the
 * parts calls Show on the ice cream directly to watch its callback.
 */
#include "engine/render/sprite_renderer.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/celebration/celebration.h"
#include "game/halls/cafe/foods_controller.h"
#include "game/halls/cafe/icecream/icecream_game.h"
#include "tests/support/level_test.h"

namespace {

using enum ICECREAM_PARTS;

class Icecream : public LevelTest<KafeIcecream_General> {
 protected:
  void SetUp() override { Enter(LEVEL_TYPE::Kafe_Icecream, LEVEL_TYPE::Map_Kafe); }

  std::vector<Ref<KafeIcecream_ScrollItem_Part>> Offered() const {
    return level->_panelParts->GetItems<KafeIcecream_ScrollItem_Part>();
  }
  // The list offers variants of a single step at a time, so its first entry tells the step for
  // all. The list must not be empty.
  ICECREAM_PARTS Step() const { return Offered().front()->Params().As<ICECREAM_PARTS>(); }
  bool CanPick() const {
    return std::ranges::any_of(Offered(), [](const auto& entry) { return CanTouch(entry); });
  }
  // The step has to be one the ice cream has a part for, since the search result is dereferenced
  // unchecked.
  Ref<KafeIcecream_IcecreamPart> Part(ICECREAM_PARTS step) const {
    return *std::ranges::find(level->_icecream->_parts, step,
                              [](const auto& part) { return part->_partType; });
  }

  /// Scrolls the list with its arrows until the variant is in view, and taps it.
  void Pick(int variant) {
    child.WaitUntil([&] { return CanPick(); });
    const auto entry = Offered().at(variant);
    // Goes down at most five times and then up at most five times, so an entry is found on either
    // side of the starting position. An entry already in view skips both loops.
    for (const std::string_view arrow : {"down", "up"}) {
      for (int tries = 0; !CanTouch(entry) && tries < 5; ++tries) {
        child.Tap(level->_panelParts->GetNode().Find(arrow));
        child.WaitSeconds(0.5f);
      }
    }
    child.Tap(entry);
  }

  /// One pick for each step, each once the list is ready.
  void Make(const std::vector<int>& variants) {
    for (const int variant : variants) {
      Pick(variant);
      // Waits for the list to stop taking taps; otherwise the next Pick could find the old list
      // still ready and tap a variant of the step just done.
      child.WaitUntil([&] { return !CanPick(); });
    }
  }

  static std::vector<std::vector<int>> HandedOver() {
    std::vector<std::vector<int>> icecreams;
    const auto* setting = KafeMap_FoodsController::Setting();
    if (!setting) return icecreams;
    EXPECT_EQ(setting->GetFoodType(), KAFE_FOOD::ICECREAM);
    for (int i = 0; std::holds_alternative<std::vector<int>>(setting->GetParam(i)); ++i) {
      icecreams.push_back(std::get<std::vector<int>>(setting->GetParam(i)));
    }
    return icecreams;
  }
};

TEST_F(Icecream, ThreeIcecreamsOfOnePickAStepGoToTheCafeInTheOrderMadeAndTickTheTasksInTurn) {
  // Each row is one ice cream: variant 3 of the cone, 0 of the ice cream, 1 of the powder and 5 of
  // the topping for the first. The rows differ, so a swapped order would be noticed.
  const std::vector<std::vector<int>> made{{3, 0, 1, 5}, {0, 3, 3, 0}, {1, 1, 0, 3}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(HandedOver(), testing::IsEmpty());
    Make(made[i]);
    child.WaitUntil([&] { return level->Tasks()[i]->IsTaskComplete(); });
    // Tasks are ticked from the first on, one for each finished ice cream, so the later ones must
    // still be open.
    for (int later = i + 1; later < 3; ++later) EXPECT_FALSE(level->Tasks()[later]->IsTaskComplete());
  }
  child.WaitUntil([&] { return Common_Complete::instanse->IsPlaying(); });
  EXPECT_EQ(HandedOver(), made);
  WaitForNextLevel(child);
}

TEST_F(Icecream, ATapWhileAListComesInOrWhileAStepShowsPicksNothing) {
  // A tap while the panel slides in, and two taps in quick turn once it is in place, make one cone.
  const auto first = Offered().at(0);
  // Waits until the entry's centre is 0.1 inside the left edge of a view centred on 0, so the tap
  // lands on screen while the panel is still moving.
  child.WaitUntil([&] { return first->Position().x > 0.1f - CameraController::CameraSize().x / 2; });
  ASSERT_EQ(level->_panelParts->_objectAnimation->AnimationState(), ObjectAnimation::ANIMATION_STATE::play);
  EXPECT_FALSE(CanPick());
  child.Tap(Vec2(first->Position()));
  Pick(1);
  child.Tap(Offered().at(2));
  child.WaitUntil([&] { return Step() == ICECREAM; });
  // The sprite of variant 1 shows that neither the early tap on entry 0 nor the quick second tap
  // on entry 2 was taken.
  EXPECT_EQ(Part(CONE)->_items[0].As<KafeIcecream_IcecreamPartItem_Cone>()->_spriteRenderer->sprite,
            Part(CONE)->_items[0].As<KafeIcecream_IcecreamPartItem_Cone>()->_sprites.at(1));

  // The next one pops in untouchable, with its sound.
  EXPECT_EQ(heard.Count(ASound::KIcecream_PanelitemsChange), 1);
  EXPECT_FALSE(CanPick());
  child.Tap(Vec2(Offered().at(0)->Position()));
  child.WaitUntil([&] { return CanPick(); });
  // A scoop would have sounded by now if the tap on the untouchable entry had counted.
  EXPECT_EQ(heard.Count(ASound::KIcecream_BubbleShow), 0);

  // The cone is already made, so three picks complete the first ice cream, which is handed over as
  // 1, 2, 0, 4.
  Make({2, 0, 4});
  Make({0, 0, 0, 0});
  Make({0, 0, 0, 0});
  child.WaitUntil([&] { return Common_Complete::instanse->IsPlaying(); });
  const auto handed = HandedOver();
  ASSERT_EQ(handed.size(), 3u);
  EXPECT_EQ(handed[0], (std::vector<int>{1, 2, 0, 4}));
  // Two scoops for each of three ice creams.
  EXPECT_EQ(heard.Count(ASound::KIcecream_BubbleShow), 6);
}

// A task's picture is an ice cream drawn at random: any ice cream ticks it, and the picture stays.
TEST_F(Icecream, AnotherIcecreamTicksATaskAndLeavesItsPicture) {
  const auto task = level->Tasks()[0].As<KafeIcecream_ScrollItem_Task>();
  const auto pictures = [&] {
    return std::vector{task->_coneSR->sprite, task->_icecream1SR->sprite, task->_icecream2SR->sprite,
                       task->_powderSR->sprite};
  };
  // Gives the index of the first active topping node, or the number of nodes if none is active.
  const auto topping = [&] {
    return std::ranges::find_if(task->_topGs, &Node::IsActive) - task->_topGs.begin();
  };
  // Picks a variant that differs from the drawn one: 1 if variant 0 is shown, otherwise 0.
  const auto notShown = [](const std::vector<Sprite>& variants, const Sprite& shown) {
    return variants.at(0) == shown ? 1 : 0;
  };
  const auto drawn = pictures();
  const auto drawnTopping = topping();
  Make({notShown(task->_coneSs, drawn[0]), notShown(task->_icecream1Ss, drawn[1]),
        notShown(task->_powderSs, drawn[3]), drawnTopping == 0 ? 1 : 0});
  child.WaitUntil([&] { return task->IsTaskComplete(); });
  EXPECT_EQ(pictures(), drawn);
  EXPECT_EQ(topping(), drawnTopping);
}

TEST_F(Icecream, AToppingShowsAloneWithItsOwnSoundAndAStepReportsOnceWhenAllOfItHasLanded) {
  int reports = 0;
  level->_icecream->Show(ICECREAM, 2, [&] { ++reports; });
  child.WaitUntil([&] { return reports > 0; });
  // The scoops land separately, so the extra second would reveal a second report from the same
  // step.
  child.WaitSeconds(1);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(heard.Count(ASound::KIcecream_BubbleShow), 2);
  for (const auto& scoop : Part(ICECREAM)->_items) EXPECT_TRUE(scoop->CheckShow());

  level->_icecream->Show(TOP, 3, [&] { ++reports; });
  child.WaitUntil([&] { return reports > 1; });
  for (const auto& top : Part(TOP)->_items) {
    // The topping part holds an item for each variant, and just the one whose _pid was asked for
    // may be active.
    EXPECT_EQ(top->GetNode().IsActive(), top.As<KafeIcecream_IcecreamPartItem_Top>()->_pid == 3);
  }
  EXPECT_EQ(heard.Count(ASound::KIcecream_Top1Show), 1);
  EXPECT_EQ(heard.Count(ASound::KIcecream_Top2Show), 0);

  // Neither a step of NONE nor the Reset after it calls back, so the count stays at 2 while the
  // scoops disappear.
  level->_icecream->Show(NONE, 0, [&] { ++reports; });
  level->_icecream->Reset();
  child.WaitSeconds(1);
  EXPECT_EQ(reports, 2);
  for (const auto& scoop : Part(ICECREAM)->_items) EXPECT_FALSE(scoop->CheckShow());
}

TEST_F(Icecream, EveryToppingOnOfferHasItsPicture) {
  const auto prefab = level->_panelParts->GetItemPrefab<KafeIcecream_ScrollItem_Part>();
  for (const ICECREAM_PARTS step : {CONE, ICECREAM, POWDER, TOP}) EXPECT_GE(prefab->GetPartsCount(step), 4);
  // A variant in the list without an item of the same _pid would leave the ice cream with no
  // visible topping once picked.
  for (int pid = 0; pid < prefab->GetPartsCount(TOP); ++pid) {
    EXPECT_TRUE(std::ranges::any_of(Part(TOP)->_items, [&](const auto& top) {
      // The template keyword is required because top has a dependent type inside a generic lambda.
      return top.template As<KafeIcecream_IcecreamPartItem_Top>()->_pid == pid;
    })) << pid;
  }
}

TEST_F(Icecream, BackHalfwayHandsNothingOver) {
  // This finishes one ice cream of three; the dish is handed over after the third, so leaving now
  // must leave no setting.
  Make({0, 1, 2, 3});
  child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back));
  WaitForNextLevel(child);
  EXPECT_EQ(KafeMap_FoodsController::Setting(), nullptr);
}

}  // namespace
