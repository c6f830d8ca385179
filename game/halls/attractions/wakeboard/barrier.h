#pragma once

#include <vector>

#include "game/framework/animation/paralax_item.h"

class ParticleSystem;

/// Something afloat in the rider's way. It bursts when it is hit, and is whole again when it next comes by.
class AttractionsBeach_Barrier : public ParalaxItem {
 public:
  void SetCollision();

 private:
  void onWired() override;
  void onItem_Show() override;
  void SetWhole(bool flag);

  Ref<Collider2D> _collider;
  /// Optional.
  Ref<ParticleSystem> _particleSystem;
  std::vector<Ref<SpriteRenderer>> _spritesRenderer;
};

/// The part of the rider that barriers can hit.
class AttractionsBeach_CharacterCollider : public Component {
 public:
  using actionCharacterCollider = Callback<>;

  actionCharacterCollider OnCharacterCollider_TriggerEnter2D;

 private:
  void onWired() override;
  void onCreated() override;
  void OnTriggerEnter2D(Ref<Collider2D> other);

  Ref<Collider2D> _collider;
};
