#pragma once

#include "game/framework/animation/object_size.h"

/// The ends of a map's strip. Each range is its lowest and its highest x.
class Map_CharacterBorder : public Component {
 public:
  /// Where the camera's middle keeps the whole view inside the strip.
  Vec2 BorderCam() const;
  /// Where shoppers wander.
  Vec2 BorderCharacters() const { return Inset(_characterOffset); }

 private:
  void onWired() override { DefaultToOwn(_objectSize); }
  Vec2 Inset(Vec2 margins) const;

  Ref<ObjectSize> _objectSize;
  /// What shoppers keep free at the left end and at the right.
  Vec2 _characterOffset;
};

/// Moves the main camera sideways along a map.
class Map_Camera : public Component {
 public:
  using actionCamera = Callback<>;

  static inline Ref<Map_Camera> instance;

  /// Follows that point, as far as the borders allow.
  void Set(Vec3 pos) const;
  /// The same for the left border (below 0) or the right one.
  void Set(int borderSide) const { Set(Vec3{BorderX(borderSide), 0, 0}); }
  /// Glides to that border.
  void Set(int borderSide, actionCamera onActionComplete);

  Ref<Map_CharacterBorder> _border;

 private:
  void onWired() override { DefaultToOwn(_border); }
  void onCreated() override { instance = this; }

  float BorderX(int borderSide) const;
};
