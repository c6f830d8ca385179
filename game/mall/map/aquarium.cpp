/*
 * Gives every fish a lane of its own and keeps it swimming between the two ends. On start the
 * missing lanes are drawn, each lane is fitted to its fish, and Move then calls itself again at
 * each end.
 */
#include "game/mall/map/aquarium.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/core/random.h"

REGISTER_COMPONENT(MapFood_AquariumRoute, Component, _fishesType, _objectSize);
REGISTER_COMPONENT(MapFood_AquariumFish, Component, _fishType, _direction, _player, _objectSize);
REGISTER_COMPONENT(MapFood_Aquarium, Component, _fishes, _routes);

void MapFood_AquariumRoute::Init(ObjectSize& objectSize) {
  const Rect lane = _objectSize->GetRect();
  // The larger side counts, because the fish turns round: with 0.2 and 0.3 a lane from -2 to 2
  // becomes -1.7 to 1.7.
  const float reach =
      std::max(std::abs(objectSize.GetLocalDistance(-1, 0).x), std::abs(objectSize.GetLocalDistance(1, 0).x));
  _left = lane.Left() + reach;
  _right = lane.Right() - reach;
}

Vec3 MapFood_AquariumRoute::GetPos(float sign) const {
  const float x = sign == 0 ? Random::Range(_left, _right) : sign < 0 ? _left : _right;
  return {x, Position().y, Position().z};
}

void MapFood_AquariumFish::onWired() {
  DefaultToOwn(_objectSize);
  DefaultToDescendants(_player);
}

void MapFood_AquariumFish::Init(Ref<MapFood_AquariumRoute> route) {
  _route = route;
  GetNode().SetParent(&route->GetNode());
  GetNode().SetLocalScale(1);
  // Sets the ends that GetPos reads, so the fish can be placed only afterwards.
  route->Init(*_objectSize);
  GetNode().SetPosition(route->GetPos(0));
  _player->Play(AnimatorClip{.name = "idle", .offset = Random::Range(0.0f, 1.0f)});
  Move(Helper::RndSign());
}

void MapFood_AquariumFish::Move(float facing) {
  constexpr Vec2 kSpeedRange{0.025f, 0.05f};
  _direction->SetLocalScale({facing, 1});
  // Facing 1 asks for the end at -1, the left. Each leg draws a new speed; 2 units take 40 to 80
  // seconds.
  TweenEngine::MoveTo(
      GetNode(), {.x = _route->GetPos(-facing).x},
      {.speed = Helper::RndRange(kSpeedRange), .onComplete = {this, [this, facing] { Move(-facing); }}});
}

void MapFood_Aquarium::onStarted() {
  for (std::size_t i = 0; i < _fishes.size(); ++i) {
    // The list outlives the map, so a lane is drawn only for a fish beyond its end. It holds
    // indexes, so fishes and lanes must keep their order between visits.
    if (i == _sroutes->size()) _sroutes->push_back(GetRoute(_fishes[i]->_fishType));
    _fishes[i]->Init(_routes.at(_sroutes->at(i)));
  }
}

int MapFood_Aquarium::GetRoute(FISH_TYPE fishType) const {
  std::vector<int> free;
  for (int lane = 0; lane < std::ssize(_routes); ++lane) {
    if (_routes[lane]->Allows(fishType) && std::ranges::count(*_sroutes, lane) == 0) free.push_back(lane);
  }
  return Random::Pick(free);
}
