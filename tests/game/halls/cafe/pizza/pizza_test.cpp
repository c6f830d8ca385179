/*
 * Plays the pizza level with a simulated child and checks the dough, the stuffings, the hint and
 * the handing over to the cafe map. The helpers follow the stages: RollOut finishes the tray by
 * repeated calls of Roll and waits for the plate, and Put needs that done first, since it taps
 * entries of the plate's panel. The tests then read the state of the level's objects and count the
 * sounds heard.
 */
#include "engine/render/sprite_renderer.h"
#include "game/framework/buttons/button.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/cafe/foods_controller.h"
#include "game/halls/cafe/pizza/pizza_game.h"
#include "tests/support/level_test.h"

namespace {

using enum PIZZA_STUFFING;

class Pizza : public LevelTest<KafePizza_General> {
 protected:
  void SetUp() override { Enter(LEVEL_TYPE::Kafe_Pizza, LEVEL_TYPE::Map_Kafe); }

  Ref<KafePizza_StageTray> Tray() const { return level->_stages.at(0).As<KafePizza_StageTray>(); }
  Ref<KafePizza_StagePlate> Plate() const { return level->_stages.at(1).As<KafePizza_StagePlate>(); }
  Ref<KafePizza_Pizza> ThePizza() const { return Plate()->_pizza; }
  Ref<ButtonGeneral> Next() const { return level->_buttonsController->GetButton(BUTTONS_TYPE::Next); }

  /// Drags the pin to and fro between two places on the tray, at a brisk pace.
  void Roll(float fromX, float toX, int strokes) {
    const auto pin = Tray()->_rolling;
    // Roll may be called again right after a release, when the pin is not touchable yet and a
    // press would miss it.
    child.WaitUntil([&] { return CanTouch(pin); });
    const float y = pin->Position().y;
    child.Press(pin);
    for (int i = 0; i < strokes; ++i) {
      child.MoveTo(Vec2{fromX, y}, 3);
      child.MoveTo(Vec2{toX, y}, 3);
    }
    child.Release();
  }

  void RollOut() {
    const float x = Tray()->_dough->Position().x;
    while (!Tray()->_dough->CheckComplete()) Roll(x - 0.35f, x + 0.35f, 4);
    // Being on the plate stage does not yet mean that the panel can be used, so the wait also asks
    // for a touchable cheese entry.
    child.WaitUntil([&] { return level->CurStage() == Plate() && CanTouch(Entry(CHEESE)); });
  }

  // Finds an entry by the stuffing in its params; the reference is empty when the panel has none
  // of that kind.
  Ref<KafePizza_ScrollItem_Part> Entry(PIZZA_STUFFING kind) const {
    for (const auto& entry : Plate()->_panel->GetItems<KafePizza_ScrollItem_Part>()) {
      if (entry->Params().As<PIZZA_STUFFING>() == kind) return entry;
    }
    return {};
  }

  /// Scrolls to the entry, taps it and waits until its pieces have landed.
  void Put(PIZZA_STUFFING kind) {
    const auto entry = Entry(kind);
    for (const std::string_view arrow : {"down", "up"}) {
      // Up to five taps on the down arrow, then up to five on the up arrow, as the entry may lie
      // on either side of the visible part. Both loops end once it can be touched, so an entry
      // already in view is tapped without scrolling.
      for (int tries = 0; !CanTouch(entry) && tries < 5; ++tries) {
        child.Tap(Plate()->_panel->GetNode().Find(arrow));
        child.WaitSeconds(0.5f);
      }
    }
    child.Tap(entry);
    child.WaitSeconds(1);
  }

  // Parts that are not shown are left out, so the size of the result is the number of pieces of
  // that kind now on the pizza.
  std::vector<Ref<KafePizza_PizzaPart>> OnThePizza(PIZZA_STUFFING kind) const {
    std::vector<Ref<KafePizza_PizzaPart>> parts;
    for (const auto& part : ThePizza()->_stuffing->Parts()) {
      if (part->_stuffing == kind && part->IsShow()) parts.push_back(part);
    }
    return parts;
  }

