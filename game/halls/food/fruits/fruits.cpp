/*
 * Sets up the fruit counter on top of the shared weighing counter, with its trolley, three tasks
 * and its own sounds.
 */
#include "game/halls/food/fruits/fruits.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(FoodFruits_General, Food_WeighingCounter, _cart, _prefabBag, _productsController);

void FoodFruits_General::init_supermarket() {
  _cart->Init();
  InitCounter<FRUITS_TYPE, FoodFruits_ScrollItem_Task>(3);
}

const Food_WeighingCounter::Sounds& FoodFruits_General::CounterSounds() const {
  // Built on the first call and kept from then on, so the returned reference stays valid.
  static const Sounds sounds{.start = AVoice::v11_Put_the_desired_vegetables_and_fruits_in_the_bag,
                             .bagTake = ASound::FFruits_BagTake,
                             .weighing = ASound::FFruits_Scales_Weighing,
                             .bagInTrolley = ASound::FFruits_BagPutcart};
  return sounds;
}
