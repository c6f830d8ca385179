#pragma once

#include <vector>

#include "game/framework/animation/object_pool.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/touch/touch_object.h"

class ParticleSystem;
class Shake_Random;
class SpriteRenderer;

/// A balloon that wobbles up through the view and pops when it is tapped.
class Common_CompleteBall : public ObjectPoolItem, public ITouchObject_Down {
 public:
  /// Lets it rise from just below the view, in front of the balloons of lower slots.
  void Init(int iid);
  /// Hides it where it is.
  void Stop();
  /// Its slot among the balloons that are out.
  int Iid() const { return _iid; }

  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;

 private:
  void onWired() override;
  void initPool() override;
  void OnPop_Stopped();

  Ref<SpriteRenderer> _spriteRenderer;
  Ref<TouchObject> _touchObject;
  std::vector<Ref<ParticleSystem>> _particlesSystem;
  std::vector<Ref<Shake_Random>> _shakers;
  int _iid = 0;
};

/// Releases balloons until it is stopped. It counts as complete after a few seconds.
class Common_CompleteBalls : public Common_CompletePlugin {
 private:
  void init() override;
  void play() override;
  void stop() override;
  bool checkComplete() const override { return _isStop; }

  Routine Generate();
  Routine Complete();
  /// The lowest free slot.
  int GetIid() const;

  Ref<ObjectPool> _objectPool;
  std::vector<Ref<Common_CompleteBall>> _balls;
  bool _isStop = true;
};
