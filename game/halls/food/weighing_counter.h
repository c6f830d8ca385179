#pragma once

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "game/framework/audio/audio_ids.h"
#include "game/halls/food/products_controller.h"
#include "game/halls/food/scales.h"
#include "game/halls/food/weighed_bag.h"
#include "game/mall/shopping/department.h"

/// The base of the counters where goods are weighed. For each task a bag comes onto the scales; the child
/// fills it with products of the task's kind until the needle stands in the goal band, prints the price
/// ticket, sticks it on and drags the bag into the trolley. When every task has its bag, each bag is bought.
/// A counter says what its products, bags and trolley are, and where a product that is let go may land
/// besides the bag.
class Food_WeighingCounter : public Supermarket_General {
 public:
  Ref<Food_Scales> _scales;
  /// The one on the scales.
  Ref<Food_Bag> _bag;

  /// From a bag's arrival on the scales until its ticket is printed.
  bool IsProductsTouchable() const { return _isProductsTouchable; }

 protected:
  /// The sounds of a counter's own.
  struct Sounds {
    AVoice start;
    ASound bagTake;
    ASound weighing;
    ASound bagInTrolley;
  };

  /// Hooks the scales and the products up, and draws the tasks. The products wait, untouchable, until the
  /// first bag has shown.
  template <class Kind, class Entry>
  void InitCounter(int tasks) {
    _bags.clear();
    InitScalesAndProducts();
    SetTasks<Kind, Entry>(tasks);
    SetProductsTouchable(false);
  }

  void SetProductsTouchable(bool flag);
  /// Swings the needle to what lies rightly in the bag, under the goal of that task (-1 for the current one).
  void Weigh(int task);

  virtual const Sounds& CounterSounds() const = 0;
  virtual Food_ProductsController& Products() const = 0;
  /// Inactive; a bag is made from it for each task.
  virtual Ref<Food_Bag> PrefabBag() const = 0;
  /// Its "right" slots of that kind.
  virtual int GetPointsCount(int kind) const = 0;
  /// The kind that lies rightly in the bag on the scales, or 0.
  virtual int GetItemsInsideType() const = 0;
  /// What a slot must take for this product.
  virtual ItemParams SlotParams(const Common_Item& item) const { return {item.GetItemType()}; }
  /// A place other than the bag where a product let go at `center` may land.
  virtual Ref<Common_Point> GetOtherPoint(Vec2 /*center*/, const ItemParams& /*prms*/) const { return {}; }
  /// A product has landed in a slot that is not the bag's.
  virtual void onProduct_PointOther(Ref<Common_Item>) {}
  virtual void ScaleCart(float scale, float speed) = 0;
  /// Right after the print button's click, before anything else.
  virtual void onPrint() {}
  virtual void onBag_Ticketed() {}
  virtual void onBag_InTrolley() {}

 private:
  void onSceneStart() override;
  void OnPanelTasks_ShowStart() override;

  template <class Kind, class Entry>
  void SetTasks(int count) {
    std::vector<Kind> kinds = ValuesOf<Kind>();
    std::erase(kinds, Kind::NONE);
    const int n = std::min(count, static_cast<int>(kinds.size()));
    std::vector<Ref<UIPanel_Item>> entries;
    for (int i = 0; i < n; ++i) {
      const auto index = Random::Index(kinds.size());
      const Kind kind = kinds[index];
      const int goal = GetTaksCount(static_cast<int>(kind));
      SetTutorialPointEnable(static_cast<int>(kind));
      const auto entry = _panelTasks->CreateItem<Entry>({kind});
      kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(index));
      _scales->AddGoal(static_cast<int>(kind), static_cast<float>(goal), entry->TaskInfo()._ticket);
      entries.push_back(entry);
    }
    _panelTasks->SetItems(entries);
  }
  /// A number from half to all of what the counter and the bag hold of that kind.
  int GetTaksCount(int kind) const;
  virtual void SetTutorialPointEnable(int kind) = 0;

  void InitScalesAndProducts();
  void BagCreate();
  void TutorialPrintButton(bool b);
  void BagSelected(Ref<Food_Bag> bag);
  void CartSelected(Ref<Common_CartContainer> cart);

  void OnBag_ShowComplete();
  void OnProduct_TouchDown(Ref<Common_Item> item);
  void OnProduct_MoveUpdate(Ref<Common_Item> item);
  void OnProduct_TouchUp(Ref<Common_Item> item);
  void OnProduct_PointComplete(Ref<Common_Item> item);
  void OnProduct_BackComplete(Ref<Common_Item> item);
  void OnScales_ButtonClick();
  /// The ticket is on the bag.
  void OnTicket_PointComplete(Ref<Common_Item>);
  void OnBag_TouchDown(Ref<Common_Item>);
  void OnBag_MoveUpdate(Ref<Common_Item> item);
  void OnBag_TouchUp(Ref<Common_Item>) { CartSelected(nullptr); }
  void OnBag_ScaleComplete(Ref<Common_Item>);
  void OnBag_CartStart(Ref<Common_Item>);
  void OnBag_CartComplete(Ref<Common_Item>);

  /// In the order they reached the trolley.
  std::vector<Ref<Food_Bag>> _bags;
  Ref<Food_Bag> _bagSelected;
  Ref<Common_CartContainer> _cartSelected;
  bool _isProductsTouchable = false;
};

/// A counter whose kinds, bags, products and trolley are its own classes: it reads them from content and
/// answers the base's questions with them.
template <class Kind, class BagClass, class ProductsClass, class CartClass>
class Food_WeighingCounterOf : public Food_WeighingCounter {
 public:
  Ref<BagClass> Bag() const { return _bag.As<BagClass>(); }

  Ref<CartClass> _cart;
  Ref<BagClass> _prefabBag;
  Ref<ProductsClass> _productsController;

 private:
  Food_ProductsController& Products() const override { return *_productsController; }
  Ref<Food_Bag> PrefabBag() const override { return _prefabBag; }
  int GetPointsCount(int kind) const override { return _prefabBag->GetPointsCount(static_cast<Kind>(kind)); }
  int GetItemsInsideType() const override { return static_cast<int>(Bag()->GetItemsInsideType()); }
  void SetTutorialPointEnable(int kind) override {
    _productsController->SetTutorialPointEnable(static_cast<Kind>(kind));
  }
  void ScaleCart(float scale, float speed) override { _cart->SetScale(scale, speed); }
};
