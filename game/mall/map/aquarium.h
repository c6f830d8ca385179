#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/characters/animator_player.h"
#include "game/mall/shopping/fish_type.h"

/// A lane of the aquarium, for one fish.
class MapFood_AquariumRoute : public Component {
 public:
  /// Narrows the lane so that the whole of a fish of that size stays inside.
  void Init(ObjectSize& objectSize);
  /// The left end below 0, the right end above, and anywhere between for 0.
  Vec3 GetPos(float sign) const;
  bool Allows(FISH_TYPE fishType) const { return std::ranges::count(_fishesType, fishType) > 0; }

 private:
  void onWired() override { DefaultToOwn(_objectSize); }

  std::vector<FISH_TYPE> _fishesType;
  Ref<ObjectSize> _objectSize;
  float _left = 0;
  float _right = 0;
};

/// A fish that swims to and fro in its lane for ever.
class MapFood_AquariumFish : public Component {
 public:
  void Init(Ref<MapFood_AquariumRoute> route);

  FISH_TYPE _fishType = FISH_TYPE::NONE;

 private:
  void onWired() override;
  /// 1 swims to the left.
  void Move(float facing);

  /// Mirrored to turn it; the picture in it faces left.
  Ref<Node> _direction;
  Ref<AnimatorPlayer> _player;
  Ref<ObjectSize> _objectSize;
  Ref<MapFood_AquariumRoute> _route;
};

/// The food hall's aquarium. Each fish keeps the lane that it drew on the first visit.
class MapFood_Aquarium : public Component {
 private:
  void onWired() override { DefaultToDescendants(_fishes, _routes); }
  void onStarted() override;
  /// The index of a random free lane that takes that kind.
  int GetRoute(FISH_TYPE fishType) const;

  std::vector<Ref<MapFood_AquariumFish>> _fishes;
  std::vector<Ref<MapFood_AquariumRoute>> _routes;
  /// By fish, the index of its lane.
  static inline WorldLocal<std::vector<int>> _sroutes;
};
