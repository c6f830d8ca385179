/*
 * Gives the pooled items their life in a box, from `Show()` to the return to the pool. Toys and
 * bombs peek out, wait and hide by themselves; a balloon rises until it is out of view. A tap or a
 * bomb cuts this short: toys hide or fly to a task, balloons and tapped bombs burst. `_isTouch`
 * marks an item that has been hit, and `Show()` clears it for the next use.
 */
#include "game/halls/clothes_toys/warehouse/items.h"

#include <map>

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/pose_plugins.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/particle_system_extensions.h"
#include "game/halls/clothes_toys/warehouse/boxes.h"

REGISTER_COMPONENT(ToysWarehouse_Item, Common_Item, _poolItem);
REGISTER_COMPONENT(ToysWarehouse_Peeker, ToysWarehouse_Item, _objectAnimation);
REGISTER_COMPONENT(ToysWarehouse_Toy, ToysWarehouse_Peeker, _spriteRenderer, _skins);
REGISTER_COMPONENT(ToysWarehouse_Ballon, ToysWarehouse_Item, _spriteRenderer, _particlesSystem, _shakers);
REGISTER_COMPONENT(ToysWarehouse_Bomb, ToysWarehouse_Peeker, _container, _imageAnimation, _shakers,
                   _particlesSystem);

namespace {

/// How a toy stands in its box.
struct ToyPose {
  float scale = 0.51f;
  float degrees = 0;
};

/// By id, the toys that are too wide for a box: they are smaller, or stand on end.
const std::map<int, ToyPose> kWideToys{{6, {0.51f, 75}}, {12, {0.425f}},    {14, {0.2975f}},
                                       {15, {0.3825f}},  {18, {0.51f, 70}}, {21, {0.425f, -45}},
                                       {25, {0.425f}},   {26, {0.425f}},    {27, {0.425f}}};

constexpr Vec2 kToyStaySeconds{1, 2};
constexpr Vec2 kBombStaySeconds{2, 3};

// How much nearer to the camera things come.
constexpr float kFlightLift = 0.001f;
constexpr float kBurstLift = 4;

constexpr float kBalloonStartScale = 0.25f;
constexpr Vec2 kBalloonScale{0.8f, 1};
constexpr float kBalloonSwellSeconds = 1;
constexpr Vec2 kBalloonSpeed{0.3f, 0.9f};

}  // namespace

void ToysWarehouse_Item::onWired() {
  Common_Item::onWired();
  DefaultToOwn(_poolItem);
}

void ToysWarehouse_Item::Show(actionItem onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  _isTouch = false;
  show();
}

void ToysWarehouse_Item::Burst(const std::vector<Ref<ParticleSystem>>& particles) {
  // A smaller z is nearer to the camera. The box sets the position back at the item's next use.
  _transform->SetZ(Position().z - kBurstLift);
  const auto leaveAfterLast = [this, particles] {
    // Runs as each system ends; the last one to end finds none playing and returns the item. At
    // least one system is needed for that.
    if (std::ranges::none_of(particles, &ParticleSystem::IsPlaying)) _poolItem->SetPool();
  };
  for (const auto& system : particles) ParticleSystemExtensions::Play(system, {this, leaveAfterLast});
}

void ToysWarehouse_Peeker::Peek(Vec2 stay) {
  _objectAnimation->Init();
  _objectAnimation->Set("hide", 1);
  SetTouchable(true);
  const auto startTimer = [this, stay] {
    // A toy can be tapped while it is still coming out. Its jelly then leads to `Hide()`, so no
    // timer may be started as well.
    if (!_isTouch) RestartRoutine(_hideTimer, HideAfter(Helper::RndRange(stay)));
  };
  _objectAnimation->Play({this, startTimer}, "show");
}

Routine ToysWarehouse_Peeker::HideAfter(float seconds) {
  co_await Seconds(seconds);
  Hide();
}

void ToysWarehouse_Peeker::Hide() {
  const auto leave = [this] {
    hidden();
    _poolItem->SetPool();
  };
  _objectAnimation->Play({this, leave}, "hide");
}

