#pragma once

#include <vector>

#include "game/framework/animation/object_animation.h"
#include "game/mall/shopping/panel_item.h"

class TouchObject;

/// The list that slides in at the side of the screen: the shopping list, a department's tasks, parts to pick.
/// It can be touched from the end of a `Show` to the start of the next `Hide`.
class UIPanel : public Component {
 public:
  using actionObjectAnimation = ObjectAnimation::actionObjectAnimation;

  void Init();
  void SetTouchable(bool flag);

  /// Each callback fires at most once, after the entries have been told.
  void Show(actionObjectAnimation onActionStart = {}, actionObjectAnimation onActionComplete = {});
  void Hide(actionObjectAnimation onActionStart = {}, actionObjectAnimation onActionComplete = {});

  template <class T>
  Ref<T> GetItemPrefab() const {
    return Helper::FirstOf<T>(_itemPrefabs);
  }

  /// A new entry from the template of that class, to be handed to `SetItems`.
  template <class T = UIPanel_Item>
  Ref<T> CreateItem(ItemParams prms) const {
    const Ref<T> item = Instantiate(GetItemPrefab<T>(), {.parent = &GetNode()});
    item->GetNode().SetActive(true);
    item->SetParams(std::move(prms));
    return item;
  }

  /// Replaces the entries. The arrows show only if those do not all fit.
  void SetItems(const std::vector<Ref<UIPanel_Item>>& items);

  /// The same with one new entry of that class for each set of parameters.
  template <class T = UIPanel_Item>
  void Fill(const std::vector<ItemParams>& entries) {
    std::vector<Ref<UIPanel_Item>> items;
    for (const ItemParams& prms : entries) items.push_back(CreateItem<T>(prms));
    SetItems(items);
  }

  template <class T = UIPanel_Item>
  std::vector<Ref<T>> GetItems() const {
    std::vector<Ref<T>> items;
    for (const auto& item : _uiScroll->_container->_items) items.push_back(item.template As<T>());
    return items;
  }

  Ref<Node> _transform;
  /// With the points "Show" and "Hide".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<UIScroll> _uiScroll;

 private:
  void onWired() override;

  void InitArrow(Ref<ButtonGeneral> arrow, float direction);
  void TellItems(void (UIPanel_Item::*notice)()) const;
  void OnShow_Start(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);
  void OnShow_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);
  void OnHide_Start(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);
  void OnHide_Complete(Ref<ObjectAnimation> animation, Ref<ObjectAnimation_Point> point);

  // Optional.
  Ref<ButtonGeneral> _buttonUp;
  Ref<ButtonGeneral> _buttonDown;
  /// Keeps touches on the panel's bare parts from what lies behind it.
  Ref<TouchObject> _touchObjectEmpty;

  std::vector<Ref<UIScroll_Item>> _itemPrefabs;
  actionObjectAnimation _onActionStart;
  actionObjectAnimation _onActionComplete;
};
