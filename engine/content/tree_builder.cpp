/*
 * Copies trees of nodes in two passes. `CopyShape` makes the nodes and components and notes which
 * copy belongs to which original; `Copy` then copies the fields with that complete map at hand,
 * and wires the result. `Instantiate` hangs such a copy into the scene and refreshes its activity
 * last.
 */
#include "engine/content/tree_builder.h"

#include "engine/scene/lifecycle.h"

// `kind.create` must be set; callers check it first.
Component& TreeBuilder::AddComponent(Node& node, const ContentClass& kind) {
  return node.Hold(kind.create());
}

std::unique_ptr<Node> TreeBuilder::CopyShape(const Node& original, Copies& copies) {
  auto copy = std::make_unique<Node>(original._name);
  copy->_layer = original._layer;
  copy->_position = original._position;
  copy->_angle = original._angle;
  copy->_scale = original._scale;
  copy->_active = original._active;
  copies.emplace(&original, copy.get());

  for (const auto& owned : original._components) {
    const Component& component = *owned;
    const ContentClass* kind = ContentClass::Find(typeid(component));
    if (!kind || !kind->create) continue;
    Component& added = AddComponent(*copy, *kind);
    added.SetEnabled(component.IsEnabled());
    copies.emplace(&component, &added);
  }
  for (const auto& child : original._children) copy->Adopt(CopyShape(*child, copies));
  return copy;
}

std::unique_ptr<Node> TreeBuilder::Copy(const Node& original) {
  Copies copies;
  auto copy = CopyShape(original, copies);
  for (const auto& [from, to] : copies) {
    // The map holds nodes too, which have no fields to copy here.
    if (const auto* component = dynamic_cast<const Component*>(from)) {
      // `Find` has an answer, since `CopyShape` enters only components whose class it found.
      ContentClass::Find(typeid(*component))->CopyFields(component, static_cast<Component*>(to), copies);
    }
  }
  Lifecycle::Wire(*copy);
  return copy;
}

Ref<Node> Instantiate(const Node& original, const Placement& placement) {
  auto built = TreeBuilder::Copy(original);
  // Done before the copy joins the scene, so that `RefreshActivity` sees its final state.
  if (!placement.active) built->SetActive(false);
  Node& copy =
      TreeBuilder::AddChild(placement.parent ? *placement.parent : Lifecycle::Root(), std::move(built));
  Lifecycle::RefreshActivity(copy);
  return &copy;
}