  bool NextIsOut() const { return Next()->GetNode().IsActiveInHierarchy() && CanTouch(Next()); }
};

TEST_F(Pizza, ThePinRollsOnlyOverTheDoughAndTheTrayGoesOnlyWhenTheDoughIsFlatAndThePinHome) {
  const auto dough = Tray()->_dough;
  // This stroke runs beside the dough, from x 0.55 to 0.8, so it must not flatten anything.
  Roll(0.55f, 0.8f, 3);
  EXPECT_EQ(dough->T(), 0);

  // A single double stroke over the dough starts it without finishing it, which leaves T between 0
  // and 1. The pin then becomes touchable again, yet the tray must stay.
  Roll(dough->Position().x - 0.3f, dough->Position().x + 0.3f, 1);
  EXPECT_GT(dough->T(), 0);
  EXPECT_LT(dough->T(), 1);
  child.WaitUntil([&] { return CanTouch(Tray()->_rolling); });
  EXPECT_EQ(level->CurStage(), Tray());
  EXPECT_GT(dough->_scale->LocalScale().x, 0.35f);

  RollOut();
  EXPECT_EQ(dough->_scale->LocalScale(), Vec2(1, 1));
}

TEST_F(Pizza, OneKindIsNoPizzaButTheSecondBringsNext) {
  RollOut();
  Put(HAM);
  // A second helping of ham makes the put sound again, hence the count of 2, but adds no second
  // kind.
  Put(HAM);
  EXPECT_FALSE(NextIsOut());
  EXPECT_EQ(heard.Count(ASound::KPizza_ItemPut), 2);
  Put(OLIVE);
  child.WaitSeconds(1);
  EXPECT_TRUE(NextIsOut());
  EXPECT_EQ(ThePizza()->_stuffing->Stuffing(), (std::vector<PIZZA_STUFFING>{HAM, OLIVE}));
}

TEST_F(Pizza, AHelpingIsSixPiecesOrThreeRedPepperRingsAndAKindThatIsAllOnDropsAgainInFront) {
  RollOut();
  Put(PEPPER_RED);
  EXPECT_EQ(OnThePizza(PEPPER_RED).size(), 3u);
  Put(CHEESE);
  EXPECT_EQ(OnThePizza(CHEESE).size(), 6u);
  Put(TOMATOES);

  // All the cheese is on by now, so the number stays at six and only the order changes: every
  // cheese piece gets a higher _zOrder than the frontmost tomato, and a smaller z, which is
  // nearer.
  Put(CHEESE);
  child.WaitSeconds(1);
  const auto front = [](const auto& parts) {
    return std::ranges::max(parts, {}, [](const auto& part) { return part->_zOrder; })->_zOrder;
  };
  EXPECT_EQ(OnThePizza(CHEESE).size(), 6u);
  for (const auto& cheese : OnThePizza(CHEESE)) {
    EXPECT_GT(cheese->_zOrder, front(OnThePizza(TOMATOES)));
    EXPECT_LT(cheese->Position().z, OnThePizza(TOMATOES).front()->Position().z);
  }
}

TEST_F(Pizza, AStuffingHintThatCameAfterTheChildHadChosenGoesWithThePanel) {
  static constexpr std::string_view kHint = "KafePizza_Stuffing";
  RollOut();
  // Both taps land while the panel is still coming out: the hint starts only after them.
  child.Tap(Entry(CHEESE));
  child.Tap(Entry(HAM));
  ASSERT_NE(TutorialController::instance->SettingName(), kHint);
  child.WaitUntil([] { return TutorialController::instance->SettingName() == kHint; });

  // The hint is running when Next comes out, so the tap on Next has to end it.
  child.WaitUntil([&] { return NextIsOut(); });
  child.Tap(Next());
  child.WaitSeconds(1);
  EXPECT_FALSE(TutorialController::instance->IsPlay());
}

TEST_F(Pizza, ThePizzaIsBakedInTheOvenAndGoesToTheCafe) {
  PlayToTheEnd(child);
  const auto* setting = KafeMap_FoodsController::Setting();
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->GetFoodType(), KAFE_FOOD::PIZZA);
  EXPECT_EQ(ThePizza()->_completeSR->color.a, 1);
  EXPECT_TRUE(level->_stages.at(2)->GetNode().IsActive());
}

TEST_F(Pizza, BackBeforeTheOvenHandsNothingOver) {
  RollOut();
  // One kind is on, so Back leaves a pizza that is begun but not baked.
  Put(HAM);
  child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back));
  WaitForNextLevel(child);
  EXPECT_EQ(KafeMap_FoodsController::Setting(), nullptr);
}

}  // namespace
