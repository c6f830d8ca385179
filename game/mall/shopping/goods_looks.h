#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/mall/shopping/purchases.h"

class AnimatorPlayer;
class ObjectJelly;

/// The base of the ways in which a kind of purchase looks in a trolley.
class Common_CartItem_Skin : public Component {
 public:
  bool Serves(LEVEL_TYPE levelType) const { return std::ranges::count(_levelsType, levelType) > 0; }
  /// Shows that purchase.
  void Init(Storage_PurchasesInfo& info);

  /// Optional.
  Ref<ObjectJelly> _jelly;

 private:
  void onWired() override;
  virtual void init(Storage_PurchasesInfo& itemInfo) = 0;

  /// The departments whose purchases it draws.
  std::vector<LEVEL_TYPE> _levelsType;
};

/// The base of the shopping bags: one picture out of several, drawn once and then kept.
class Common_CartItem_Pack_Skin : public Common_CartItem_Skin {
 private:
  void init(Storage_PurchasesInfo& itemInfo) override;

  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
};

class Common_CartItem_ClothPack_Skin : public Common_CartItem_Pack_Skin {};
class Common_CartItem_ToysPack_Skin : public Common_CartItem_Pack_Skin {};
class Common_CartItem_SupermarketPack_Skin : public Common_CartItem_Pack_Skin {};

/// The base of the bags and jars in which every product lies where the child put it.
class Common_CartItem_Filled_Skin : public Common_CartItem_Skin {
 protected:
  void init(Storage_PurchasesInfo& itemInfo) override;

 private:
  /// Copied for each product. Its parent stands for the department's bag or jar.
  Ref<SpriteRenderer> _productSR;
};

class Common_CartItem_FoodCandyes_Skin : public Common_CartItem_Filled_Skin {};

/// One of the bakery's bags.
class Common_CartItem_FoodBread_Skin : public Common_CartItem_Filled_Skin {
 private:
  void init(Storage_PurchasesInfo& itemInfo) override;

  /// In the bakery's order.
  std::vector<Ref<Node>> _packets;
};

/// A weighed bag with its price ticket.
class Common_CartItem_FoodPacket_Skin : public Common_CartItem_Filled_Skin {
 private:
  void init(Storage_PurchasesInfo& itemInfo) override;

  Ref<SpriteRenderer> _ticketSR;
};

/// The cake in its box.
class Common_CartItem_FoodCakes_Skin : public Common_CartItem_Skin {
 private:
  void init(Storage_PurchasesInfo& itemInfo) override;

  Ref<SpriteRenderer> _creamSR;
  /// In the cake shop's order, like the boxes.
  std::vector<Ref<Node>> _acsessoryes;
  std::vector<Ref<Node>> _boxes;
  Ref<SpriteRenderer> _bowSR;
};

/// The caught fish, still swimming.
class Common_CartItem_FoodFishes_Skin : public Common_CartItem_Skin {
 private:
  void init(Storage_PurchasesInfo& itemInfo) override;
  void onStarted() override;

  /// In the fish counter's order.
  std::vector<Ref<AnimatorPlayer>> _fishes;
};

/// The caught dairy products, each in a place of its own.
class Common_CartItem_FoodMilk_Skin : public Common_CartItem_Skin {
 private:
  void init(Storage_PurchasesInfo& itemInfo) override;

  /// Disabled, and showing the dairy's very own pictures.
  std::vector<Ref<SpriteRenderer>> _productsSR;
};
