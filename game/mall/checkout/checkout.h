#pragma once

#include <vector>

#include "game/framework/levels/game_main_class.h"
#include "game/mall/checkout/belt.h"
#include "game/mall/checkout/money.h"
#include "game/mall/checkout/people.h"
#include "game/mall/shopping/paid_hall.h"
#include "game/mall/shopping/panel.h"

/// The props of one hall's checkout.
struct Cash_SkinInfo {
  LEVEL_TYPE _levelType = LEVEL_TYPE::NONE;
  Ref<Node> _gameObject;
};

/// Dresses the checkout for the hall that the child has come from.
class Cash_Skin : public Component {
 public:
  void Init();

 private:
  std::vector<Cash_SkinInfo> _skins;
};

/// The checkout: the child puts the goods on the belt, and then pays until the price is 0. The hall counts as
/// paid from the start, whatever happens later.
class Cash_General : public GameMainClass, public PaidHall {
 public:
  Ref<Cash_Cash> _cash;
  Ref<Cash_Cart> _cart;
  Ref<Cash_Character> _character;
  Ref<UIPanel> _panelMoney;

 private:
  void init() override;
  void onSceneStart() override;

  void SetMoney();
  void SettleHall();
  void OnCartItem_TouchDown(Ref<Common_Item> bag);
  void OnCartItem_TouchUp(Ref<Common_Item> bag);
  void OnLine_ToCollectComplete(const Goods& items);
  void OnMoneyItem_TouchDown(Ref<UIScroll>, Ref<UIScroll_Item> item, const Touches& touches);
  void OnMoney_UpUniversal(Ref<Common_Item> money);
  void OnMoney_PointComplete();

  Ref<Cash_Line> _line;
  Ref<Cash_Skin> _skin;
  Ref<Cash_Scaner> _scaner;
  Ref<Cash_Money> _prefabMoney;
  /// The bags that have reached the end of the belt.
  std::size_t _collectedCount = 0;
};
