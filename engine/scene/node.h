#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

class Component;

/// A named place in the scene's tree, with a pose, children and components. Its parent owns it; everyone
/// else holds a `Ref`. Angles are degrees, counter-clockwise, and read back in [0, 360).
class Node final : public Object {
 public:
  /// A node outside the scene, where nothing is active: the root of a template.
  explicit Node(std::string name);
  ~Node() override;

  /// A new, empty node; at the top of the scene if it has no parent.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  /// Destroys the node and all below it at the end of the frame.
  void Destroy();
  /// Moves the node to the top of the scene and lets it survive the loading of other scenes.
  void KeepAcrossScenes();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the top down, with slashes.
  std::string Path() const;
  std::string Describe() const override { return Path(); }

  /// Empty at the top of the scene.
  Ref<Node> Parent() const;
  enum class Keep { WorldPose, LocalPose };
  /// Makes the node the last child of `parent`, or moves it to the top of the scene.
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
  std::vector<Ref<Node>> Children() const;
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Node& ancestor) const;
  /// The node at a path of names, such as "counter/bag" or "../lid"; empty if there is none.
  Ref<Node> Find(std::string_view path);
  /// This node or the first one below it, depth first, that has the name.
  Ref<Node> FindByName(std::string_view name);

  /// Calls `visit` with this node and each one below it, parents first. It must not change the tree.
  template <class Visit>
  void ForEachNode(const Visit& visit) {
    visit(*this);
    for (const auto& child : _children) child->ForEachNode(visit);
  }

  /// Like `ForEachNode`, but goes below a node only where `visit` returns true.
  template <class Visit>
  void ForEachNodeWhere(const Visit& visit) {
    if (!visit(*this)) return;
    for (const auto& child : _children) child->ForEachNodeWhere(visit);
  }

  /// The same, and calls `leave` with each node for which `visit` returned true, after all below it.
  template <class Visit, class Leave>
  void ForEachNodeWhere(const Visit& visit, const Leave& leave) {
    if (!visit(*this)) return;
    for (const auto& child : _children) child->ForEachNodeWhere(visit, leave);
    leave(*this);
  }

  /// The node's own flag.
  bool IsActive() const { return _active; }
  /// In the scene, with its own flag and those of all its ancestors set.
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  /// Creation, enabling and disabling hooks run inside this call.
  void SetActive(bool active);
  /// Counts the times that the node has stopped being active. Routines and tweens end when it changes.
  std::uint32_t Deactivations() const { return _deactivations; }

  /// The layer of the scene's top where it names none.
  static constexpr std::string_view kDefaultLayer = "Default";
  /// The render layer: the node's own, else its parent's, else `kDefaultLayer`.
  std::string_view Layer() const;
  /// The node's own render layer; empty where it takes its parent's.
  std::string_view OwnLayer() const { return _layer; }
  void SetLayer(std::string layer);

  /// Counts the changes to the shape of every tree: a node or a component added or taken away, or a layer
  /// named. What is found by walking a tree holds until it changes.
  static std::uint64_t ShapeChanges() { return shapeChanges; }

  Vec3 LocalPosition() const { return _position; }
  float LocalAngle() const { return _angle; }
  Vec2 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position);
  /// Keeps z.
  void SetLocalPosition(Vec2 position) { SetLocalPosition({position, _position.z}); }
  void SetLocalX(float x) { SetLocalPosition({x, _position.y, _position.z}); }
  void SetLocalY(float y) { SetLocalPosition({_position.x, y, _position.z}); }
  void SetLocalZ(float z) { SetLocalPosition({_position.x, _position.y, z}); }
  void SetLocalAngle(float degrees);
  /// A negative scale mirrors. Depth is never scaled.
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  /// In the world.
  Vec3 Position() const { return {WorldPose().matrix.origin, WorldPose().z}; }
  float Angle() const { return WorldPose().angle; }
  Vec2 Scale() const { return WorldPose().scale; }
  void SetPosition(Vec3 position);
  /// Keeps z.
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition(Vec2{x, Position().y}); }
  void SetY(float y) { SetPosition(Vec2{Position().x, y}); }
  void SetZ(float z);
  void SetAngle(float degrees);
  /// An axis that the parent flattens keeps its local scale.
  void SetScale(Vec2 scale);

  const Affine& LocalToWorld() const { return WorldPose().matrix; }
  Vec3 ToWorld(Vec3 local) const { return {ToWorld(local.XY()), WorldPose().z + local.z}; }
  Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec3 ToLocal(Vec3 world) const { return {ToLocal(world.XY()), world.z - WorldPose().z}; }
  /// The origin, when the node is scaled to nothing.
  Vec2 ToLocal(Vec2 world) const;

  /// On an active node the new component's creation hook runs inside this call.
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// The first component of that class or interface; empty if there is none.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (auto* found = Cast<T>(component.get())) return found;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found, false);
    return found;
  }

  /// On this node and below it, parents first, active or not.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() const {
    std::vector<Ref<T>> found;
    Collect(found, true);
    return found;
  }

  template <class T>
  Ref<T> GetComponentInChildren() const {
    if (auto own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
      if (auto found = child->GetComponentInChildren<T>()) return found;
    }
    return {};
  }

  /// On this node or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetComponentInParent() const {
    if (auto own = GetComponent<T>()) return own;
    return _parent ? _parent->GetComponentInParent<T>() : Ref<T>();
  }

 private:
  friend class Lifecycle;
  friend class TreeBuilder;

  struct Pose {
    Affine matrix;
    float z = 0;
    float angle = 0;
    Vec2 scale{1, 1};

    /// -1 in a mirror, where turns go the other way.
    float Handedness() const { return Sign(scale.x) * Sign(scale.y); }
  };

  template <class T, class From>
  static T* Cast(From* component) {
    return dynamic_cast<T*>(component);
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& found, bool deep) const {
    for (const auto& component : _components) {
      if (auto* match = Cast<T>(component.get())) found.emplace_back(match);
    }
    if (!deep) return;
    for (const auto& child : _children) child->Collect(found, true);
  }

  const Pose& WorldPose() const {
    if (_poseIsStale) UpdatePose();
    return _worldPose;
  }
  const Pose& ParentPose() const;
  void UpdatePose() const;
  void InvalidatePose();

  Component& Hold(std::unique_ptr<Component> component);
  /// Holds it, and runs its first hooks.
  void Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  static void NoteShapeChanged() { ++shapeChanges; }

  /// Only the main thread changes a tree.
  static inline std::uint64_t shapeChanges = 0;

  std::string _name;
  std::string _layer;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec3 _position;
  float _angle = 0;
  Vec2 _scale{1, 1};
  mutable Pose _worldPose;
  mutable bool _poseIsStale = true;
  bool _active = true;
  bool _activeInHierarchy = false;
  bool _survivesScenes = false;
  std::uint32_t _deactivations = 0;
};

/// Where a copy goes. It keeps the original's local pose.
struct Placement {
  /// Empty for the top of the scene.
  Ref<Node> parent;
  /// False holds the copy back, hooks and all, until it is activated. Else it is as active as the original.
  bool active = true;
};

/// Copies a template or a live node into the scene, with all below it and the content fields of their
/// components. References within the original point within the copy; all others stay as they are.
Ref<Node> Instantiate(const Node& original, const Placement& placement = {});
