#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/mall/shopping/item.h"
#include "game/mall/shopping/panel_item.h"

class TextRenderer;
class TutorialFinger_ObjectPoint;

/// Two coins and two notes, numbered by what they are worth.
NAMED_ENUM(MONEY_TYPE, NONE = 0, M_1 = 1, M_3 = 3, M_5 = 5, M_10 = 10);

/// The till's display.
class Cash_Cash : public Component {
 public:
  void Init();
  /// Adds to the price, with a wobble.
  void SetCoin(int val);
  int Price() const { return _price; }

 private:
  /// Right-aligned, below the node that the jelly wobbles.
  Ref<TextRenderer> _text;
  Ref<ObjectJelly> _jelly;
  int _price = 0;
};

/// The picture of a coin or a note.
struct FoodCash_ScrollItem_TaskInfo {
  MONEY_TYPE _moneyType = MONEY_TYPE::NONE;
  Sprite _sprite;
};

/// A coin or a note in the money panel. Its parameter is a `MONEY_TYPE`.
class FoodCash_ScrollItem_Money : public UIPanel_Item {
 public:
  const FoodCash_ScrollItem_TaskInfo& TaskInfo() const { return _taskInfo; }

 private:
  void setParams() override;
  void init_item() override;
  /// The hint points only at money that is not too much.
  void onPanel_ShowStart() override;

  Ref<Node> _tutorialPoint;
  Ref<TutorialFinger_ObjectPoint> _tutorialObject;
  Ref<Cash_Cash> _cash;
  std::vector<FoodCash_ScrollItem_TaskInfo> _tasksInfo;
  FoodCash_ScrollItem_TaskInfo _taskInfo;
};

/// A coin or a note that the child has taken from the panel. If it flies back there, it vanishes.
class Cash_Money : public Common_Item {
 public:
  /// Appears at the icon `t`, and jumps into the fingers that touch that.
  void InitMoney(const FoodCash_ScrollItem_TaskInfo& taskInfo, const Node& t, const Touches& touches);

 private:
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_BackComplete() override { GetNode().Destroy(); }
  int getItemType() const override { return static_cast<int>(_taskInfo._moneyType); }

  Ref<SpriteRenderer> _spriteRenderer;
  FoodCash_ScrollItem_TaskInfo _taskInfo;
};
