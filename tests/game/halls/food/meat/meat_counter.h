/*
 * Supplies the meat counter's part of the weighing tests, along with the handling of desk and
 * knife. A whole piece is laid on the desk, the knife is taken up beside it and stroked across,
 * and its parts can then go into the bag. The dragging helpers wait for flights and needle to come
 * to rest, so a test can check the result straight away.
 */
#pragma once

#include "engine/animation/tween.h"
#include "game/framework/animation/object_animation.h"
#include "game/halls/food/meat/meat.h"
#include "tests/game/halls/food/weighing_counter.h"

/// The meat counter, with a bag on the scales.
class MeatCounter : public WeighingCounterTest<FoodMeat_General, MEAT_TYPE> {
 protected:
  void SetUp() override { EnterCounter(LEVEL_TYPE::Food_Meat); }

  void PutInBag(MEAT_TYPE kind) override { Drop(AtHome<FoodMeat_ProductSingle>(kind), Bag()); }
  MEAT_TYPE* SingleSlotKind(Common_Point& slot) const override {
    auto* const meatSlot = dynamic_cast<FoodMeat_BagPoint*>(&slot);
    // Counts slots for part 1 alone. Slots for a whole piece, which is part 0, yield null like
    // foreign slots.
    return meatSlot && meatSlot->_partId == 1 ? &meatSlot->_meatType : nullptr;
  }
  void WaitForTrolley() override {
    // The trolley can take a bag once its rolling in has finished, not as soon as it starts.
    child.WaitUntil([this] { return level->_cart->_objectAnimation->CompleteKey() == "show"; });
  }

  template <class T>
  Ref<T> AtHome(MEAT_TYPE kind) const {
    for (const auto& product : level->_productsController->GetProducts({kind})) {
      // Picks a product of the asked type that has no point and can be touched, so neither the
      // desk nor the bag is robbed.
      if (const auto found = product.As<T>(); found && !product->GetPoint() && CanTouch(product))
        return found;
    }
    return nullptr;
  }

  void WaitForRest() {
    child.WaitUntil([this] {
      const auto products = AllInLevel<FoodMeat_Product>();
      // Both conditions are needed: a landing product sets the needle moving, and the weight is
      // not settled until that stops.
      return std::ranges::none_of(products, [](const auto& product) { return product->IsFlying(); }) &&
             TweenEngine::Count(level->_scales->_arrow->GetNode()) == 0;
    });
    child.WaitFrames(2);
  }

  void Drop(Ref<Common_Item> product, const Target& where) {
    child.Drag(product, where);
    WaitForRest();
  }
  Target Desk() const { return Vec2{-0.42f, -0.42f}; }

  /// Lays the kind's piece on the desk.
  Ref<FoodMeat_ProductMulty> PieceOnDesk(MEAT_TYPE kind) {
    const auto piece = AtHome<FoodMeat_ProductMulty>(kind);
    Drop(piece, Desk());
    return piece;
  }

  /// Holds the knife with its blade, which the finger carries, this far from the piece's middle.
  void TakeKnife(const Ref<FoodMeat_ProductMulty>& piece, float from) {
    child.Press(level->_desk->_knife);
    const Vec3 at = piece->Position();
    // Round the piece, so that the blade enters it only from the left.
    child.MoveTo(Vec2{at.x + from, at.y - 0.3f});
    // Rises beside the piece to its middle height, which sets the blade level with it for a
    // straight stroke.
    child.MoveTo(Vec2{at.x + from, at.y});
  }
  void Stroke(const Ref<FoodMeat_ProductMulty>& piece, float to) {
    const Vec3 at = piece->Position();
    // Drawn out over time so that the blade passes through the piece instead of leaping to the far
    // side.
    child.MoveTo(Vec2{at.x + to, at.y}, 0.4f);
    child.WaitFrames(2);
  }

  void Cut(const Ref<FoodMeat_ProductMulty>& piece) {
    TakeKnife(piece, -0.4f);
    // Runs from 0.4 left of the middle to 0.1 right of it, long enough inside the piece to cut.
    Stroke(piece, 0.1f);
    child.Release();
    WaitForRest();
  }
};
