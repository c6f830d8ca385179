#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/callback.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

/// A piece of behaviour or appearance on a node. The engine calls its hooks, and logs whatever they throw.
class Component : public Object {
 public:
  /// Not yet usable in the constructor.
  Node& GetNode() const { return *_node; }
  /// The node's position in the world.
  Vec3 Position() const { return _node->Position(); }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, and on a node that is active in the scene.
  bool IsActiveAndEnabled() const { return _enabled && _node->IsActiveInHierarchy(); }

  /// Takes this component off its node at the end of the frame.
  void RemoveFromNode();

  template <class T>
  Ref<T> GetComponent() const {
    return _node->GetComponent<T>();
  }

  /// Runs the routine up to its first wait. It ends with this component, or when the node is deactivated;
  /// on a node that is inactive already it goes on once the node is activated.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops the routine that `slot` names and starts this one in its place. `slot` names the new routine
  /// from its very first step on, so that step may stop or restart it.
  void RestartRoutine(RoutineHandle& slot, Routine routine);
  void StopAllRoutines();

  std::string Describe() const override;

 protected:
  /// For `onWired`: each reference that the content left empty gets this node, or its component of that
  /// class.
  template <class... T>
  void DefaultToOwn(Ref<T>&... references) const {
    ((references = references ? references : Own<T>()), ...);
  }

  /// For `onWired`: each reference or list that the content left empty gets the first, or all, of the
  /// components of that class on this node and below it, this one apart.
  template <class... Field>
  void DefaultToDescendants(Field&... fields) const {
    (FillFromDescendants(fields), ...);
  }

 private:
  friend class Lifecycle;
  friend class Node;

  /// All content fields of the tree have been set. Runs on templates and on each copy, active or not:
  /// the place to fill in default references and to check the content, and for nothing else.
  virtual void onWired() {}
  /// The node has become active in the scene for the first time.
  virtual void onCreated() {}
  /// `IsActiveAndEnabled` has become true.
  virtual void onEnabled() {}
  /// Once, after the frame's creation hooks and before the first `onFrame`, in the order of enabling.
  virtual void onStarted() {}
  /// Every frame while active and enabled, in the order of starting.
  virtual void onFrame() { _wantsFrames = false; }
  /// The same, after all `onFrame` hooks, tweens, routines and clips.
  virtual void onLateFrame() { _wantsLateFrames = false; }
  /// `IsActiveAndEnabled` has become false, or destruction begins.
  virtual void onDisabled() {}
  /// Only after `onCreated`. The whole tree that is being destroyed is still there.
  virtual void onDestroyed() {}
  virtual void onFocusChanged(bool /*hasFocus*/) {}
  /// The window has been minimised, or has come back.
  virtual void onPauseChanged(bool /*isPaused*/) {}
  virtual void onQuitting() {}

  template <class T>
  Ref<T> Own() const {
    if constexpr (std::same_as<T, Node>) {
      return _node;
    } else {
      return GetComponent<T>();
    }
  }

  template <class T>
  void FillFromDescendants(std::vector<Ref<T>>& list) const {
    if (!list.empty()) return;
    list = _node->GetComponentsInChildren<T>();
    std::erase(list, this);
  }

  template <class T>
  void FillFromDescendants(Ref<T>& reference) const {
    if (reference) return;
    std::vector<Ref<T>> found;
    FillFromDescendants(found);
    if (!found.empty()) reference = found.front();
  }

  Node* _node = nullptr;
  bool _enabled = true;
  bool _wasCreated = false;
  bool _wasStarted = false;
  bool _wasDestroyed = false;
  bool _toldEnabled = false;
  // Cleared by the default hooks, so that a component without its own costs nothing from then on.
  bool _wantsFrames = true;
  bool _wantsLateFrames = true;
};

/// Copies the component's node (see `Instantiate` for nodes) and returns the copy's same component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
  return Instantiate(original->GetNode(), placement)->template GetComponent<T>();
}
