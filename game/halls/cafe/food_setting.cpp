/*
 * Returns one entry of a dish's description; an index outside the list gives the empty
 * alternative, std::monostate.
 */
#include "game/halls/cafe/food_setting.h"

KafeMap_FoodParam KafeMap_FoodSetting_Coctail::getParam(int i) const {
  if (i < 0 || i >= static_cast<int>(_colors.size())) return {};
  return _colors[i];
}

KafeMap_FoodParam KafeMap_FoodSetting_Icecream::getParam(int i) const {
  if (i < 0 || i >= static_cast<int>(_icecreams.size())) return {};
  return _icecreams[i];
}
