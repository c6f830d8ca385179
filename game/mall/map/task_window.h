#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/touch/touch_object.h"
#include "game/mall/map/task_entry.h"

class Storage_Task;

using Map_WndItemIco = Map_ScrollItem_Task_TaskInfo;

/// One hall's picture on the notepad.
class Map_WndItem : public Component {
 public:
  void Init(int iid, Storage_Task& task);

  Ref<ObjectJelly> _jelly;

 private:
  void onWired() override { DefaultToDescendants(_spriteRenderer, _jelly); }

  Ref<SpriteRenderer> _spriteRenderer;
  std::vector<Map_WndItemIco> _icons;
};

/// The notepad on which the shopping list is written, and shown for the first time.
class Map_Wnd : public Component, public ITouchObject_Down {
 public:
  using actionWnd = Callback<>;

  void Init();
  /// Calls back when it has gone again; at once, if there is a list already.
  void Show(actionWnd onActionComplete);

  void OnTouch_Down(Ref<TouchObject>, const Touches&) override;

  Ref<TouchObject> _touchObject;

 private:
  void onWired() override;
  void OnShow_Complete();
  void Hide(float delay);
  void OnHide_Start();
  void OnHide_Complete();

  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  /// Optional. Keeps touches from the map behind.
  Ref<TouchObject> _touchObjectEmpty;
  /// The list gets as many halls.
  std::vector<Ref<Map_WndItem>> _items;
  actionWnd _onActionComplete;
};
