#pragma once

#include <vector>

#include "game/halls/cafe/icecream/entries.h"
#include "game/halls/cafe/icecream/icecream.h"
#include "game/mall/shopping/department.h"

/// The ice-cream counter: the child builds three ice creams, each from a cone, an ice cream, a powder and a
/// topping picked in turn, for the guests of the café.
class KafeIcecream_General : public Supermarket_General {
 public:
  Ref<KafeIcecream_Icecream> _icecream;
  Ref<UIPanel> _panelParts;

 private:
  void init_supermarket() override;
  void onDestroy_food() override;
  void onSceneStart() override;

  void SetTasks(int count);
  /// Fills the parts panel with the variants of that step.
  void SetParts(ICECREAM_PARTS part);
  void OnPanelParts_ShowComplete();
  /// The list of a step is in place: the child may pick.
  void SetChoosing();
  void OnScrollItem_Click(Ref<UIScroll> scroll, Ref<UIScroll_Item> item);
  void OnIcecream_ActionComplete();
  void OnIcecream_Complete();
  void OnIcecream_PointComplete(Ref<Common_Item> item);
  Ref<UIPanel_ItemTask> FirstOpenTask() const;

  /// The finished ice creams, each [cone, ice cream, powder, top].
  std::vector<std::vector<int>> _icecreamsInfo;
  /// What has been picked for the one being built.
  std::vector<int> _icecreamInfo;
  /// Only while a step's list is fully in view and nothing of it has been picked.
  bool _isChoosing = false;
};
