/*
 * Checks the dish descriptions that the food levels leave for the cafe: each reports its kind and
 * gives its entries by index through a variant. The controller keeps one setting at a time in
 * static state, which outlives a test.
 */
#include "game/halls/cafe/food_setting.h"

#include <gtest/gtest.h>

#include "game/halls/cafe/foods_controller.h"

namespace {

TEST(CafeFoodSetting, EachKindSaysWhatItIsAndHandsOutItsEntries) {
  std::vector<Color> colors{Color::Hex(0xff6f66), Color::Hex(0xffd45e)};
  const KafeMap_FoodSetting_Coctail coctail(colors);
  // Changing the source vector afterwards shows that the setting holds its own copy of the
  // colours.
  colors[0] = Color::Hex(0x000000);
  EXPECT_EQ(coctail.GetFoodType(), KAFE_FOOD::COCTAIL);
  EXPECT_EQ(std::get<Color>(coctail.GetParam(0)), Color::Hex(0xff6f66));
  EXPECT_EQ(std::get<Color>(coctail.GetParam(1)), Color::Hex(0xffd45e));
  // An index past the end gives monostate, so a reader can loop until the type changes.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(coctail.GetParam(2)));

  const KafeMap_FoodSetting_Icecream icecream({{0, 1, 2, 3}, {3, 2, 1, 0}});
  EXPECT_EQ(icecream.GetFoodType(), KAFE_FOOD::ICECREAM);
  EXPECT_EQ(std::get<std::vector<int>>(icecream.GetParam(1)), (std::vector<int>{3, 2, 1, 0}));

  const KafeMap_FoodSetting_Pizza pizza;
  EXPECT_EQ(pizza.GetFoodType(), KAFE_FOOD::PIZZA);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(pizza.GetParam(0)));
}

TEST(CafeFoodSetting, ANewDishReplacesOneThatWasNeverServed) {
  KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Pizza>());
  KafeMap_FoodsController::SetSetting(
      std::make_unique<KafeMap_FoodSetting_Icecream>(std::vector<std::vector<int>>{{0, 0, 0, 0}}));
  ASSERT_NE(KafeMap_FoodsController::Setting(), nullptr);
  EXPECT_EQ(KafeMap_FoodsController::Setting()->GetFoodType(), KAFE_FOOD::ICECREAM);
  // Clears the static setting so that a later test in the same process does not find this dish.
  KafeMap_FoodsController::SetSetting(nullptr);
}

}  // namespace
