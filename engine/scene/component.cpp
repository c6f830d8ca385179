/*
 * Passes changes of enabling, and removal, on to `Lifecycle`.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

void Component::SetEnabled(bool enabled) {
  // Without a node, or when the value stays the same, nothing is refreshed.
  if (std::exchange(_enabled, enabled) != enabled && _node) Lifecycle::Refresh(*this);
}

void Component::RemoveFromNode() { Lifecycle::DestroyLater(Id()); }

std::string Component::Describe() const { return _node->Path() + " (" + Object::Describe() + ")"; }
