/*
 * Holds a counter's products and passes the counter's handlers on to them. Wiring settles the
 * list, then Init stores the handlers, connects every listed item with its direct children, and
 * calls the subclass hook last. Products added later are neither initialised nor connected, so
 * they must have been reached through their parent.
 */
#include "game/halls/food/products_controller.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(Food_ProductsController, Component, _products);

void Food_ProductsController::onWired() {
  if (!_products.empty()) return;
  DefaultToDescendants(_products);
  // Drops items that are parts of another. The loop needs a copy because RemoveProducts erases
  // from the list itself.
  for (const auto& product : std::vector(_products)) RemoveProducts(product->_items);
}

void Food_ProductsController::Init(Handlers handlers) {
  _handlers = std::move(handlers);
  for (const auto& product : _products) InitItem(*product);
  init();
}

void Food_ProductsController::InitItem(Common_Item& item) const {
  item.Init();
  Connect(item);
  // Goes one level deep and doesn't initialise the children here.
  for (const auto& child : item._items) Connect(*child);
}

void Food_ProductsController::Connect(Common_Item& item) const {
  item.OnItem_TouchDown = _handlers.TouchDown;
  item.OnItem_TouchUp = _handlers.TouchUp;
  item.OnItem_MoveUpdate = _handlers.MoveUpdate;
  item.OnItem_BackStart = _handlers.BackStart;
  item.OnItem_BackComplete = _handlers.BackComplete;
  item.OnItem_PointStart = _handlers.PointStart;
  item.OnItem_PointComplete = _handlers.PointComplete;
}

void Food_ProductsController::SetTouchable(bool flag) {
  for (const auto& product : _products) product->SetTouchable(flag);
}

void Food_ProductsController::AddProducts(const std::vector<Ref<Common_Item>>& products) {
  _products.insert(_products.end(), products.begin(), products.end());
}

void Food_ProductsController::RemoveProducts(const std::vector<Ref<Common_Item>>& products) {
  for (const auto& product : products) {
    // Products that aren't listed are skipped.
    if (const auto found = std::ranges::find(_products, product); found != _products.end())
      _products.erase(found);
  }
}
