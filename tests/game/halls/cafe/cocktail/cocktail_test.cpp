/*
 * Plays the cocktail level with a scripted child and checks the glass, the button states, the
 * sounds and the dish left for the cafe. Every test enters from the cafe map, so going on or going
 * back both end in a level change. Presses go through the real buttons, and the outcome is read
 * from the static setting in KafeMap_FoodsController.
 */
#include "game/halls/cafe/cocktail/cocktail.h"

#include "game/framework/celebration/celebration.h"
#include "game/halls/cafe/foods_controller.h"
#include "tests/support/level_test.h"

namespace {

class Cocktail : public LevelTest<KafeCoctail_General> {
 protected:
  void SetUp() override { Enter(LEVEL_TYPE::Kafe_Coctail, LEVEL_TYPE::Map_Kafe); }

  Ref<KafeCoctail_AutomatButton> Button(int i) const { return level->_automat->_buttons.at(i); }
  Ref<KafeCoctail_Cup> Cup() const { return level->_automat->_cup; }
  bool AnyTouchable() const {
    return std::ranges::any_of(level->_automat->_buttons,
                               [](const auto& button) { return CanTouch(button); });
  }
  bool AnyWobbles() const {
    return std::ranges::any_of(level->_automat->_buttons,
                               [](const auto& button) { return button->_jelly->IsPlay(); });
  }

  /// Presses the button and waits until the layer is in and the machine is ready again, or full.
  void Pour(int i) {
    child.WaitUntil([&] { return CanTouch(Button(i)); });
    const float before = Cup()->T();
    child.Tap(Button(i));
    // The level must have moved first, or the wait could end on buttons that are still touchable
    // right after the tap. The last layer leaves no button touchable, so a level of exactly 1 ends
    // that wait instead.
    child.WaitUntil([&] { return Cup()->T() != before && (AnyTouchable() || Cup()->T() == 1); });
  }

  static std::vector<Color> HandedOver() {
    std::vector<Color> colors;
    const auto* setting = KafeMap_FoodsController::Setting();
    if (!setting) return colors;
    EXPECT_EQ(setting->GetFoodType(), KAFE_FOOD::COCTAIL);
    // GetParam gives something other than a Color past the last entry, which ends the loop without
    // a count.
    for (int i = 0; std::holds_alternative<Color>(setting->GetParam(i)); ++i) {
      colors.push_back(std::get<Color>(setting->GetParam(i)));
    }
    return colors;
  }
};

TEST_F(Cocktail, EachPressPoursOneLayerAndTheFullGlassGoesToTheCafeInTheOrderPoured) {
  // Colour 3 comes three times, twice in a row, so merged or reordered layers would show up in the
  // final comparison.
  const std::vector<int> presses{3, 3, 0, 5, 3};
  ASSERT_EQ(Cup()->LiquidsCount(), std::ssize(presses));
  std::vector<Color> poured;
  for (const int i : presses) {
    EXPECT_THAT(HandedOver(), testing::IsEmpty());
    Pour(i);
    poured.push_back(Button(i)->_color);
  }
  EXPECT_EQ(Cup()->T(), 1);
  child.WaitUntil([&] { return Common_Complete::instanse->IsPlaying(); }, 2);
  EXPECT_FALSE(AnyTouchable());
  EXPECT_EQ(HandedOver(), poured);
  EXPECT_EQ(heard.Count(ASound::KCoctail_Pour), 5);
  WaitForNextLevel(child);
}

TEST_F(Cocktail, TheButtonsAreDeafFromAPressUntilTheLayerIsIn) {
  child.Tap(Button(0));
  child.WaitSeconds(1);
  EXPECT_FALSE(AnyTouchable());
  child.Tap(Button(1));
  child.WaitUntil([&] { return AnyTouchable(); });
  EXPECT_EQ(Cup()->Colors().size(), 1u);
  EXPECT_EQ(heard.Count(ASound::KCoctail_BtnPressin), 1);
  // One layer of five is 1 / 5 = 0.2, so the second tap added nothing.
  EXPECT_FLOAT_EQ(Cup()->T(), 0.2f);
}

TEST_F(Cocktail, AButtonWobblesFourSecondsAfterAPourButNeverWhileOnePours) {
  // A wobble may already be running on entry; it has to end before the press.
  child.WaitUntil([&] { return !AnyWobbles(); });
  child.Tap(Button(2));
  child.WaitUntil([&] { return AnyTouchable(); });
  EXPECT_FALSE(AnyWobbles());
  // The four seconds are counted from the end of the button's own animation, not from the tap.
  child.WaitUntil([&] {
    return Button(2)->_objectAnimation->AnimationState() == ObjectAnimation::ANIMATION_STATE::stop;
  });
  child.WaitSeconds(3.9f);
  EXPECT_FALSE(AnyWobbles());
  // With the 3.9 seconds already waited, the wobble has to start between 3.9 and about 4.1
  // seconds.
  child.WaitUntil([&] { return AnyWobbles(); }, 0.2f);
}

TEST_F(Cocktail, BackBeforeTheGlassIsFullHandsNothingOver) {
  Pour(1);
  child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back));
  WaitForNextLevel(child);
  EXPECT_EQ(KafeMap_FoodsController::Setting(), nullptr);
}

}  // namespace
