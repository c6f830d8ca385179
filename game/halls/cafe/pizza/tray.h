#pragma once

#include "engine/render/particle_system.h"
#include "game/framework/animation/paralax.h"
#include "game/halls/cafe/pizza/stages.h"
#include "game/mall/shopping/item.h"

/// The lump of dough on the tray, which grows flat under a rolling pin.
class KafePizza_StageTray_Dough : public Common_Item {
 public:
  /// Rolls it on by `dt`: the whole way is 1.
  void SetSize(float dt);
  bool CheckComplete() const { return _t >= 1; }
  float T() const { return _t; }

  /// The picture that grows.
  Ref<Node> _scale;
  Ref<Common_ItemCollider> _collider;

 private:
  void onWired() override;
  void init() override;

  float _t = 0;
  Vec2 _initSize;
};

/// The rolling pin, dragged to and fro over the tray. Over the dough it rolls it, dusts flour and rumbles.
class KafePizza_StageTray_Rolling : public Common_Item {
 public:
  /// With the points "touch_down" and "touch_up".
  Ref<ObjectAnimation> _objectAnimation;
  /// The pin's wood, which turns as it rolls.
  Ref<ParalaxController> _paralaxController;
  /// On only while it is held.
  Ref<Common_ItemCollider> _collider;
  Ref<ParticleSystem> _particleSystem;

 private:
  void onWired() override;
  void init() override;
  void onTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;
  Vec3 onTouch_DownPosition(Ref<TouchObject> obj, Vec3 newWorldPos) override;
  void onTouch_DownMove_Update(Ref<TouchObject> obj, const Touches& touches) override;
  void onTouch_UpUniversal(Ref<TouchObject> obj, const Touches& touches) override;
  void onItemAnim_BackComplete() override;
  void OnItemCollider_TriggerEnter2D(Ref<Collider2D> other);
  void OnItemCollider_TriggerExit2D(Ref<Collider2D> other);

  /// The one under the pin.
  Ref<KafePizza_StageTray_Dough> _dough;
};

/// The tray, where the child rolls the dough out.
class KafePizza_StageTray : public KafePizza_Stage {
 public:
  Ref<KafePizza_StageTray_Dough> _dough;
  Ref<KafePizza_StageTray_Rolling> _rolling;

 private:
  void init() override;
  void onAnimation_ShowStart() override;
  void onAnimation_ShowComplete() override;
  void onAnimation_HideStart() override;
  void OnRolling_BackComplete(Ref<Common_Item> item);
};
