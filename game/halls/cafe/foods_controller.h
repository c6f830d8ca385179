#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "game/halls/cafe/food.h"
#include "game/halls/cafe/food_setting.h"

/// Serves on the café map the dish that a café game handed over, and tells when it has been used up.
class KafeMap_FoodsController : public Component {
 public:
  using actionFoodsController = Callback<>;

  /// A game that the child has finished hands its dish over, just before its level ends:
  /// `KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Pizza>())`. A dish that was
  /// never served is replaced.
  static void SetSetting(std::unique_ptr<KafeMap_FoodSetting> setting) { *_setting = std::move(setting); }
  static const KafeMap_FoodSetting* Setting() { return _setting->get(); }

  /// Picks the dish of the handover, readies every dish hidden, and empties the handover.
  void Init();
  /// Brings the dish onto the table; false when there is none.
  bool Show();
  /// The dish of this visit, until it is used up.
  Ref<KafeMap_Food> Food() const { return _food; }

  actionFoodsController OnFoodsController_Complete;
  std::vector<Ref<KafeMap_Food>> _foods;

 private:
  void OnFood_HideComplete();

  Ref<KafeMap_Food> _food;
  /// The handover: it outlives the game's level, and the café map empties it as it starts.
  static inline WorldLocal<std::unique_ptr<KafeMap_FoodSetting>> _setting;
};
