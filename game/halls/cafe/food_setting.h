#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/scene/world.h"

/// The kinds of dish that the café serves.
NAMED_ENUM(KAFE_FOOD, NONE = 0, COCTAIL = 10, PIZZA = 11, ICECREAM = 12);

/// One entry of a dish's description: a layer's colour, an ice cream's four picture indexes, or nothing.
using KafeMap_FoodParam = std::variant<std::monostate, Color, std::vector<int>>;

/// What the child made in a café game, handed to the café map, where the guests eat or drink it.
class KafeMap_FoodSetting {
 public:
  virtual ~KafeMap_FoodSetting() = default;

  KafeMap_FoodParam GetParam(int i) const { return getParam(i); }
  KAFE_FOOD GetFoodType() const { return getFoodType(); }

 private:
  virtual KafeMap_FoodParam getParam(int /*i*/) const { return {}; }
  virtual KAFE_FOOD getFoodType() const { return KAFE_FOOD::NONE; }
};

/// A cocktail's layers, the bottom one first, in the order they were poured.
class KafeMap_FoodSetting_Coctail : public KafeMap_FoodSetting {
 public:
  explicit KafeMap_FoodSetting_Coctail(std::vector<Color> colors) : _colors(std::move(colors)) {}

  std::vector<Color> _colors;

 private:
  KafeMap_FoodParam getParam(int i) const override;
  KAFE_FOOD getFoodType() const override { return KAFE_FOOD::COCTAIL; }
};

/// The ice creams in the order they were finished, each as [cone, ice cream, powder, top]: places in the
/// lists of looks that the game and the café's tray share.
class KafeMap_FoodSetting_Icecream : public KafeMap_FoodSetting {
 public:
  explicit KafeMap_FoodSetting_Icecream(std::vector<std::vector<int>> icecreams)
      : _icecreams(std::move(icecreams)) {}

  std::vector<std::vector<int>> _icecreams;

 private:
  KafeMap_FoodParam getParam(int i) const override;
  KAFE_FOOD getFoodType() const override { return KAFE_FOOD::ICECREAM; }
};

/// A pizza carries nothing: the café gives it a look of its own.
class KafeMap_FoodSetting_Pizza : public KafeMap_FoodSetting {
  KAFE_FOOD getFoodType() const override { return KAFE_FOOD::PIZZA; }
};
