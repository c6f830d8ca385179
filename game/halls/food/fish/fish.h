#pragma once

#include <vector>

#include "game/mall/shopping/fish_type.h"
#include "game/mall/shopping/item.h"

class AnimatorPlayer;
class FoodFishes_Net;
class FoodFishes_ScrollItem_Task;

/// Moves a fish in a straight line, one leg at a time.
class FoodFishes_FishMove : public Component {
 public:
  using actionMove = Callback<>;

  /// To that point of the world. The callback comes a frame after the arrival.
  void Play(float x, float y, actionMove onActionComplete);
  /// Without a callback.
  void Stop() { _leg.Stop(); }

  /// Units a second.
  void SetSpeed(float speed) { _speed = speed; }
  /// From 0, at its own speed, to 1, darting.
  void SetVelocity(float t);

 private:
  void onWired() override { DefaultToOwn(_transform); }
  Routine Swim(Vec2 from, Vec2 to, actionMove onActionComplete);

  Ref<Node> _transform;
  float _speed = 1;
  float _velocity = 1;
  RoutineHandle _leg;
};

/// The place of one fish in the tank. It decides that one's depth, size and speed.
class FoodFishes_FishPath : public Component {
 public:
  void Init();
  float GetSpeed() const;
  bool Accepts(FISH_TYPE fishType) const { return std::ranges::count(_fishesType, fishType) > 0; }

  Ref<Node> _transform;

 private:
  void onWired() override { DefaultToOwn(_transform); }

  std::vector<FISH_TYPE> _fishesType;
  Vec2 _speedRange{1, 1};
  Vec2 _scaleRange{1, 1};
};

/// A fish or a crab. It swims from edge to edge until the net takes it, and then goes to its task or back.
class FoodFishes_Fish : public Common_Item {
 public:
  void SetPath(Ref<FoodFishes_FishPath> path);
  /// Sets off for the edge that it faces.
  void Move();
  /// From 0, at its own speed, to 1, darting.
  void SetSpeedKoeff(float t) { _move->SetVelocity(t); }

  /// Calls back when it has settled in the net.
  void Catch(Ref<FoodFishes_Net> net, actionItem actionComplete);
  /// Calls back on arrival, and is then destroyed.
  void ToTask(Ref<FoodFishes_ScrollItem_Task> task, actionItem actionComplete);
  /// Hops back into the water, cheers and swims on.
  void ToPath();

  Ref<FoodFishes_ScrollItem_Task> Task() const { return _task; }

  FISH_TYPE _fishType = FISH_TYPE::NONE;
  Ref<Node> _tutorialPoint;
  Ref<Common_ItemCollider> _collider;

 private:
  void onWired() override;
  void init() override;
  void onItemAnim_PointComplete() override;

  void SetDirection(float direction);
  void OnMove_Complete();
  void OnAnimator_HappyComplete();

  /// Mirrored to face the way.
  Ref<Node> _directionTransform;
  Ref<FoodFishes_FishMove> _move;
  Ref<AnimatorPlayer> _animatorPlayer;

  actionItem _actionComplete;
  Ref<FoodFishes_Net> _net;
  Ref<FoodFishes_FishPath> _path;
  Ref<FoodFishes_ScrollItem_Task> _task;
  /// -1 for left, 1 for right.
  float _direction = 1;
  // The least and the most that a leg may end at, in the world.
  Vec2 _borderX;
  Vec2 _borderY;
};

/// All that swims in the tank.
class FoodFishes_FishesController : public Component {
 public:
  /// Gives every fish a path of its own, and starts it. One for which none is left stays away.
  void Init();
  /// Lets the hint point at the first fish of that kind.
  void SetTutorialPointEnable(FISH_TYPE fishType);

  /// In the order of the trolley's picture of them.
  std::vector<Ref<FoodFishes_Fish>> _fishes;

 private:
  void onWired() override { DefaultToDescendants(_fishes, _paths); }
  Ref<FoodFishes_FishPath> TakePath(FISH_TYPE fishType);

  /// Those not yet given out.
  std::vector<Ref<FoodFishes_FishPath>> _paths;
};
