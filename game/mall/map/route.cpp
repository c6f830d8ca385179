/*
 * Walks a map character along a location's path, into the location or out of it.
 * Map_CharacterRoute picks the route whose level matches and forwards Play and Stop to it. Set has
 * to come first, since it stores the location and path that Play compares to choose the direction.
 * Map_CharacterRoute_Main then hands the path to the shared ObjectAnimation, whose callbacks turn
 * the walker, work the door, roll the trolley, move the camera and finally report completion.
 */
#include "game/mall/map/route.h"

#include "engine/content/registry.h"
#include "game/framework/animation/pose_plugins.h"
#include "game/mall/map/camera.h"
#include "game/mall/map/luggage.h"

REGISTER_COMPONENT(Map_CharacterRoute, Map_CharacterPlugin, _routes, _objectAnimation);
REGISTER_COMPONENT(Map_CharacterRoute_Plugin, Map_CharacterPlugin, _levelType);
REGISTER_COMPONENT(Map_CharacterRoute_Main, Map_CharacterRoute_Plugin);

namespace {

/// On a way in, the point at whose start the door opens.
constexpr std::string_view kEnterKey = "p1";
/// On a way out from behind a shut door, the point that leads through it.
constexpr int kDoorIndex = 2;

}  // namespace

void Map_CharacterRoute::onWired() {
  DefaultToOwn(_objectAnimation);
  DefaultToDescendants(_routes);
}

void Map_CharacterRoute::init() {
  for (const auto& route : _routes) route->Init(_character, *this);
}

Ref<Map_CharacterRoute_Plugin> Map_CharacterRoute::GetRoute(LEVEL_TYPE levelType) const {
  const auto route = std::ranges::find(_routes, levelType, &Map_CharacterRoute_Plugin::_levelType);
  return route == _routes.end() ? nullptr : *route;
}

void Map_CharacterRoute::Set(Ref<Map_Location> location, Ref<ObjectAnimation_Path> path) {
  // A level without a route leaves null here, replacing the route set before, so Play does nothing
  // and neither of its callbacks comes.
  _route = GetRoute(location->_levelType);
  if (_route) _route->Set(location, path);
}

void Map_CharacterRoute::Play(actionRoute onActionEnterStart, actionRoute onActionComplete) {
  if (_route) _route->Play(std::move(onActionEnterStart), std::move(onActionComplete));
}

bool Map_CharacterRoute::Stop() {
  if (!_route) return false;
  // Cleared first, so a second Stop returns false and does not reach the route again.
  std::exchange(_route, nullptr)->Stop();
  return true;
}

void Map_CharacterRoute_Plugin::Init(Ref<Map_Character> character, const Map_CharacterRoute& route) {
  Map_CharacterPlugin::Init(character);
  _objectAnimation = route._objectAnimation;
  init_route();
}

void Map_CharacterRoute_Plugin::Set(Ref<Map_Location> location, Ref<ObjectAnimation_Path> path) {
  _location = location;
  _path = path;
  path->SetParams({.transform = _transform});
  // A way in starts from wherever the walker stands. Only a way out is posed, with the camera put
  // at its start at once.
  if (path == location->_pathTo) return set_to();
  _objectAnimation->Set(path->Points().at(0), 1);
  Map_Camera::instance->Set(_transform->Position());
  set_from();
}

void Map_CharacterRoute_Plugin::Play(actionRoute onActionEnterStart, actionRoute onActionComplete) {
  _onActionEnterStart = std::move(onActionEnterStart);
  _onActionComplete = std::move(onActionComplete);
  _path == _location->_pathTo ? play_to() : play_from();
}

void Map_CharacterRoute_Plugin::Stop() {
  _objectAnimation->Stop();
  // A route may still be bringing the walker to the path by other means, with the animation not
  // yet playing, so the hook has to end that too.
  stop();
  if (_location) std::exchange(_location, nullptr)->DoorClose();
}

Node& Map_CharacterRoute_Main::TargetOf(Point point) {
  return *point->GetPlugin<ObjectAnimation_TransformPosition>()->_point;
}

bool Map_CharacterRoute_Main::HasArrived() const {
  return _objectAnimation->AnimationState() == ObjectAnimation::ANIMATION_STATE::stop;
}

void Map_CharacterRoute_Main::set_from() {
  _direction->Set(-1);
  _location->DoorSet("open");
}

void Map_CharacterRoute_Main::play_from() {
  _objectAnimation->Play({this, &Map_CharacterRoute_Main::OnAnimation_MoveFromStart},
                         {this, &Map_CharacterRoute_Main::OnAnimation_MoveUpdate},
                         {this, &Map_CharacterRoute_Main::OnAnimation_MoveFromComplete}, _path);
}

void Map_CharacterRoute_Main::OnAnimation_MoveFromStart(Animation, Point point) {
  // Restarts the measuring, so that the first update of this stretch counts only what is walked
  // from here.
  _prevPos = _transform->Position();
  onAnimation_MoveFromStart(point);
}

bool Map_CharacterRoute_Main::WaitAtDoor(Point point) {
  if (_path->IndexOf(point) != kDoorIndex) return false;
  _player->Idle();
  _objectAnimation->Pause();
  _location->DoorOpen({this, &Map_CharacterRoute_Main::OnDoorOpen});
  return true;
}

void Map_CharacterRoute_Main::OnDoorOpen() {
  _player->Move();
  _objectAnimation->Resume();
}

void Map_CharacterRoute_Main::OnAnimation_MoveUpdate() {
  const Vec3 position = _transform->Position();
  // While the walker stands still the distance is zero, and neither the clip nor the wheels are
  // touched.
  if (const float walked = Distance(std::exchange(_prevPos, position), position); walked != 0) {
    _player->Move();
    _cart->OnMoveUpdate(walked);
  }
  Map_Camera::instance->Set(position);
}

void Map_CharacterRoute_Main::OnAnimation_MoveFromComplete() {
  // Completion is also reported at points along the way, when the animation has not stopped yet.
  if (!HasArrived()) return;
  _location->DoorClose();
  _player->Idle();
  SetActionComplete();
}

void Map_CharacterRoute_Main::play_to() {
  onPlayVoiceTo();
  _objectAnimation->Play({this, &Map_CharacterRoute_Main::OnAnimation_MoveToStart},
                         {this, &Map_CharacterRoute_Main::OnAnimation_MoveUpdate},
                         {this, &Map_CharacterRoute_Main::OnAnimation_MoveToComplete}, _path);
}

void Map_CharacterRoute_Main::OnAnimation_MoveToStart(Animation, Point point) {
  // A path without a point of this key neither opens the door nor calls back.
  if (point->Key() == kEnterKey) {
    _location->DoorOpen();
    _onActionEnterStart();
  }
  _prevPos = _transform->Position();
  onAnimation_MoveToStart(point);
}

void Map_CharacterRoute_Main::OnAnimation_MoveToComplete(Animation, Point point) {
  // The last stretch is walked while the picture fades.
  if (_path->IndexOf(point) + 2 == _path->PointsCount()) {
    // With five points this happens at index 3, as 3 + 2 = 5, and index 4 is still to be walked. A
    // path of one point never gets here.
    SetActionComplete();
  } else if (HasArrived()) {
    _player->Idle();
  }
}
