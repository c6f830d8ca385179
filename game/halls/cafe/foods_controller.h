#pragma once

#include <memory>

#include "engine/scene/world.h"
#include "game/halls/cafe/food_setting.h"

/// Serves on the café map the dish that a café game handed over.
class KafeMap_FoodsController {
 public:
  /// A game that the child has finished hands its dish over, just before its level ends:
  /// `KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Pizza>())`. A dish that was
  /// never served is replaced.
  static void SetSetting(std::unique_ptr<KafeMap_FoodSetting> setting) { *_setting = std::move(setting); }
  static const KafeMap_FoodSetting* Setting() { return _setting->get(); }

 private:
  /// The handover: it outlives the game's level, and the café map empties it as it starts.
  static inline WorldLocal<std::unique_ptr<KafeMap_FoodSetting>> _setting;
};
