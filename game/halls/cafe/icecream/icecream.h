#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/shake.h"
#include "game/mall/shopping/item.h"

/// The steps of an ice cream, in the order they are built.
NAMED_ENUM(ICECREAM_PARTS, NONE = 0, CONE = 10, ICECREAM, POWDER, TOP);

/// One picture of a step of the ice cream. It pops in ("show") when its step is chosen, and waits posed at
/// the end of "hide".
class KafeIcecream_IcecreamPartItem : public Component {
 public:
  using actionPartItem = Callback<Ref<KafeIcecream_IcecreamPartItem>>;

  void Init() { _objectAnimation->Init(); }
  /// Shows variant `pid`, if the item takes part in it.
  void Show(int pid);
  /// It has popped in and come to rest.
  bool CheckShow() const;
  void Reset() { _objectAnimation->Set("hide", 1); }

  actionPartItem OnItem_ShowComplete;

  Ref<ObjectAnimation> _objectAnimation;
  /// Optional.
  Ref<ObjectJelly> _jelly;

 protected:
  /// Takes on variant `pid`, and says whether the item shows in it.
  virtual bool show(int /*pid*/) { return true; }
  void onWired() override { DefaultToOwn(_objectAnimation); }
};

/// A picture from a list, one for each variant.
class KafeIcecream_IcecreamPartItem_Pictured : public KafeIcecream_IcecreamPartItem {
 public:
  Ref<SpriteRenderer> _spriteRenderer;
  std::vector<Sprite> _sprites;

 protected:
  bool show(int pid) override;

 private:
  void onWired() override;
};

/// The cone, or the cup.
class KafeIcecream_IcecreamPartItem_Cone : public KafeIcecream_IcecreamPartItem_Pictured {};

/// A scoop, which lands with a soft plop.
class KafeIcecream_IcecreamPartItem_Icecream : public KafeIcecream_IcecreamPartItem_Pictured {
 protected:
  bool show(int pid) override;
};

/// What is strewn over the top scoop.
class KafeIcecream_IcecreamPartItem_Powder : public KafeIcecream_IcecreamPartItem_Pictured {
 protected:
  bool show(int pid) override;
};

/// One topping: it alone of the toppings shows when its variant is chosen.
class KafeIcecream_IcecreamPartItem_Top : public KafeIcecream_IcecreamPartItem {
 public:
  /// The variant that it stands for.
  int _pid = 0;

 protected:
  bool show(int pid) override;
};

/// One step of the ice cream: its pictures pop in, and when the last has, the step wobbles and reports.
class KafeIcecream_IcecreamPart : public Component {
 public:
  using actionIcecreamPart = Callback<>;

  void Init();
  void Show(int pid, actionIcecreamPart onActionComplete);
  void Reset();

  Ref<Node> _transform;
  ICECREAM_PARTS _partType = ICECREAM_PARTS::NONE;
  /// Optional.
  Ref<ObjectJelly> _jelly;
  std::vector<Ref<KafeIcecream_IcecreamPartItem>> _items;

 private:
  void onWired() override;
  void OnItem_ShowComplete(Ref<KafeIcecream_IcecreamPartItem> item);
  void Report();

  actionIcecreamPart _onActionComplete;
};

/// The finished ice cream's cheer: it swells and rocks, sparkles, and settles.
class KafeIcecream_IcecreamComplete : public Component {
 public:
  using actionComplete = Callback<>;

  void Init() { _objectAnimation->Init(); }
  void Play(actionComplete onActionComplete);

  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<ParticleSystem> _particleSystem;
  Ref<Shake_Main> _shakeR;

 private:
  void onWired() override { DefaultToOwn(_objectAnimation); }
  void OnShow_Complete();
  void OnHide_Complete();

  actionComplete _onActionComplete;
};

/// The ice cream that the child builds: cone, ice cream, powder and topping. It is never touched; when done
/// it flies into a task.
class KafeIcecream_Icecream : public Common_Item {
 public:
  using actionIcecreamPart = KafeIcecream_IcecreamPart::actionIcecreamPart;
  using actionComplete = KafeIcecream_IcecreamComplete::actionComplete;

  /// Shows variant `pid` of that step. Nothing happens for a step that the ice cream lacks.
  void Show(ICECREAM_PARTS partType, int pid, actionIcecreamPart onActionComplete);
  void Complete(actionComplete actionComplete);
  /// Back in its place, with every step hidden.
  void Reset();

  Ref<KafeIcecream_IcecreamComplete> _complete;
  /// One for each step.
  std::vector<Ref<KafeIcecream_IcecreamPart>> _parts;

 private:
  void onWired() override;
  void init() override;
};
