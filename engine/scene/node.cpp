/*
 * Keeps the tree of nodes and works out their poses. A move takes the owning pointer from the old
 * parent with Detach and gives it to the new one with Adopt, after which
 * Lifecycle::RefreshActivity must settle what is active. Only local poses are set directly: the
 * setters for world values convert them through the parent's pose. The world pose is a cache,
 * marked stale by any local change or move and worked out again on the next read.
 */
#include "engine/scene/node.h"

#include <stdexcept>
#include <utility>

#include "engine/core/text.h"
#include "engine/scene/lifecycle.h"

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& node = (parent ? *parent : Lifecycle::Root()).Adopt(std::make_unique<Node>(std::move(name)));
  // A new node begins inactive; this makes it active if its parent is.
  Lifecycle::RefreshActivity(node);
  return &node;
}

void Node::Destroy() {
  if (!_parent) throw std::logic_error("the template " + _name + " cannot be destroyed");
  Lifecycle::DestroyLater(Id());
}

void Node::KeepAcrossScenes() {
  // Comes first because it throws for a template, and because Lifecycle::DestroyScene looks at the
  // flag on top nodes only.
  SetParent({});
  _survivesScenes = true;
}

std::string Node::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

// Hides the root, so paths begin at the top nodes and ".." from one of them leads nowhere.
Ref<Node> Node::Parent() const { return _parent == &Lifecycle::Root() ? nullptr : _parent; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  Node& adopter = parent ? *parent : Lifecycle::Root();
  if (&adopter == _parent) return;
  if (!_parent) throw std::logic_error("the template " + _name + " cannot be given a parent");
  if (adopter.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

  // A copy, not a reference: the cached pose is overwritten once the node has its new parent.
  const Pose pose = WorldPose();
  adopter.Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPosition({pose.matrix.origin, pose.z});
    SetAngle(pose.angle);
    SetScale(pose.scale);
  }
  // Comes last, so that hooks run by the move see the final parent and pose.
  Lifecycle::RefreshActivity(*this);
}

void Node::SetLayer(std::string layer) {
  _layer = std::move(layer);
  NoteShapeChanged();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  NoteShapeChanged();
  child->_parent = this;
  child->InvalidatePose();
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  NoteShapeChanged();
  // The node must have a parent. Until Adopt sets a new one, it stands outside the scene.
  auto& siblings = std::exchange(_parent, nullptr)->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Holds the node while its emptied place is erased; without it the node would be destroyed here.
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view path) {
  Node* node = this;
  // Empty names and "." stay where they are, so "/bag" means the same as "bag". Among children of
  // the same name the first is taken.
  for (const std::string_view name : Split(path, "/")) {
    if (name == "..") {
      node = node->Parent().Get();
    } else if (!name.empty() && name != ".") {
      const auto child = std::ranges::find(node->_children, name, &Node::_name);
      node = child == node->_children.end() ? nullptr : child->get();
    }
    if (!node) break;
  }
  return node;
}

Ref<Node> Node::FindByName(std::string_view name) {
  if (_name == name) return this;
  for (const auto& child : _children) {
    if (auto found = child->FindByName(name)) return found;
  }
  return {};
}

void Node::SetActive(bool active) {
  if (std::exchange(_active, active) != active) Lifecycle::RefreshActivity(*this);
}

std::string_view Node::Layer() const {
  if (!_layer.empty()) return _layer;
  return _parent ? _parent->Layer() : kDefaultLayer;
}

void Node::SetLocalPosition(Vec3 position) {
  _position = position;
  InvalidatePose();
}

void Node::SetLocalAngle(float degrees) {
  // For example, -90 is stored as 270.
  _angle = Repeat(degrees, 360);
  InvalidatePose();
}

void Node::SetLocalScale(Vec2 scale) {
  _scale = scale;
  InvalidatePose();
}

void Node::SetPosition(Vec3 position) {
  SetPosition(position.XY());
  SetZ(position.z);
}

void Node::SetPosition(Vec2 position) {
  // A parent scaled to nothing has no inverse, and the position then stays as it was.
  if (const auto toParent = ParentPose().matrix.Inverse()) SetLocalPosition(toParent->Apply(position));
}

void Node::SetZ(float z) { SetLocalZ(z - ParentPose().z); }

void Node::SetAngle(float degrees) {
  // Undoes UpdatePose. Under a mirrored parent at 30, a world angle of 90 gives (90 - 30) * -1 =
  // -60, stored as 300; read back, 30 - 300 = -270 becomes 90.
  SetLocalAngle((degrees - ParentPose().angle) * ParentPose().Handedness());
}

void Node::SetScale(Vec2 scale) {
  const Vec2 outer = ParentPose().scale;
  // A world scale of 6 under a parent's 2 is stored as 3; a parent's 0 cannot be divided by.
  SetLocalScale({outer.x == 0 ? _scale.x : scale.x / outer.x, outer.y == 0 ? _scale.y : scale.y / outer.y});
}

Vec2 Node::ToLocal(Vec2 world) const {
  const auto inverse = LocalToWorld().Inverse();
  return inverse ? inverse->Apply(world) : Vec2{};
}

const Node::Pose& Node::ParentPose() const {
  static const Pose kWorld;
  return _parent ? _parent->WorldPose() : kWorld;
}

void Node::UpdatePose() const {
  // Brings stale ancestors up to date first, as far up as the nearest fresh one.
  const Pose& outer = ParentPose();
  _worldPose = {.matrix = outer.matrix * Affine::FromPose(_position, _angle, _scale),
                .z = outer.z + _position.z,
                .angle = Repeat(outer.angle + _angle * outer.Handedness(), 360),
                .scale = outer.scale * _scale};
  _poseIsStale = false;
}

// Below a stale node all are stale, since updating one updates its ancestors.
void Node::InvalidatePose() {
  if (std::exchange(_poseIsStale, true)) return;
  for (const auto& child : _children) child->InvalidatePose();
}

Component& Node::Hold(std::unique_ptr<Component> component) {
  NoteShapeChanged();
  component->_node = this;
  return *_components.emplace_back(std::move(component));
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = Hold(std::move(component));
  // Not guarded: if it throws, the caller gets the exception, and the component stays on the node
  // without having had its creation hook.
  added.onWired();
  Lifecycle::Refresh(added);
}
