#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/helper.h"

class SpriteRenderer;

/// One snapshot of one property.
struct ObjectTransform_PluginParam {
  /// A position; an angle in z; a scale in x and y; or red, green, blue and alpha.
  struct Value {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    Vec3 XYZ() const { return {x, y, z}; }
  };

  /// Without a parent, the one stored earlier stays.
  void Set(Ref<Node> parent, Vec3 value, Vec3 localValue);

  Ref<Node> _parent;
  Value _value;
  Value _localValue;
};

/// The base of the keepers of one property's snapshots. A key that is not stored reads as zero or none.
class ObjectTransform_Plugin : public Component {
 public:
  void Init(Ref<Node> transform, const std::string& key);
  /// The empty key stores nothing.
  void Set(const std::string& key);
  void Load(const std::string& key);
  void SetParent(const std::string& key, Ref<Node> parent);
  bool Remove(const std::string& key) { return _params.erase(key) > 0; }
  void Clear() { _params.clear(); }

  /// The node that it acts on, if it keeps part of a pose.
  virtual Ref<Node> GetTransform() const { return {}; }
  Vec3 Get(const std::string& key) const { return Stored(key)._value.XYZ(); }
  Vec3 GetLocal(const std::string& key) const { return Stored(key)._localValue.XYZ(); }
  Ref<Node> GetParent(const std::string& key) const { return Stored(key)._parent; }
  /// The snapshot itself, to read or change until its key is removed; null if there is none.
  ObjectTransform_PluginParam* GetParam(const std::string& key);

 private:
  virtual void init(Ref<Node> /*transform*/) {}
  virtual void set(ObjectTransform_PluginParam& param) const = 0;
  virtual void load(const ObjectTransform_PluginParam& param) = 0;

  ObjectTransform_PluginParam Stored(const std::string& key) const;

  std::map<std::string, ObjectTransform_PluginParam> _params;
};

/// The base of the keepers of a part of a pose. Loading puts the node back under the parent that it had, with
/// its local value; if it had none, it gets its world value back.
class ObjectTransform_Pose : public ObjectTransform_Plugin {
 public:
  Ref<Node> GetTransform() const override { return _transform; }

  Ref<Node> _transform;

 private:
  virtual Vec3 read(bool isLocal) const = 0;
  virtual void write(Vec3 value, bool isLocal) = 0;

  void init(Ref<Node> transform) override;
  void set(ObjectTransform_PluginParam& param) const override;
  void load(const ObjectTransform_PluginParam& param) override;
};

/// Keeps positions.
class ObjectTransform_Position : public ObjectTransform_Pose {
 private:
  Vec3 read(bool isLocal) const override;
  void write(Vec3 value, bool isLocal) override;
};

/// Keeps angles, in z.
class ObjectTransform_Rotation : public ObjectTransform_Pose {
 private:
  Vec3 read(bool isLocal) const override;
  void write(Vec3 value, bool isLocal) override;
};

/// Keeps scales, in x and y.
class ObjectTransform_Scale : public ObjectTransform_Pose {
 private:
  Vec3 read(bool isLocal) const override;
  void write(Vec3 value, bool isLocal) override;
};

/// Keeps a sprite's colours.
class ObjectTransform_SpriteRenderer : public ObjectTransform_Plugin {
 public:
  Ref<SpriteRenderer> _spriteRenderer;

 private:
  void onWired() override;
  void set(ObjectTransform_PluginParam& param) const override;
  void load(const ObjectTransform_PluginParam& param) override;
};

/// Named snapshots of an object's pose and colour, so that it can be put back or flown there.
class ObjectTransform : public Component {
 public:
  /// Binds the plugins, and takes the first snapshot.
  void Init(const std::string& key);
  void Set(const std::string& key);
  void Load(const std::string& key);
  /// Replaces the parent that a snapshot has stored.
  void SetParent(const std::string& key, Ref<Node> parent);
  /// Whether any plugin held the key.
  bool Remove(const std::string& key);
  void Clear();

  template <class T>
  Ref<T> GetPlugin() const {
    return Helper::FirstOf<T>(_plugins);
  }

  // These ask the plugin of class `T`, and give zero or none without one.
  template <class T>
  Vec3 Get(const std::string& key) const {
    const auto plugin = GetPlugin<T>();
    return plugin ? plugin->Get(key) : Vec3();
  }
  template <class T>
  Vec3 GetLocal(const std::string& key) const {
    const auto plugin = GetPlugin<T>();
    return plugin ? plugin->GetLocal(key) : Vec3();
  }
  template <class T>
  Ref<Node> GetParent(const std::string& key) const {
    const auto plugin = GetPlugin<T>();
    return plugin ? plugin->GetParent(key) : Ref<Node>();
  }
  template <class T>
  Ref<Node> GetTransform() const {
    const auto plugin = GetPlugin<T>();
    return plugin ? plugin->GetTransform() : Ref<Node>();
  }

 private:
  void onWired() override;

  /// For the plugins that name no node of their own.
  Ref<Node> _transform;
  std::vector<Ref<ObjectTransform_Plugin>> _plugins;
};
