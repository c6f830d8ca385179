/*
 * Spawns a loaded trolley and gathers the visible pictures of one purchase, or their sprites, so
 * that tests can count what was bought.
 */
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/mall/shopping/goods.h"
#include "tests/support/world.h"

/// The pictures that show that purchase in a trolley.
inline std::vector<Ref<SpriteRenderer>> PicturesInTrolley(int purchase) {
  const auto trolley = Spawn<Common_CartItems>("use: mall/shopping/loaded_trolley");
  trolley->Init();
  trolley->Show();
  StepSeconds(1);
  // Purchases count from 0, and at() throws if there is no such entry.
  auto pictures = trolley->Items().at(purchase)->GetNode().GetComponentsInChildren<SpriteRenderer>();
  // Hidden pictures would otherwise be counted as goods.
  std::erase_if(pictures, [](const auto& picture) { return !picture->IsActiveAndEnabled(); });
  return pictures;
}

inline std::vector<Sprite> SpritesInTrolley(int purchase) {
  std::vector<Sprite> sprites;
  for (const auto& picture : PicturesInTrolley(purchase)) sprites.push_back(picture->sprite);
  return sprites;
}
