#pragma once

#include <vector>

#include "game/halls/attractions/claw/toys.h"

/// The cable from which the claw's head hangs.
class AttractionsToys_AutomatGrip_Rope : public Component {
 public:
  void SizeUpdate();

 private:
  void onWired() override;

  /// Its lower end.
  Ref<Node> _pointTransform;
  /// Pivoted at its top.
  Ref<SpriteRenderer> _ropeSR;
};

/// One finger of the claw. While it is enabled it knows which toys it touches.
class AttractionsToys_AutomatGrip_Hook : public Component {
 public:
  using actionGripHook = Callback<Ref<AttractionsToys_Toy>>;

  void Init();
  void SetEnable(bool flag);
  bool CheckToy(Ref<AttractionsToys_Toy> toy) const { return std::ranges::count(_toys, toy) > 0; }
  void Open(float time) { TurnTo(_angleOpen, time); }
  void Close(float time) { TurnTo(_angleClose, time); }

  actionGripHook OnGripHook_ToyConnect;

 private:
  void TurnTo(float angle, float time);
  void OnTriggerEnter2D(Ref<Collider2D> other);
  void OnTriggerExit2D(Ref<Collider2D> other);

  Ref<Common_ItemCollider> _collider;
  float _angleOpen = 0;
  float _angleClose = 0;
  std::vector<Ref<AttractionsToys_Toy>> _toys;
};

/// The claw's head. On its way down it grabs the first toy that all its hooks touch.
class AttractionsToys_AutomatGrip_Container : public Component {
 public:
  using actionGripContainer = Callback<>;

  void Init();
  /// Goes down, and comes up again with or without a toy.
  void Push();
  void HookOpen(float time);
  /// Lets its toy drop.
  void ToyFall();
  Ref<AttractionsToys_Toy> Toy() const { return _toy; }

  actionGripContainer OnGripContainer_UpComplete;

 private:
  void onWired() override { DefaultToDescendants(_hooks); }

  void HookClose(float time);
  void HookEnable(bool flag);
  void Move(float y, Callback<> onstart, Callback<> oncomplete);
  void CloseAndRise(Callback<> onstart);
  void OnMove_DownStart();
  void OnMove_DownComplete();
  void OnMove_UpComplete();
  void OnGripHook_ToyConnect(Ref<AttractionsToys_Toy> toy);

  /// Where a grabbed toy hangs.
  Ref<Node> _toyContainer;
  Ref<AttractionsToys_AutomatGrip_Rope> _rope;
  std::vector<Ref<AttractionsToys_AutomatGrip_Hook>> _hooks;

  Vec3 _initLocalPos;
  Ref<AttractionsToys_Toy> _toy;
};

/// How long the hooks take to open or to close.
inline constexpr float kHookSeconds = 0.5f;
