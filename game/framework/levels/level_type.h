#pragma once

#include "engine/core/named_enum.h"

// clang-format off
/// Every level: the maps, the checkout, then the departments with a ten for each hall.
NAMED_ENUM(LEVEL_TYPE,
  EXIT = 0, Preloader = 1, Menu = 10,
  Map = 20, Map_Food, Map_Cloth, Map_Toys, Map_Kafe, Map_Attractions,
  Cash = 30,
  Food_Fruits = 40, Food_Candyes, Food_Milk, Food_Fishes, Food_Cakes, Food_Meat, Food_Breads,
  Cloth_Dressing = 50, Cloth_Accesory, Cloth_Shooes,
  Toys_Shelves = 60, Toys_Find, Toys_Factory, Toys_Warehouse,
  Kafe_Coctail = 70, Kafe_Pizza, Kafe_Icecream,
  Attractions_Toys = 80, Attractions_Beach, Attractions_Dance, Attractions_Circle, Attractions_Roller,
  RANDOM = 1000, NONE = 2000);
// clang-format on

constexpr bool IsHallMap(LEVEL_TYPE level) { return level > LEVEL_TYPE::Map && level < LEVEL_TYPE::Cash; }
