#pragma once

#include <vector>

#include "game/mall/shopping/item.h"

/// The products of one food counter. It hands each of them the counter's callbacks, and switches them
/// together.
class Food_ProductsController : public Component {
 public:
  /// What the counter wants to hear from its products.
  struct Handlers {
    Common_Item::actionItem TouchDown;
    Common_Item::actionItem TouchUp;
    Common_Item::actionItem MoveUpdate;
    Common_Item::actionItem BackStart;
    Common_Item::actionItem BackComplete;
    Common_Item::actionItem PointStart;
    Common_Item::actionItem PointComplete;
  };

  void Init(Handlers handlers);
  void SetTouchable(bool flag);

  const std::vector<Ref<Common_Item>>& Products() const { return _products; }
  /// Those that match, in the sense of the subclass.
  std::vector<Ref<Common_Item>> GetProducts(const ItemParams& prms) const { return getProducts(prms); }

  /// For products that are initialised already, such as the parts of one that has been cut.
  void AddProducts(const std::vector<Ref<Common_Item>>& products);
  void RemoveProducts(const std::vector<Ref<Common_Item>>& products);

 protected:
  void onWired() override;
  /// At the end of `Init`.
  virtual void init() {}
  virtual std::vector<Ref<Common_Item>> getProducts(const ItemParams& /*prms*/) const { return {}; }

  /// Its direct children get the callbacks too, ready for when they go their own ways.
  void InitItem(Common_Item& item) const;

  /// Left out in the content: all items below the node that are not part of another.
  std::vector<Ref<Common_Item>> _products;

 private:
  void Connect(Common_Item& item) const;

  Handlers _handlers;
};
