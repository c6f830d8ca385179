/*
 * Finds the food whose type matches the handed-over dish, loads the description into it, and later
 * shows it and reports when it is used up.
 */
#include "game/halls/cafe/foods_controller.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(KafeMap_FoodsController, Component, _foods);

void KafeMap_FoodsController::Init() {
  const std::unique_ptr<KafeMap_FoodSetting> setting = std::move(*_setting);
  _food = nullptr;
  if (setting) {
    const auto served = std::ranges::find(_foods, setting->GetFoodType(), &KafeMap_Food::_foodType);
    if (served != _foods.end()) _food = *served;
  }
  for (const auto& food : _foods) food->Init();
  if (!_food) return;
  _food->OnFood_HideComplete = {this, &KafeMap_FoodsController::OnFood_HideComplete};
  _food->OnFood_HideStart = {};
  // `setting` is destroyed when Init returns, so the pointer passed here is good only during this
  // call.
  _food->LoadSetting(setting.get());
}

bool KafeMap_FoodsController::Show() {
  if (!_food) return false;
  _food->Show();
  return true;
}

void KafeMap_FoodsController::OnFood_HideComplete() {
  // Cleared before the report, so a listener that asks for Food() already finds none.
  _food = nullptr;
  AudioController::instance->Play(AVoice::v50_Mmm_this_is_very_delicious);
  OnFoodsController_Complete();
}
