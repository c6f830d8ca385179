/*
 * Registers the rigidbody and spring components and keeps the list of bodies that are switched on,
 * in that order; the physics step reads it to learn which bodies to move.
 */
#include "engine/physics/rigidbody.h"

#include "engine/content/registry.h"
#include "engine/scene/world.h"

REGISTER_COMPONENT(Rigidbody2D, Component, bodyType, mass, gravityScale, linearDrag, angularDrag,
                   freezeRotation);
REGISTER_COMPONENT(SpringJoint2D, Component, frequency, dampingRatio, distance, anchor, connectedBody,
                   connectedAnchor);

namespace {

WorldLocal<std::vector<Ref<Rigidbody2D>>> enabledBodies;

}  // namespace

const std::vector<Ref<Rigidbody2D>>& Rigidbody2D::Enabled() { return *enabledBodies; }

void Rigidbody2D::onEnabled() { enabledBodies->emplace_back(this); }

void Rigidbody2D::onDisabled() { std::erase(*enabledBodies, this); }
