#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/halls/clothes_toys/warehouse/items.h"

class ObjectJellyExt;

/// Gives a box one of its pictures.
class ToysWarehouse_BoxSkin : public Component {
 public:
  void Init();

 private:
  void onWired() override { DefaultToOwn(_spriteRenderer); }

  std::vector<Sprite> _skins;
  Ref<SpriteRenderer> _spriteRenderer;
};

/// An open box, with room for one item. It takes taps only to keep them from what it hides.
class ToysWarehouse_Box : public Common_Item {
 public:
  /// None if it is empty.
  Ref<ToysWarehouse_Item> Toy() const { return _item; }
  /// Lets that item pop out; with none, forgets the one that it has.
  void SetItem(Ref<ToysWarehouse_Item> item);
  void Bang();

 private:
  void init() override;
  void OnItem_HideComplete() { _item = nullptr; }

  Ref<Node> _container;
  Ref<ToysWarehouse_BoxSkin> _skin;
  Ref<ToysWarehouse_Item> _item;
};

/// Keeps filling empty boxes: mostly with balloons, and every few turns with a bomb or a toy that is still
/// wanted.
class ToysWarehouse_BoxController : public Component {
 public:
  using actionItem = Common_Item::actionItem;

  void Init(std::vector<int> tasks, actionItem onToyTouchDown, actionItem onToyTaskComplete);
  void Play() { RestartRoutine(_loop, OnToysShow_Loop()); }
  void Stop() { _loop.Stop(); }
  void Bang();
  /// The toy has been tapped. With a task to fly to, it leaves its box free at once.
  void SetCollect(Ref<ToysWarehouse_Toy> toy, Ref<Node> taskPoint);

  std::vector<Ref<ToysWarehouse_Box>> _boxes;

 private:
  void onWired() override { DefaultToDescendants(_boxes, _poolToys); }

  Routine OnToysShow_Loop();
  /// Takes a turn's item from the pool, and counts the turn.
  Ref<ToysWarehouse_Item> NextItem();
  Ref<ToysWarehouse_Item> NextToy();
  /// The box that holds it; for none, any empty box.
  Ref<ToysWarehouse_Box> GetBox(Ref<ToysWarehouse_Item> toy) const;

  Ref<ObjectPool> _poolToys;
  /// The ids of the toys still wanted.
  std::vector<int> _tasks;
  actionItem _onToyTouchDown;
  actionItem _onToyTaskComplete;
  // Turns until the next; below 0, yet to be drawn. A toy's turn does not count for the bomb.
  int _toyLeftCount = -1;
  int _bombLeftCount = -1;
  RoutineHandle _loop;
};

/// What a bomb does: it clears the boxes, shakes and zooms the view, and keeps the boxes empty for a moment.
class ToysWarehouse_BombShaker : public Component {
 public:
  static inline Ref<ToysWarehouse_BombShaker> instance;

  void Play();
  bool IsWait() const { return _isWait; }

 private:
  void onCreated() override { instance = this; }

  Routine OnWait_Delay();
  void Zoom(float size, TweenEngine::Tween tween);

  Ref<ObjectJellyExt> _jellyExt;
  Ref<ToysWarehouse_BoxController> _boxController;
  bool _isWait = false;
  RoutineHandle _pause;
};
