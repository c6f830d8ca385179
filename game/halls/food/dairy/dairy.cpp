/*
 * Joins the trolley, the falling products and the bar into one round. The bar shows first, and
 * only then do products drop; each good one that lands adds to the bar. The trolley's goal stops
 * the dropping and stores the purchase, while the bar, once full and hidden, completes the scene.
 */
#include "game/halls/food/dairy/dairy.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(FoodMilk_General, Supermarket_General, _character, _progress, _productsController);

void FoodMilk_General::init_supermarket() {
  _character->OnCharacter_CollectComplete = {this, &FoodMilk_General::OnCharacter_CollectComplete};
  _character->Init();
  _productsController->OnProduct_CartComplete = {this, &FoodMilk_General::OnProduct_CartComplete};
  _progress->OnProgress_ShowComplete = {this, &FoodMilk_General::OnProgress_ShowComplete};
  _progress->OnProgress_HideComplete = {this, [this] { SetComplete(); }};
  // Comes after the trolley's `Init`, which sets the goal.
  _progress->Init(_character->TaskGoal());
}

void FoodMilk_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v15_Catch_the_products_in_the_basket);
  _progress->Show();
}

void FoodMilk_General::OnProgress_ShowComplete() {
  _productsController->Play();
  TutorialController::instance->Play("FoodMilk_Control", false);
}

void FoodMilk_General::OnProduct_CartComplete(Ref<Common_Item> item) {
  if (item.As<FoodMilk_Product>()->IsGood()) _progress->Add(1);
}

// Runs at the last good catch, whereas the bar counts at the landing, so the scene is completed
// later, by the bar.
void FoodMilk_General::OnCharacter_CollectComplete() {
  std::vector<Sprite> pictures;
  for (const auto& product : _character->GoodProducts()) pictures.push_back(product->_spriteRenderer->sprite);
  Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_FoodMilk(std::move(pictures)));
  _productsController->Stop();
}
