/*
 * Wires up the bins and their hint points, and keeps the hints dark: init switches each point off,
 * and SetTutorialPointEnable later lights the one that OfKind finds for a kind.
 */
#include "game/halls/food/sweets/bins.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/halls/food/sweets/heap.h"

REGISTER_COMPONENT(FoodCandyes_Product, Common_Item, _candyType, _animationPath, _jellysExt);
REGISTER_COMPONENT(FoodCandyes_ProductTutorialPoint, Component, _candyesType);
REGISTER_COMPONENT(FoodCandyes_ProductsController, Food_ProductsController, _tutorialPoints);

void FoodCandyes_Product::onWired() {
  Common_Item::onWired();
  DefaultToDescendants(_animationPath, _jellysExt);
}

void FoodCandyes_Product::Shake() {
  for (const auto& jelly : _jellysExt) jelly->Play();
}

void FoodCandyes_ProductsController::onWired() {
  Food_ProductsController::onWired();
  DefaultToDescendants(_tutorialPoints);
}

void FoodCandyes_ProductsController::init() {
  for (const auto& point : _tutorialPoints) point->GetNode().SetActive(false);
}

void FoodCandyes_ProductsController::SetTutorialPointEnable(CANDYES_TYPE candyesType) {
  // A kind without a point changes nothing. Points are only switched on here, so lighting a second
  // one leaves the first lit as well.
  if (const auto point = OfKind(_tutorialPoints, candyesType)) point->GetNode().SetActive(true);
}
