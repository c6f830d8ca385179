/*
 * Handles hits between the rider and the barriers. The rider's collider finds the barrier it has
 * entered, has it burst and then passes the hit on to its owner.
 */
#include "game/halls/attractions/wakeboard/barrier.h"

#include "engine/content/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(AttractionsBeach_Barrier, ParalaxItem, _collider, _particleSystem, _spritesRenderer);
REGISTER_COMPONENT(AttractionsBeach_CharacterCollider, Component, _collider);

void AttractionsBeach_Barrier::onWired() {
  // This override replaces the base's wiring, so the base has to be called explicitly.
  ParalaxItem::onWired();
  DefaultToDescendants(_collider, _particleSystem, _spritesRenderer);
}

void AttractionsBeach_Barrier::SetCollision() {
  // A burst barrier has its collider off, so a further call doesn't start the burst again.
  if (_collider->IsEnabled()) SetWhole(false);
}

// Undoes an earlier burst whenever the item is shown anew.
void AttractionsBeach_Barrier::onItem_Show() { SetWhole(true); }

void AttractionsBeach_Barrier::SetWhole(bool flag) {
  for (const auto& picture : _spritesRenderer) picture->SetEnabled(flag);
  _collider->SetEnabled(flag);
  if (_particleSystem) flag ? _particleSystem->Stop() : _particleSystem->Play();
}

void AttractionsBeach_CharacterCollider::onWired() { DefaultToOwn(_collider); }

void AttractionsBeach_CharacterCollider::onCreated() {
  _collider->OnTriggerEnter2D.Subscribe(this, &AttractionsBeach_CharacterCollider::OnTriggerEnter2D);
}

void AttractionsBeach_CharacterCollider::OnTriggerEnter2D(Ref<Collider2D> other) {
  const auto barrier = other->GetComponent<AttractionsBeach_Barrier>();
  // Triggers that belong to anything but a barrier don't count as hits.
  if (!barrier) return;
  barrier->SetCollision();
  OnCharacterCollider_TriggerEnter2D();
}
