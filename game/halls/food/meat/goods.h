#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/halls/food/meat/meat_type.h"
#include "game/halls/food/products_controller.h"
#include "game/halls/food/weighed_bag.h"

class FoodMeat_ProductsController;
class ObjectJellyExt;

/// A product of the meat counter: one on its own, or a whole piece that the knife cuts into such. Slots take
/// it by its kind and part id, 0 standing for a whole piece.
class FoodMeat_Product : public Common_Item {
 public:
  /// A whole piece may have none: its parts show.
  Ref<SpriteRenderer> _spriteRenderer;

 protected:
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  Param getParam(std::string_view key) const override;

 private:
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override { SetTouchable(false); }
  void onItemAnim_PointComplete() override;
  void onItemAnim_BackComplete() override;
  void OnWrong_JellyComplete();

  Ref<ObjectJellyExt> _jellyExt;
};

/// One sausage, rasher or link, on its own or as a part of a whole piece.
class FoodMeat_ProductSingle : public FoodMeat_Product {
 public:
  MEAT_TYPE _meatType = MEAT_TYPE::NONE;
  /// Never 0, which stands for a whole piece.
  int _partId = 1;

 private:
  Param getParam(std::string_view key) const override;
  int getItemType() const override { return static_cast<int>(_meatType); }
};

/// A whole piece, whose parts are its child items. While it lies on the desk, a knife stroke across it cuts
/// it.
class FoodMeat_ProductMulty : public FoodMeat_Product {
 public:
  /// With none, cutting is off.
  void SetCutEnable(bool flag, actionItem onActionCutComplete);
  /// Gives its parts to the registry and lets each go where it lies; the piece is then gone.
  void Cut(FoodMeat_ProductsController& productsController);

  /// The knife travels this far inside it in one stroke to cut it.
  static constexpr float kCutDistance = 0.3f;

 private:
  void onTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;
  Param getParam(std::string_view key) const override;
  void init() override;
  void OnItemCollider_TriggerEnter2D(Ref<Collider2D> other);
  void OnItemCollider_TriggerStay2D(Ref<Collider2D> other);

  /// Where the knife cuts; optional.
  Ref<Common_ItemCollider> _collider;
  actionItem _onActionCutComplete;
  Vec3 _knifePos;
  float _knifeDist = 0;
};

/// Where the hint's finger picks up the products of one kind.
class FoodMeat_ProductTutorialPoint : public Component {
 public:
  MEAT_TYPE _meatType = MEAT_TYPE::NONE;
};

/// The goods on the counter: whole pieces count once, and their parts join when they are cut.
class FoodMeat_ProductsController : public Food_ProductsController {
 public:
  /// Lets the hint start at the first marker of that kind too.
  void SetTutorialPointEnable(MEAT_TYPE meatType);

 private:
  std::vector<Ref<Common_Item>> getProducts(const ItemParams& prms) const override;
  void init() override;

  std::vector<Ref<FoodMeat_ProductTutorialPoint>> _tutorialPoints;
};

/// A slot that takes one kind and part id.
class FoodMeat_Point : public Common_Point {
 public:
  bool Takes(const ItemParams& prms) const {
    return _meatType == prms.As<MEAT_TYPE>(0) && _partId == prms[1];
  }

  MEAT_TYPE _meatType = MEAT_TYPE::NONE;
  int _partId = 1;
};

/// A slot of the bag.
class FoodMeat_BagPoint : public FoodMeat_Point {};

/// The meat counter's bag. The parameters of its searches are a kind and a part id.
class FoodMeat_Bag : public Food_Bag {
 public:
  /// The kind that lies in its "right" slots, or `NONE`.
  MEAT_TYPE GetItemsInsideType() const;
  /// Its "right" slots of that kind. It lists its slots without groups, so this holds for the template too.
  int GetPointsCount(MEAT_TYPE meatType) const;

  int GetPointItemsCount(const Common_Point& point, const ItemParams& prms) const override;
  bool CheckPointFree(const Common_Point& point, const ItemParams& prms) const override;
};
