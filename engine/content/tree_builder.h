#pragma once

#include <memory>
#include <string>

#include "engine/content/registry.h"

/// Puts trees together without running any hook, so that they can be wired first. Not for game code.
class TreeBuilder {
 public:
  static Node& AddChild(Node& parent, std::unique_ptr<Node> child) { return parent.Adopt(std::move(child)); }
  static void Remove(Node& node) { node.Detach(); }
  static Component& AddComponent(Node& node, const ContentClass& kind);

  /// A wired copy, outside the scene. Components that are not registered stay behind.
  static std::unique_ptr<Node> Copy(const Node& original);

 private:
  static std::unique_ptr<Node> CopyShape(const Node& original, Copies& copies);
};
