#include "engine/animation/tween.h"
#include "game/halls/food/meat/meat.h"
#include "tests/driver/scripted_child.h"

namespace {

/// The kind that the bag on the scales is being filled with: what lies in it, else the first that is still
/// wanted.
MEAT_TYPE KindToBag(const FoodMeat_General& counter) {
  if (const MEAT_TYPE inside = counter.Bag()->GetItemsInsideType(); inside != MEAT_TYPE::NONE) return inside;
  for (const auto& task : counter.Tasks()) {
    if (!task->IsTaskComplete()) return task->GetTaskType<MEAT_TYPE>();
  }
  return MEAT_TYPE::NONE;
}

/// Strokes the knife across the piece.
void Cut(Child& child, const FoodMeat_General& counter, const Ref<FoodMeat_ProductMulty>& piece) {
  const Vec3 at = piece->Position();
  child.Press(counter._desk->_knife);
  child.MoveTo(Vec2{at.x - 0.35f, at.y});
  child.MoveTo(Vec2{at.x + 0.3f, at.y}, 0.5f);
  child.Release();
}

/// Puts one single product into the bag first and then the whole piece, which is too heavy and hops onto the
/// desk; cuts it there, and makes up the weight with its parts. Then prints, sticks the ticket on and takes
/// the bag to the trolley once it has rolled in. A bag that someone else has made too heavy, with a whole
/// piece under what lies on top, it empties again, the whole piece first.
void WeighABag(Child& child) {
  const auto counter = InLevel<FoodMeat_General>();
  if (!counter->_bag) return;
  const auto& scales = counter->_scales;
  if (CanTouch(scales->_ticket)) return child.Drag(scales->_ticket, counter->_bag->_ticket->_transform);
  if (CanTouch(counter->_bag->_cartItem)) {
    if (TweenEngine::Count(counter->_cart->GetNode()) > 0 ||
        counter->_cart->_objectAnimation->CompleteKey() != "show")
      return;
    return child.Drag(counter->_bag->_cartItem, counter->_cart->_container);
  }
  if (CanTouch(scales->_button)) return child.Tap(scales->_button);

  const auto products = AllInLevel<FoodMeat_Product>();
  if (std::ranges::any_of(products, [](const auto& product) { return product->IsFlying(); })) return;
  if (TweenEngine::Count(scales->_arrow->GetNode()) > 0) return;

  if (const auto inBag = counter->_bag->AllItems(); scales->_arrow->CheckWeight() == 1 && !inBag.empty()) {
    const auto whole = std::ranges::find_if(
        inBag, [](const auto& item) { return static_cast<bool>(item.template As<FoodMeat_ProductMulty>()); });
    const auto out = whole != inBag.end() ? *whole : inBag.back();
    if (CanTouch(out)) return child.Drag(out, Vec2{0.4f, 0.6f});
  }

  const auto onDesk = counter->_desk->GetItems<FoodMeat_Product>();
  for (const auto& product : onDesk) {
    if (const auto piece = product.As<FoodMeat_ProductMulty>(); piece && CanTouch(piece))
      return Cut(child, *counter, piece);
  }
  const auto& bag = counter->_bag->_ticket->_transform;
  for (const auto& part : onDesk) {
    if (CanTouch(part)) return child.Drag(part, bag);
  }
  const MEAT_TYPE kind = KindToBag(*counter);
  const bool isEmpty = counter->_bag->AllItems().empty();
  const auto wanted = [&](bool whole) {
    for (const auto& product : counter->_productsController->GetProducts({kind})) {
      const bool isWhole = static_cast<bool>(product.As<FoodMeat_ProductMulty>());
      if (isWhole == whole && !product->GetPoint() && CanTouch(product)) return product;
    }
    return Ref<Common_Item>();
  };
  const auto next = isEmpty ? (wanted(false) ? wanted(false) : wanted(true))
                            : (wanted(true) ? wanted(true) : wanted(false));
  if (next) child.Drag(next, bag);
}

const ScriptedChild kMeat({.level = LEVEL_TYPE::Food_Meat, .move = WeighABag});

}  // namespace
