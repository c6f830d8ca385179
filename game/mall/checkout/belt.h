#pragma once

#include <vector>

#include "game/framework/animation/object_animation.h"
#include "game/mall/shopping/item.h"

class ParalaxController;

using Goods = std::vector<Ref<Common_Item>>;

/// Something that rides on the belt, and how far it still has to go.
struct Cash_LineItem {
  enum class DESTANATION_TYPE { scaner, complete };

  Cash_LineItem(Ref<Common_Item> item, DESTANATION_TYPE destanationType) : _item(item) {
    SetDestanation(destanationType);
  }

  void SetDestanation(DESTANATION_TYPE destanationType);
  void Shift(float dd);
  bool CheckComplete() const { return _distanceLeft >= 0; }

  Ref<Common_Item> _item;
  DESTANATION_TYPE _destanationType{};
  /// Counts up to 0.
  float _distanceLeft = 0;
};

/// The conveyor belt. It runs to the left until the foremost thing on it has arrived, and then waits.
class Cash_Line : public Component {
 public:
  using actionLine = Callback<const Goods&>;

  void Init();
  /// The item flies onto the belt and rides to the scanner.
  void AddItem_ToScan(Ref<Common_Item> item);
  /// On from there to the belt's end.
  void AddItem_ToCollect(Ref<Common_Item> item);
  /// The items stay where they are.
  void AddItem_ToComplete(const Goods& items);

  actionLine OnLine_ToScanComplete;
  actionLine OnLine_ToCollectComplete;

 private:
  void onFrame() override;
  void OnItem_ToScanComplete(Ref<Common_Item> item);
  float GetScrollDistance() const;
  Goods ArrivedAt(Cash_LineItem::DESTANATION_TYPE destanationType) const;

  Ref<ParalaxController> _paralaxController;
  Ref<Common_PointsController> _pointsController;
  std::vector<Cash_LineItem> _lineItems;
  /// How far it has yet to run.
  float _scrollDistance = 0;
};

/// Scans the things that stop below it, one after another.
class Cash_Scaner : public Component {
 public:
  using actionScaner = Callback<Ref<Common_Item>>;

  void Init() { _objectAnimation->Init(); }
  void Scan(const Goods& items);

  /// The beam is on the item.
  actionScaner OnScaner_ScanStart;
  /// The item has stopped wobbling.
  actionScaner OnScaner_ScanComplete;

 private:
  void onWired() override { DefaultToDescendants(_objectAnimation); }
  void Show();
  void OnShow_Complete();
  void OnJelly_Complete();

  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  Goods _items;
  std::size_t _scanCount = 0;
};
