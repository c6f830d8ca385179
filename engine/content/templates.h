#pragma once

#include <span>
#include <string>

#include "engine/content/value.h"
#include "engine/scene/component.h"

/// Templates: trees of nodes outside the scene, built from YAML (docs/content.md). They can be asked
/// about and copied with `Instantiate`, but never run. Faults throw a `ContentError`.
namespace Templates {

/// By its name in the content folder, without ".yaml". It is built once, and keeps its identity until it is
/// let go (see `LetGo`). A template asked for here, outside the building of another, is held for the run.
Ref<Node> Load(const std::string& name);

/// Until the world is reset, `Load` answers with `other` for that name; if it is empty, as for a missing
/// file.
void Replace(const std::string& name, Ref<Node> other);

/// A template that is written out in a field: `{use: ./balloon, scale: 2}`.
Ref<Node> FromValue(const ContentValue& description);

/// From text, as though it stood in that file.
Ref<Node> FromText(const std::string& yaml, const std::string& fileName = "inline.yaml");

/// Holds `unused` no longer, and destroys every template that neither a held one nor one of `inUse` uses,
/// itself or through the templates that its fields name: a scene that has ended and will not soon come again
/// lets go of its own, and what the scenes in use and the program hold stays as it was. What asks for a
/// template by name later has it built anew, with a new identity. Not while a template is being built.
void LetGo(const Ref<Node>& unused, std::span<const Ref<Node>> inUse);

}  // namespace Templates
