#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "game/framework/levels/level_type.h"

class SpriteRenderer;

/// One pretend purchase, with what it takes to draw it again. It outlives its level, so it holds pictures and
/// numbers, never scene objects.
struct Storage_PurchasesInfo {
  /// Bought in the current level.
  Storage_PurchasesInfo();
  explicit Storage_PurchasesInfo(LEVEL_TYPE levelType) : _levelType(levelType) {}
  virtual ~Storage_PurchasesInfo() = default;

  LEVEL_TYPE _levelType;
  /// The trolley's slot that shows it; -1 until a trolley first has.
  int pid = -1;
};

/// A ride that has been taken.
struct Storage_PurchasesInfo_Attractions : Storage_PurchasesInfo {};

/// A dish that has been used up.
struct Storage_PurchasesInfo_Cafe : Storage_PurchasesInfo {
  using Storage_PurchasesInfo::Storage_PurchasesInfo;
};

/// The base of the shopping bags whose contents do not show.
struct Storage_PurchasesInfo_Pack : Storage_PurchasesInfo {
  using Storage_PurchasesInfo::Storage_PurchasesInfo;

  /// Which bag picture; -1 until a trolley has drawn one.
  int _skinId = -1;
};

struct Storage_PurchasesInfo_ClothPack : Storage_PurchasesInfo_Pack {};
struct Storage_PurchasesInfo_ToysPack : Storage_PurchasesInfo_Pack {};
struct Storage_PurchasesInfo_SupermarketPack : Storage_PurchasesInfo_Pack {
  using Storage_PurchasesInfo_Pack::Storage_PurchasesInfo_Pack;
};

/// The base of the bags and jars that look as they did when the child had filled them.
struct Storage_PurchasesInfo_Filled : Storage_PurchasesInfo {
  /// A product's picture, placed in the space of its bag.
  struct Product {
    Sprite _sprite;
    Vec3 _pos;
    Vec2 _scale;
    /// In the world.
    float _angle = 0;
  };

  void AddProduct(const SpriteRenderer& productSR, const Node& bagTransform);

  std::vector<Product> _itemsInfo;
};

struct Storage_PurchasesInfo_FoodBread : Storage_PurchasesInfo_Filled {
  explicit Storage_PurchasesInfo_FoodBread(int packetId) : _packetId(packetId) {}

  /// Which of the bakery's bags.
  int _packetId;
};

struct Storage_PurchasesInfo_FoodCandyes : Storage_PurchasesInfo_Filled {};

/// A weighed bag of fruit or meat.
struct Storage_PurchasesInfo_FoodPacket : Storage_PurchasesInfo_Filled {
  explicit Storage_PurchasesInfo_FoodPacket(Sprite ticket) : _ticket(std::move(ticket)) {}

  Sprite _ticket;
};

struct Storage_PurchasesInfo_FoodCakes : Storage_PurchasesInfo {
  Storage_PurchasesInfo_FoodCakes(Sprite creamSprite, int acsessoryId, int boxId, Sprite bowSprite)
      : _creamSprite(std::move(creamSprite)),
        _acsessoryId(acsessoryId),
        _boxId(boxId),
        _bowSprite(std::move(bowSprite)) {}

  Sprite _creamSprite;
  int _acsessoryId;
  int _boxId;
  Sprite _bowSprite;
};

struct Storage_PurchasesInfo_FoodFishes : Storage_PurchasesInfo {
  explicit Storage_PurchasesInfo_FoodFishes(std::vector<int> fishesId) : _itemsInfo(std::move(fishesId)) {}

  /// Places in the fish counter's list of fish, in the order caught.
  std::vector<int> _itemsInfo;
};

struct Storage_PurchasesInfo_FoodMilk : Storage_PurchasesInfo {
  explicit Storage_PurchasesInfo_FoodMilk(std::vector<Sprite> productsSprite)
      : _productsSprite(std::move(productsSprite)) {}

  std::vector<Sprite> _productsSprite;
};

/// What has been bought on this visit, and which halls have been paid for. The food, clothes and toys halls
/// stand for the goods of their departments; any other level only for its own.
class Storage_Purchases {
 public:
  using Records = std::vector<std::unique_ptr<Storage_PurchasesInfo>>;

  /// In the order of buying.
  static const Records& Purchases() { return *_purchases; }

  template <std::derived_from<Storage_PurchasesInfo> Record>
  static void PurchaseAdd(Record info) {
    _purchases->push_back(std::make_unique<Record>(std::move(info)));
  }
  static int PurchasesCount(LEVEL_TYPE levelType);
  static void PurchaseRemove(LEVEL_TYPE levelType);
  static void PurchasesReset() { _purchases->clear(); }

  static void PacketSet(LEVEL_TYPE levelType, bool flag) { (*_packets)[levelType] = flag; }
  static bool PacketCheck(LEVEL_TYPE levelType) { return (*_packets)[levelType]; }
  static void PacketsReset() { _packets->clear(); }

 private:
  static inline WorldLocal<Records> _purchases;
  static inline WorldLocal<std::map<LEVEL_TYPE, bool>> _packets;
};
