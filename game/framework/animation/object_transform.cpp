/*
 * Saves and restores named snapshots of single properties. `ObjectTransform` passes each request
 * to its plugins, and each plugin keeps its own map from key to snapshot. The base class handles
 * the keys, while the subclasses read and write the property itself. `Init` must come before other
 * calls wherever a pose plugin has no node of its own, since it hands over the shared one.
 */
#include "game/framework/animation/object_transform.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(ObjectTransform_Plugin, Component);
REGISTER_COMPONENT(ObjectTransform_Pose, ObjectTransform_Plugin, _transform);
REGISTER_COMPONENT(ObjectTransform_Position, ObjectTransform_Pose);
REGISTER_COMPONENT(ObjectTransform_Rotation, ObjectTransform_Pose);
REGISTER_COMPONENT(ObjectTransform_Scale, ObjectTransform_Pose);
REGISTER_COMPONENT(ObjectTransform_SpriteRenderer, ObjectTransform_Plugin, _spriteRenderer);
REGISTER_COMPONENT(ObjectTransform, Component, _transform, _plugins);

void ObjectTransform_PluginParam::Set(Ref<Node> parent, Vec3 value, Vec3 localValue) {
  if (parent) _parent = parent;
  _value = {value.x, value.y, value.z};
  _localValue = {localValue.x, localValue.y, localValue.z};
}

void ObjectTransform_Plugin::Init(Ref<Node> transform, const std::string& key) {
  // Binding comes before the snapshot, which reads the node. An empty key binds without storing.
  init(transform);
  Set(key);
}

void ObjectTransform_Plugin::Set(const std::string& key) {
  // A known key keeps its entry and is written over, which is how a parent stored earlier can
  // remain.
  if (!key.empty()) set(_params[key]);
}

void ObjectTransform_Plugin::Load(const std::string& key) {
  // An unknown key leaves the object as it is.
  if (const auto* param = GetParam(key)) load(*param);
}

void ObjectTransform_Plugin::SetParent(const std::string& key, Ref<Node> parent) {
  auto* param = GetParam(key);
  // Plugins without a node, such as the one for colours, are passed over. The stored values stay,
  // so the next load applies the old local value under the new parent: local x = 1 under an
  // unscaled, unturned parent at 10 ends at 11.
  if (param && GetTransform()) param->_parent = parent;
}

ObjectTransform_PluginParam* ObjectTransform_Plugin::GetParam(const std::string& key) {
  // Looking up with `[]` would create an empty snapshot, and `Load` would then apply its zeros.
  const auto found = _params.find(key);
  return found == _params.end() ? nullptr : &found->second;
}

ObjectTransform_PluginParam ObjectTransform_Plugin::Stored(const std::string& key) const {
  const auto found = _params.find(key);
  return found == _params.end() ? ObjectTransform_PluginParam() : found->second;
}

void ObjectTransform_Pose::init(Ref<Node> transform) {
  // A node that is already set wins, so a later `Init` does not bind the plugin to another one.
  if (!_transform) _transform = transform;
}

void ObjectTransform_Pose::set(ObjectTransform_PluginParam& param) const {
  param.Set(_transform->Parent(), read(false), read(true));
}

void ObjectTransform_Pose::load(const ObjectTransform_PluginParam& param) {
  // Without a stored parent the node stays under its present one and gets its world value.
  if (!param._parent) return write(param._value.XYZ(), false);
  // The local value has its meaning under the stored parent, so the node moves there before the
  // write. When several pose plugins load the same key, the later ones usually find the parent in
  // place.
  if (_transform->Parent() != param._parent) _transform->SetParent(param._parent);
  write(param._localValue.XYZ(), true);
}

Vec3 ObjectTransform_Position::read(bool isLocal) const {
  return isLocal ? _transform->LocalPosition() : _transform->Position();
}

void ObjectTransform_Position::write(Vec3 value, bool isLocal) {
  isLocal ? _transform->SetLocalPosition(value) : _transform->SetPosition(value);
}

Vec3 ObjectTransform_Rotation::read(bool isLocal) const {
  return {0, 0, isLocal ? _transform->LocalAngle() : _transform->Angle()};
}

void ObjectTransform_Rotation::write(Vec3 value, bool isLocal) {
  isLocal ? _transform->SetLocalAngle(value.z) : _transform->SetAngle(value.z);
}

Vec3 ObjectTransform_Scale::read(bool isLocal) const {
  // The 1 in z is a filler that `write` drops.
  return {isLocal ? _transform->LocalScale() : _transform->Scale(), 1};
}

void ObjectTransform_Scale::write(Vec3 value, bool isLocal) {
  isLocal ? _transform->SetLocalScale(value.XY()) : _transform->SetScale(value.XY());
}

void ObjectTransform_SpriteRenderer::onWired() { DefaultToDescendants(_spriteRenderer); }

void ObjectTransform_SpriteRenderer::set(ObjectTransform_PluginParam& param) const {
  const auto [r, g, b, a] = _spriteRenderer->color;
  // Alpha goes into `w`, which `Get` and `GetLocal` leave out; `load` reads it from the snapshot.
  param._value = param._localValue = {r, g, b, a};
}

void ObjectTransform_SpriteRenderer::load(const ObjectTransform_PluginParam& param) {
  const auto [r, g, b, a] = param._value;
  _spriteRenderer->color = {r, g, b, a};
}

void ObjectTransform::Init(const std::string& key) {
  for (const auto& plugin : _plugins) plugin->Init(_transform, key);
}

void ObjectTransform::Set(const std::string& key) {
  for (const auto& plugin : _plugins) plugin->Set(key);
}

void ObjectTransform::Load(const std::string& key) {
  for (const auto& plugin : _plugins) plugin->Load(key);
}

void ObjectTransform::SetParent(const std::string& key, Ref<Node> parent) {
  for (const auto& plugin : _plugins) plugin->SetParent(key, parent);
}

bool ObjectTransform::Remove(const std::string& key) {
  bool wasHeld = false;
  // `|=` calls every plugin. A short-circuiting `||` would stop at the first hit and leave the key
  // in the others.
  for (const auto& plugin : _plugins) wasHeld |= plugin->Remove(key);
  return wasHeld;
}

void ObjectTransform::Clear() {
  for (const auto& plugin : _plugins) plugin->Clear();
}

void ObjectTransform::onWired() {
  DefaultToOwn(_transform);
  if (_plugins.empty()) _plugins = GetNode().GetComponents<ObjectTransform_Plugin>();
}
