#pragma once

#include <vector>

#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/shake.h"
#include "game/halls/attractions/wakeboard/barrier.h"
#include "game/halls/attractions/wakeboard/rope.h"

/// Units a second.
inline constexpr float kTowingSpeed = 3;

/// What shows that the board is on the water and how fast: its wobble, its foam and its spray.
class AttractionsBeach_CharacterGfx : public Component {
 public:
  void Init() { SetEnable(true); }
  /// Also after each jump.
  void Go();
  void Stop();
  void JumpStart();
  void JumpComplete() { Go(); }
  void Stumble() { _jellyExtBreak->Play(); }
  void OnSpeedUpdate(float speed);

 private:
  void SetEnable(bool flag) const;

  Ref<ParticleSystem> _particleSystem;
  Ref<Shake_Rotation> _shakeRotation;
  Ref<ObjectJellyExt> _jellyExtJump;
  Ref<ObjectJellyExt> _jellyExtBreak;
  /// Where the board meets the water.
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
};

/// The child's animal on its board.
class AttractionsBeach_Character : public Component {
 public:
  using actionCharacter = Callback<>;

  void Init();
  /// Calls back when the rope has tightened, after that many seconds.
  void Go(float time, actionCharacter onActionComplete);
  void Stop(float time);
  void StopComplete() { _gfx->Stop(); }
  /// Only while it is being towed, and not from the air.
  void Jump();
  void Stumble() { _gfx->Stumble(); }
  void OnSpeedUpdate(float speed) { _gfx->OnSpeedUpdate(speed); }

  /// It has hit a barrier.
  actionCharacter OnCharacter_TriggerEnter2D;

 private:
  void onWired() override { DefaultToDescendants(_handle, _rope, _gfx, _characterCollider); }
  void OnJump_Complete();

  Ref<Node> _container;
  Ref<AttractionsBeach_CharacterHandle> _handle;
  Ref<AttractionsBeach_CharacterRope> _rope;
  Ref<AttractionsBeach_CharacterGfx> _gfx;
  Ref<AttractionsBeach_CharacterCollider> _characterCollider;
  /// The jump, and the squash after it. Neither may loop.
  Ref<Shake_Position> _shakePosition;
  Ref<Shake_Scale> _shakeScale;
  bool _isStop = true;
};
