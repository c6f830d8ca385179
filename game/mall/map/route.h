#pragma once

#include <vector>

#include "game/mall/map/character.h"
#include "game/mall/map/location.h"

class Map_CharacterRoute_Plugin;

/// Holds the walker's routes, one for each location of the map, and plays the one that is set.
class Map_CharacterRoute : public Map_CharacterPlugin {
 public:
  using actionRoute = Callback<>;

  /// `path` is one of the location's two.
  void Set(Ref<Map_Location> location, Ref<ObjectAnimation_Path> path);
  void Play(actionRoute onActionEnterStart, actionRoute onActionComplete);
  /// Returns whether a route was set. That one calls nothing back.
  bool Stop();
  void Reset() { _route = nullptr; }

  /// Plays every path.
  Ref<ObjectAnimation> _objectAnimation;

 private:
  void onWired() override;
  void init() override;
  Ref<Map_CharacterRoute_Plugin> GetRoute(LEVEL_TYPE levelType) const;

  std::vector<Ref<Map_CharacterRoute_Plugin>> _routes;
  Ref<Map_CharacterRoute_Plugin> _route;
};

/// The base of the routes: what the walker does on its way into one location ("to") and out of it ("from").
class Map_CharacterRoute_Plugin : public Map_CharacterPlugin {
 public:
  using actionRoute = Map_CharacterRoute::actionRoute;

  void Init(Ref<Map_Character> character, const Map_CharacterRoute& route);
  /// For the way out, it poses the walker at the path's start.
  void Set(Ref<Map_Location> location, Ref<ObjectAnimation_Path> path);
  void Play(actionRoute onActionEnterStart, actionRoute onActionComplete);
  void Stop();

  LEVEL_TYPE _levelType = LEVEL_TYPE::NONE;

 protected:
  virtual void play_from() {}
  virtual void play_to() {}
  virtual void set_from() {}
  virtual void set_to() {}
  virtual void stop() {}
  virtual void init_route() {}

  void SetActionComplete() { _onActionComplete.CallOnce(); }

  Ref<ObjectAnimation> _objectAnimation;
  Ref<Map_Location> _location;
  Ref<ObjectAnimation_Path> _path;
  /// The walker starts through the door.
  actionRoute _onActionEnterStart;

 private:
  actionRoute _onActionComplete;
};

/// Walks a path point by point, with the door, the clips, the wheels and the camera.
class Map_CharacterRoute_Main : public Map_CharacterRoute_Plugin {
 protected:
  using Point = Ref<ObjectAnimation_Point>;

  void play_from() override;
  void play_to() override;
  void set_from() override;

  /// Names the place that the walker sets off for.
  virtual void onPlayVoiceTo() {}
  virtual void onAnimation_MoveFromStart(Point point) { Face(point); }
  virtual void onAnimation_MoveToStart(Point point) { Face(point); }

  /// The node that the point leads to.
  static Node& TargetOf(Point point);
  void Face(Point point) { _direction->Set(TargetOf(point).Position(), _transform->Position()); }
  /// For a way out that starts behind a shut door: waits there while it opens. Returns whether this is the
  /// point.
  bool WaitAtDoor(Point point);

 private:
  using Animation = Ref<ObjectAnimation>;

  void OnAnimation_MoveFromStart(Animation, Point point);
  void OnAnimation_MoveToStart(Animation, Point point);
  void OnAnimation_MoveUpdate();
  void OnAnimation_MoveFromComplete();
  void OnAnimation_MoveToComplete(Animation, Point point);
  void OnDoorOpen();
  bool HasArrived() const;

  Vec2 _prevPos;
};
