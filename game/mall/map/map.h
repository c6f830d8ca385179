#pragma once

#include <vector>

#include "game/framework/levels/game_main_class.h"
#include "game/mall/map/decoration.h"
#include "game/mall/map/shopper.h"
#include "game/mall/map/task_window.h"
#include "game/mall/map/walker.h"
#include "game/mall/shopping/panel.h"

class TutorialFinger;
class TutorialFinger_Settings;
class TutorialFinger_SettingsMain;

/// The mall's map, or a hall's. The walker comes out of the door of the level before, the shopping list
/// slides in, and the child picks the next door.
class Map_General : public GameMainClass {
 public:
  /// The first that leads to that level; none if the map has no such door.
  Ref<Map_Location> GetLocation(LEVEL_TYPE levelType) const;
  /// What the view shows of the map clear of the interface, from left to right in world units: right of Back
  /// and left of the task panel.
  Vec2 ClearSpan() const;
  /// The panel's lines.
  std::vector<Ref<Map_ScrollItem_Task>> Tasks() const { return _panelTask->GetItems<Map_ScrollItem_Task>(); }

  Ref<Map_CharacterMain> _character;
  Ref<UIPanel> _panelTask;
  /// Optional.
  Ref<Map_Wnd> _wndTask;
  std::vector<Ref<Map_Location>> _locations;

 private:
  void onWired() override;
  void init() override;
  void onSceneStart() override;
  void onButtonBack_Click() override;
  void onSceneChange() override;

  Ref<Map_Location> StartLocation() const;
  /// Whether this is a hall in which something is still to be paid for.
  bool HasPurchases() const;

  void OnPrevew_Complete();
  void OnCharacter_RouteFrom();
  void OnWndTask_ShowComplete();
  void SetTasks();
  void CheckTasks();

  void OnPanelTask_ItemClick(Ref<UIScroll>, Ref<UIScroll_Item> item);
  void OnCharacter_MoundTouchDown() { OnLocation_Select(GetLocation(LEVEL_TYPE::Cash)); }
  void OnLocation_Select(Ref<Map_Location> location);
  void OnCharacter_ControlTouchDown();
  void OnCharacter_RouteToEnterStart();
  void OnCharacter_RouteTo() { SetLevelNext(0, {AVoice::All}); }

  void OnTutorialFinger_Show(Ref<TutorialFinger>, const TutorialFinger_SettingsMain& hint,
                             const TutorialFinger_Settings& firstStep);

  std::vector<Ref<Map_CharacterBot>> _bots;
  std::vector<Ref<Map_BgObject>> _bgObjects;
  /// The camera glides along the first map that the child sees, and along no other.
  static inline WorldLocal<bool> _isShowCamPreview;
};
