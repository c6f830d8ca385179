#pragma once

#include <string>

#include "engine/content/value.h"
#include "engine/scene/component.h"

/// Templates: trees of nodes outside the scene, built from YAML (docs/content.md). They can be asked
/// about and copied with `Instantiate`, but never run. Faults throw a `ContentError`.
namespace Templates {

/// By its name in the content folder, without ".yaml". It is built once, and keeps its identity.
Ref<Node> Load(const std::string& name);

/// Until the world is reset, `Load` answers with `other` for that name; if it is empty, as for a missing
/// file.
void Replace(const std::string& name, Ref<Node> other);

/// A template that is written out in a field: `{use: ./balloon, scale: 2}`.
Ref<Node> FromValue(const ContentValue& description);

/// From text, as though it stood in that file.
Ref<Node> FromText(const std::string& yaml, const std::string& fileName = "inline.yaml");

}  // namespace Templates
