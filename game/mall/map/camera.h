#pragma once

#include <span>
#include <vector>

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

/// Where the view frames a door: the door's x, and the middle of the view that frames it.
struct Map_Frame {
  float door = 0;
  float middle = 0;
};

/// How far the walker may stand left of the view's middle, and right of it.
struct Map_Reach {
  float left = 0;
  float right = 0;
};

/// The middle of the view for a walker at `walker`, as far as that keeps it within reach: the frame of a
/// door while the walker stands before it, and the walker itself where no door is near; between the two it
/// turns smoothly, and never back. `frames` go from left to right.
float Map_ViewMiddle(float walker, std::span<const Map_Frame> frames, Map_Reach reach);

/// Moves the main camera sideways along a map.
class Map_Camera : public Component {
 public:
  using actionCamera = Callback<>;

  static inline Ref<Map_Camera> instance;
  /// How far inside the view the walker stays.
  static constexpr float kWalkerMargin = 0.75f;

  /// Follows that point, as far as the borders allow: the walker, or the door that it stands before.
  void Set(Vec3 pos) const;
  /// The same for the left border (below 0) or the right one.
  void Set(int borderSide) const { MoveTo(BorderX(borderSide)); }
  /// Glides to that border.
  void Set(int borderSide, actionCamera onActionComplete);

  /// Where the view frames each of the map's doors, from left to right.
  std::vector<Map_Frame> Frames() const;

  Ref<Map_CharacterBorder> _border;

 private:
  void onWired() override { DefaultToOwn(_border); }
  void onCreated() override { instance = this; }

  float BorderX(int borderSide) const;
  void MoveTo(float x) const;

  /// How much of the view's right side the task panel covers: a front stands in the middle of the rest.
  float _panelWidth = 0;
  /// If above 0, how far left of the middle the walker may stand as the view follows it, as where something
  /// above its head would else reach Back.
  float _mostLeftOfMiddle = 0;
};
