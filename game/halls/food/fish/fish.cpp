/*
 * Lets fish swim to and fro across the view, and carries them to the net, to the task or back to
 * their path. Swimming keeps itself going: `Move` starts a leg, and its completion turns the fish
 * and calls `Move` again, until `Catch` stops it. The flights after a catch all end in
 * `onItemAnim_PointComplete`, which tells them apart by the fish's parent and its task. The
 * controller gives each fish a path of its own before it sets it swimming.
 */
#include "game/halls/food/fish/fish.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/characters/animator_player.h"
#include "game/halls/food/fish/net.h"
#include "game/halls/food/fish/task.h"

REGISTER_COMPONENT(FoodFishes_FishMove, Component, _transform);
REGISTER_COMPONENT(FoodFishes_FishPath, Component, _fishesType, _speedRange, _scaleRange, _transform);
REGISTER_COMPONENT(FoodFishes_Fish, Common_Item, _fishType, _directionTransform, _tutorialPoint, _move,
                   _collider, _animatorPlayer);
REGISTER_COMPONENT(FoodFishes_FishesController, Component, _fishes, _paths);

namespace {

/// Times its own speed.
constexpr float kDartingVelocity = 10;
/// The share of its size by which a fish's middle stays clear of the view's edges.
constexpr float kEdgeClearance = 1 / 1.5f;

// Units a second.
constexpr float kToTaskSpeed = 10;
constexpr float kReleaseSpeed = 2;
// A released fish lands towards the middle.
constexpr float kReleaseRightwards = 1;
constexpr Vec2 kReleaseLeftwards{0.15f, 0.3f};

}  // namespace

// Replaces any leg under way, so two never move the fish at once.
void FoodFishes_FishMove::Play(float x, float y, actionMove onActionComplete) {
  RestartRoutine(_leg, Swim(_transform->Position(), {x, y}, std::move(onActionComplete)));
}

// From the normal pace at 0 to the darting one at 1; halfway, 0.5 gives 5.5.
void FoodFishes_FishMove::SetVelocity(float t) { _velocity = Lerp(1.0f, kDartingVelocity, t); }

Routine FoodFishes_FishMove::Swim(Vec2 from, Vec2 to, actionMove onActionComplete) {
  const float seconds = Distance(from, to) / _speed;
  for (float elapsed = 0; elapsed < seconds;) {
    // The velocity speeds up the leg's clock and leaves its ends alone, so it can change midway
    // without a jump. A leg of 4 units at speed 2 lasts 2 seconds, or 0.2 at velocity 10.
    elapsed += Time::Delta() * _velocity;
    _transform->SetPosition(Lerp(from, to, elapsed / seconds));
    co_await NextFrame();
  }
  onActionComplete();
}

void FoodFishes_FishPath::Init() { _transform->SetLocalScale(Helper::RndRange(_scaleRange)); }

float FoodFishes_FishPath::GetSpeed() const { return Helper::RndRange(_speedRange); }

void FoodFishes_Fish::onWired() {
  Common_Item::onWired();
  DefaultToDescendants(_move, _collider, _animatorPlayer);
}

// With a local scale of 1 the fish takes its size from the path, which draws that at random in its
// own `Init`.
void FoodFishes_Fish::SetPath(Ref<FoodFishes_FishPath> path) {
  _path = path;
  _transform->SetParent(path->_transform);
  _transform->SetLocalPosition(Vec3{});
  _transform->SetLocalScale(1);
  _move->SetSpeed(path->GetSpeed());
}

void FoodFishes_Fish::init() {
  _tutorialPoint->SetActive(false);
  // In a view 10 wide, a fish 1.5 wide keeps 1 clear of each edge, so its middle swims between -4
  // and 4.
  const Vec2 reach = CameraController::CameraSize() / 2 - _objectSize->GetSize() * kEdgeClearance;
  _borderX = {-reach.x, reach.x};
  _borderY = {-reach.y, reach.y};
  SetDirection(Helper::RndSign());
  // Starts at a random point of the clip, so that the fish don't move in step.
  _animatorPlayer->Play(AnimatorClip{.name = "idle", .offset = Random::Range(0.0f, 1.0f)});
}

