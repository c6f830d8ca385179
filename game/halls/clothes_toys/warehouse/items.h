#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/animation/image_animation.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_pool.h"
#include "game/framework/animation/shake.h"
#include "game/mall/shopping/item.h"

class ParticleSystem;

/// The base of what pops out of a box. It comes from a pool, and going back there frees its box.
class ToysWarehouse_Item : public Common_Item, public IObjectPoolItem {
 public:
  /// Comes out of its box, and calls back once it is in the pool again.
  void Show(actionItem onActionComplete);
  /// A bomb has gone off.
  void Bang() { bang(); }

  void GetPool() override {}
  void SetPool() override { _onActionComplete.CallOnce(this); }
  void InitPool(Ref<ObjectPool>, Ref<ObjectPoolItem>) override { Init(); }

 protected:
  void onWired() override;

  virtual void bang() {}
  virtual void show() {}

  /// Plays the particles in front of all boxes, and goes back to the pool after the last.
  void Burst(const std::vector<Ref<ParticleSystem>>& particles);

  Ref<ObjectPoolItem> _poolItem;
  /// It has been tapped, or cleared by a bomb.
  bool _isTouch = false;

 private:
  actionItem _onActionComplete;
};

/// The base of the items that look out of their box for a while, and duck again if nobody taps them.
class ToysWarehouse_Peeker : public ToysWarehouse_Item {
 protected:
  /// Stays out for a time from that range, in seconds.
  void Peek(Vec2 stay);
  void Hide();
  /// It is back in its box, and about to go into the pool.
  virtual void hidden() {}

  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  RoutineHandle _hideTimer;

 private:
  Routine HideAfter(float seconds);
};

/// One of the listed toys.
class ToysWarehouse_Toy : public ToysWarehouse_Peeker {
 public:
  int Sid() const { return _sid; }
  /// A negative id picks a toy at random.
  void SetSkin(int sid);
  /// It has been tapped: it flies onto its task, or without one wobbles and ducks.
  void SetCollect(Ref<Node> taskPoint);

 private:
  void onItemAnim_PointComplete() override;
  Param getParam(std::string_view) const override { return _sid; }
  void bang() override;
  void show() override;

  void TakeOutOfPlay();

  Ref<SpriteRenderer> _spriteRenderer;
  /// By id.
  std::vector<Sprite> _skins;
  int _sid = 0;
};

/// A balloon that swells and floats out of the view, unless it is popped.
class ToysWarehouse_Ballon : public ToysWarehouse_Item {
 private:
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void bang() override;
  void show() override;

  void Stop();
  void OnRise_Complete();

  Ref<SpriteRenderer> _spriteRenderer;
  std::vector<Ref<ParticleSystem>> _particlesSystem;
  std::vector<Ref<Shake_Random>> _shakers;
};

/// A confetti bomb. Tapped, it clears the boxes of all but other bombs.
class ToysWarehouse_Bomb : public ToysWarehouse_Peeker {
 private:
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void show() override;
  void hidden() override { StopShaking(); }

  void StopShaking();

  /// Its body.
  Ref<Node> _container;
  /// The burning fuse.
  Ref<ImageAnimation> _imageAnimation;
  std::vector<Ref<Shake_Main>> _shakers;
  std::vector<Ref<ParticleSystem>> _particlesSystem;
};
