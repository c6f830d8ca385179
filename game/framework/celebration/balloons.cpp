/*
 * Sends up pooled balloons until stopped, while a second routine reports completion after a fixed
 * time. A balloon goes back to the pool when it has left the view, when its pop has played out or
 * when the celebration stops. The pool's callback then takes it off `_balls`, which frees its slot
 * for a later balloon.
 */
#include "game/framework/celebration/balloons.h"

#include <algorithm>
#include <ranges>

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/shake.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/particle_system_extensions.h"

REGISTER_COMPONENT(Common_CompleteBall, ObjectPoolItem, _spriteRenderer, _touchObject, _particlesSystem,
                   _shakers);
REGISTER_COMPONENT(Common_CompleteBalls, Common_CompletePlugin, _objectPool);

namespace {

constexpr float kCelebrationSeconds = 5;
constexpr float kMinGapSeconds = 0.2f;
constexpr float kMaxGapSeconds = 0.4f;
constexpr float kMinScale = 0.75f;
constexpr float kMinSpeed = 0.3f;
constexpr float kMaxSpeed = 0.9f;
constexpr float kDepthPerSlot = -0.01f;

}  // namespace

void Common_CompleteBall::onWired() {
  DefaultToDescendants(_spriteRenderer, _touchObject, _particlesSystem, _shakers);
}

void Common_CompleteBall::initPool() { _touchObject->Init(); }

void Common_CompleteBall::Init(int iid) {
  _iid = iid;
  GetNode().SetLocalScale(Random::Range(kMinScale, 1.0f));
  _spriteRenderer->SetEnabled(true);

  const Vec2 view = CameraController::CameraSize();
  const Vec2 size = _spriteRenderer->Size();
  const float maxX = (view.x - size.x) / 2;
  // Half the view plus half the balloon puts it just out of sight: with a view 2 high and a
  // balloon 0.4 high, it goes from -1.2 to 1.2. At 0.3 to 0.9 units per second that takes 8 to 2.7
  // seconds.
  const float hiddenY = (view.y + size.y) / 2;
  GetNode().SetLocalPosition({Random::Range(-maxX, maxX), -hiddenY, kDepthPerSlot * static_cast<float>(iid)});

  for (const auto& shaker : _shakers) shaker->Play();
  _touchObject->SetTouchable(true);
  const auto flyAway = [this] {
    Stop();
    SetPool();
  };
  TweenEngine::MoveTo(
      GetNode(), {.y = hiddenY},
      {.speed = Random::Range(kMinSpeed, kMaxSpeed), .isLocal = true, .onComplete = {this, flyAway}});
}

void Common_CompleteBall::Stop() {
  TweenEngine::Stop(GetNode());
  _spriteRenderer->SetEnabled(false);
  for (const auto& shaker : _shakers) shaker->Stop();
  _touchObject->SetTouchable(false);
}

void Common_CompleteBall::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  // The sprite is hidden from the pop until the next `Init`, so a further touch cannot set off a
  // second bang.
  if (!_spriteRenderer->IsEnabled()) return;
  AudioController::instance->Play(ASound::Common_BallonBang);
  // This also ends the flight, whose completion would otherwise pool the balloon in the middle of
  // its pop.
  Stop();
  for (const auto& pop : _particlesSystem)
    ParticleSystemExtensions::Play(pop, {this, &Common_CompleteBall::OnPop_Stopped});
}

void Common_CompleteBall::OnPop_Stopped() {
  // Each particle system reports for itself; the balloon must wait for the last one, or the
  // remaining effects would be cut off.
  if (std::ranges::none_of(_particlesSystem, &ParticleSystem::IsPlaying)) SetPool();
}

void Common_CompleteBalls::init() {
  _objectPool->OnObjectPool_Set = {
      this, [this](Ref<ObjectPool>, Ref<ObjectPoolItem> item) { std::erase(_balls, item); }};
}

void Common_CompleteBalls::play() {
  _isStop = false;
  StopAllRoutines();
  StartRoutine(Generate());
  StartRoutine(Complete());
}

void Common_CompleteBalls::stop() {
  _isStop = true;
  StopAllRoutines();
  // A copy, because `SetPool` leads to the callback that erases from `_balls`, which would
  // invalidate the iteration.
  const auto balls = _balls;
  for (const auto& ball : std::views::reverse(balls)) {
    ball->Stop();
    ball->SetPool();
  }
}

Routine Common_CompleteBalls::Generate() {
  for (;;) {
    const auto ball = _objectPool->Get<Common_CompleteBall>();
    // The slot is chosen before the balloon joins the list, so the number left from its previous
    // use does not count as taken.
    ball->Init(GetIid());
    _balls.push_back(ball);
    co_await Seconds(Random::Range(kMinGapSeconds, kMaxGapSeconds));
  }
}

Routine Common_CompleteBalls::Complete() {
  co_await Seconds(kCelebrationSeconds);
  // Set before the report, since the receiver asks `checkComplete` at once. It does not end
  // `Generate`, which goes on releasing balloons.
  _isStop = true;
  _onActionComplete();
}

int Common_CompleteBalls::GetIid() const {
  // With slots 0, 1 and 3 taken, this gives 2. Reusing slots keeps the depths, which grow with the
  // number, within a small range.
  int iid = 0;
  while (std::ranges::count(_balls, iid, &Common_CompleteBall::Iid) > 0) ++iid;
  return iid;
}
