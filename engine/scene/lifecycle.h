#pragma once

#include "engine/scene/component.h"

/// The engine's side of the components' hooks: who is told what, and when. Not for game code.
class Lifecycle {
 public:
  static Node& Root();

  /// Runs `onWired` on a whole tree, children first, and lets what it throws through.
  static void Wire(Node& tree);
  /// Brings a tree's activity in line with its flags and its parent, then tells its components.
  static void RefreshActivity(Node& tree);
  /// Tells one component of whatever has changed for it.
  static void Refresh(Component& component);

  static void StartPending();
  static void RunFrameHooks();
  static void RunLateFrameHooks();

  static void DestroyLater(ObjectId nodeOrComponent);
  /// Marks the scene's top nodes for destruction.
  static void DestroyScene(bool evenKeptNodes);
  static void DestroyMarked();

  static void TellFocus(bool hasFocus);
  static void TellPause(bool isPaused);
  static void TellQuit();

 private:
  static void UpdateActivity(Node& node, std::vector<Ref<Component>>& affected);
  static void RunHooks(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                       bool Component::* isWanted);
  static void TellDestroyed(Component& component);
  static void TellDestroyed(Node& tree);
  static void Free(Object& object);
};