void FoodFishes_Fish::SetDirection(float direction) {
  _direction = direction;
  const Vec2 scale = _directionTransform->LocalScale();
  // Takes the absolute width first, so the sign comes from `direction` alone, and setting the same
  // direction twice doesn't flip the fish back.
  _directionTransform->SetLocalScale({std::abs(scale.x) * direction, scale.y});
}

void FoodFishes_Fish::Move() {
  const float x = _direction < 0 ? _borderX.x : _borderX.y;
  // A crab stays at its height, while other fish draw a new one for each leg.
  const float y = _fishType == FISH_TYPE::CRAB ? Position().y : Helper::RndRange(_borderY);
  _move->Play(x, y, {this, &FoodFishes_Fish::OnMove_Complete});
}

void FoodFishes_Fish::OnMove_Complete() {
  SetDirection(-_direction);
  Move();
}

void FoodFishes_Fish::Catch(Ref<FoodFishes_Net> net, actionItem actionComplete) {
  _actionComplete = std::move(actionComplete);
  _net = net;
  _transform->SetZ(net->Position().z - 1);
  _animatorPlayer->Play({"catching", "idle"});
  // The swim and the flight to the net both set the position, so the first has to end before the
  // second starts.
  _move->Stop();
  PlayAnim(net->_catchPoint);
  // Stays off until `OnAnimator_HappyComplete`, so a fish in the net or on its way back doesn't
  // collide.
  _collider->SetEnable(false);
}

void FoodFishes_Fish::ToTask(Ref<FoodFishes_ScrollItem_Task> task, actionItem actionComplete) {
  _actionComplete = std::move(actionComplete);
  _task = task;
  _anim->_speedPoint = kToTaskSpeed;
  PlayAnim(task->TaskInfo()._point);
}

void FoodFishes_Fish::ToPath() {
  const float x = Position().x;
  // A fish let go at -2 heads for -1; one at 2, with a draw of 0.2, heads for 1.8.
  const float shift = x < 0 ? kReleaseRightwards : -Helper::RndRange(kReleaseLeftwards);
  _anim->Play(_path->_transform, {x + shift, 0, 0}, 1, 0, kReleaseSpeed);
}

void FoodFishes_Fish::onItemAnim_PointComplete() {
  const auto parent = _transform->Parent();
  if (parent == _net->_catchPoint) {
    _jelly->Play({this, [this] { _actionComplete.CallOnce(this); }});
  } else if (parent == _path->_transform) {
    _jelly->Play();
    // Chosen now, but the fish sets off only when the happy clip is over and `Move` reads it.
    SetDirection(Helper::RndSign());
    const AnimatorClip happy{.name = "idle_happy",
                             .eventcomplete = {this, &FoodFishes_Fish::OnAnimator_HappyComplete}};
    _animatorPlayer->Play({happy, AnimatorClip{.name = "idle"}});
  } else if (_task) {
    // Reports before the node is destroyed, while the listener can still use the fish.
    _actionComplete.CallOnce(this);
    GetNode().Destroy();
  }
}

void FoodFishes_Fish::OnAnimator_HappyComplete() {
  Move();
  _collider->SetEnable(true);
}

void FoodFishes_FishesController::Init() {
  for (const auto& fish : _fishes) {
    const auto path = TakePath(fish->_fishType);
    if (!path) {
      // More fish than fitting paths is allowed for: a fish left without one is hidden, and the
      // rest carry on.
      fish->GetNode().SetActive(false);
      continue;
    }
    path->Init();
    fish->SetPath(path);
    fish->Init();
    fish->Move();
  }
}

Ref<FoodFishes_FishPath> FoodFishes_FishesController::TakePath(FISH_TYPE fishType) {
  // Filters a copy, so that the paths that don't suit this fish remain for others. Only the chosen
  // one leaves `_paths`, and so no two fish share a path.
  auto candidates = _paths;
  std::erase_if(candidates, [&](const auto& path) { return !path->Accepts(fishType); });
  if (candidates.empty()) return {};
  const auto path = Random::Pick(candidates);
  std::erase(_paths, path);
  return path;
}

// Marks just the first fish of that type in the list, and does nothing if there is none.
void FoodFishes_FishesController::SetTutorialPointEnable(FISH_TYPE fishType) {
  const auto fish = std::ranges::find(_fishes, fishType, &FoodFishes_Fish::_fishType);
  if (fish != _fishes.end()) (*fish)->_tutorialPoint->SetActive(true);
}