void ToysWarehouse_Toy::SetSkin(int sid) {
  // A negative id stands for any toy.
  _sid = sid < 0 ? Random::Index(_skins.size()) : sid;
  _spriteRenderer->sprite = _skins.at(_sid);
  // Id 12 stands upright at 0.425, id 6 keeps 0.51 but is turned by 75 degrees, and an id outside
  // the table gets the defaults, 0.51 and 0.
  const ToyPose pose = kWideToys.contains(_sid) ? kWideToys.at(_sid) : ToyPose();
  _transform->SetLocalScale(pose.scale);
  _transform->SetLocalAngle(pose.degrees);
  // The "show" point has a scale of its own, which would otherwise replace the toy's. So the skin
  // has to be set before `Show()`.
  _objectAnimation->GetPoint("show")->GetPlugin<ObjectAnimation_Scale>()->_scale = {pose.scale, pose.scale};
}

void ToysWarehouse_Toy::show() { Peek(kToyStaySeconds); }

void ToysWarehouse_Toy::bang() {
  TakeOutOfPlay();
  Hide();
}

void ToysWarehouse_Toy::SetCollect(Ref<Node> taskPoint) {
  AudioController::instance->Play(ASound::TWarehouse_ItemTake);
  // The timer has to stop first, or it could hide the toy in mid-flight.
  TakeOutOfPlay();
  if (!taskPoint) return _jelly->Play({this, [this] { Hide(); }});
  _transform->SetZ(Position().z - kFlightLift);
  // A toy tapped while coming out would otherwise still be playing "show" in flight.
  _objectAnimation->Stop();
  PlayAnim(taskPoint);
}

void ToysWarehouse_Toy::TakeOutOfPlay() {
  _hideTimer.Stop();
  SetTouchable(false);
  _isTouch = true;
}

void ToysWarehouse_Toy::onItemAnim_PointComplete() { _jelly->Play(); }

void ToysWarehouse_Ballon::show() {
  _spriteRenderer->SetEnabled(true);
  for (const auto& shaker : _shakers) shaker->Play();
  SetTouchable(true);

  const float scale = Helper::RndRange(kBalloonScale);
  _transform->SetLocalScale(kBalloonStartScale);
  TweenEngine::ScaleTo(*_transform, {scale, scale},
                       {.time = kBalloonSwellSeconds, .ease = EaseType::easeOutSine});

  // The height at which the balloon is just out of view, if the view is centred on 0: a view 2
  // high and a balloon 0.4 high give 1.2.
  const float aboveView = (CameraController::CameraSize().y + _spriteRenderer->Size().y) / 2;
  TweenEngine::MoveTo(*_transform, {.y = aboveView},
                      {.speed = Helper::RndRange(kBalloonSpeed),
                       .onComplete = {this, &ToysWarehouse_Ballon::OnRise_Complete}});
}

void ToysWarehouse_Ballon::OnRise_Complete() {
  Stop();
  _poolItem->SetPool();
}

void ToysWarehouse_Ballon::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::TWarehouse_Balloon);
  bang();
}

void ToysWarehouse_Ballon::bang() {
  // A bomb can hit a balloon that is already bursting from a tap; it must not burst twice.
  if (std::exchange(_isTouch, true)) return;
  Stop();
  // The burst gets the same scale however far the balloon had swollen.
  _transform->SetLocalScale(1);
  Burst(_particlesSystem);
}

void ToysWarehouse_Ballon::Stop() {
  TweenEngine::Stop(*_transform);
  // Hides just the picture, since the particles still have to play on this item.
  _spriteRenderer->SetEnabled(false);
  for (const auto& shaker : _shakers) shaker->Stop();
  SetTouchable(false);
}

void ToysWarehouse_Bomb::show() {
  // An earlier explosion may have switched it off.
  _container->SetActive(true);
  for (const auto& shaker : _shakers) shaker->Play();
  _imageAnimation->Play();
  Peek(kBombStaySeconds);
}

void ToysWarehouse_Bomb::onTouch_Down(Ref<TouchObject>, const Touches&) {
  if (std::exchange(_isTouch, true)) return;
  AudioController::instance->Play(ASound::TWarehouse_Bomb);
  ToysWarehouse_BombShaker::instance->Play();
  _objectAnimation->Stop();
  StopShaking();
  _container->SetActive(false);
  Burst(_particlesSystem);
}

void ToysWarehouse_Bomb::StopShaking() {
  for (const auto& shaker : _shakers) shaker->Stop();
}
