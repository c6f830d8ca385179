/*
 * Lets a rolling pin flatten the dough by the speed at which it is dragged. The pin's collider
 * tells it when it is over the dough, and while it is, every touch update passes progress to
 * SetSize and drives the flour and the rumble. On release the pin travels back untouchable; the
 * tray then either hides, if the dough is done, or makes the pin touchable again. Dough finished
 * in mid-drag therefore ends the stage only after the pin has been let go.
 */
#include "game/halls/cafe/pizza/tray.h"

#include "engine/content/registry.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/framework/particle_system_extensions.h"

REGISTER_COMPONENT(KafePizza_StageTray_Dough, Common_Item, _scale, _collider);
REGISTER_COMPONENT(KafePizza_StageTray_Rolling, Common_Item, _objectAnimation, _paralaxController, _collider,
                   _particleSystem);
REGISTER_COMPONENT(KafePizza_StageTray, KafePizza_Stage, _dough, _rolling);

namespace {

constexpr std::string_view kRollingHint = "KafePizza_Rolling";
/// The share of the pin's speed, in units a second, that rolls the dough a second.
constexpr float kRollingPerSpeed = 0.1f;
/// The rumble is loudest, and the flour thickest, from this speed on.
constexpr float kLoudSpeed = 4;
/// Flour a second at the loudest.
constexpr float kMostFlour = 40;
/// How quickly the rumble follows the speed: the share of the way a second.
constexpr float kVolumeFollow = 8;
const std::string kVolumeKey = "move";

}  // namespace

void KafePizza_StageTray_Dough::onWired() {
  Common_Item::onWired();
  DefaultToDescendants(_collider);
}

void KafePizza_StageTray_Dough::init() {
  _collider->Init(this);
  // The size set in the scene is where the growth starts, so it is read before SetSize() first
  // changes it.
  _initSize = _scale->LocalScale();
}

// Progress stops at 1, and the early return keeps the jelly and the end of the hint to a single
// time. From a starting scale of 0.4, a _t of 0.5 gives 0.7.
void KafePizza_StageTray_Dough::SetSize(float dt) {
  if (_t >= 1) return;
  _t += dt;
  if (_t >= 1) {
    _t = 1;
    _jelly->Play();
    TutorialController::instance->Stop(kRollingHint, true);
  }
  const float t = Clamp01(_t);
  _scale->SetLocalScale(_initSize + (Vec2{1, 1} - _initSize) * t);
}

void KafePizza_StageTray_Rolling::onWired() {
  Common_Item::onWired();
  DefaultToOwn(_objectAnimation);
  DefaultToDescendants(_paralaxController, _collider, _particleSystem);
}

void KafePizza_StageTray_Rolling::init() {
  // The pin stays locked until the tray's show animation is over.
  SetTouchable(false);
  _paralaxController->Init();
  _collider->OnItemCollider_TriggerEnter2D = {this,
                                              &KafePizza_StageTray_Rolling::OnItemCollider_TriggerEnter2D};
  _collider->OnItemCollider_TriggerExit2D = {this,
                                             &KafePizza_StageTray_Rolling::OnItemCollider_TriggerExit2D};
  _collider->Init(this);
  _collider->SetEnable(false);
  _objectAnimation->Init();
}

void KafePizza_StageTray_Rolling::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::KPizza_RollingMove, {.IsLoop = true});
  // The loop starts silent, and the touch updates raise it as the pin moves.
  AudioController::instance->VolumeSet(ASound::KPizza_RollingMove, kVolumeKey, 0);
  _collider->SetEnable(true);
  _objectAnimation->Play("touch_down");
}

Vec3 KafePizza_StageTray_Rolling::onTouch_DownPosition(Ref<TouchObject>, Vec3 newWorldPos) {
  // Keeping its own y holds the pin to a sideways path, whatever the finger does.
  return {newWorldPos.x, Position().y, newWorldPos.z};
}

void KafePizza_StageTray_Rolling::onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) {
  const Vec2 velocity = _touchObject->GetShiftVelocity();
  const float speed = velocity.Length();
  const auto& layer = _paralaxController->_layers.front();
  // SetDistance() gets a speed without a sign, so the direction goes into the layer's factor;
  // abs() first removes the sign left by the last update.
  layer->_axisSpeedKoeff.x = std::abs(layer->_axisSpeedKoeff.x) * (velocity.x >= 0 ? 1.0f : -1.0f);
  _paralaxController->SetDistance(speed);

  float target = 0;
  if (_dough) {
    // Speed times frame time is distance, so about 10 units of travel over the dough complete it
    // at any frame rate.
    _dough->SetSize(speed * Time::Delta() * kRollingPerSpeed);
    // A speed of 2 gives half the volume and 20 flour a second; from 4 on both stay at their most.
    // Off the dough the target remains 0 and the rumble fades.
    target = std::min(speed / kLoudSpeed, 1.0f);
    ParticleSystemExtensions::EmissionSet(_particleSystem, kMostFlour * target);
  }
  AudioController& audio = *AudioController::instance;
  const float cur = audio.VolumeGet(ASound::KPizza_RollingMove, kVolumeKey);
  if (cur < 0 || cur == target) return;
  // A frame of 0.025 seconds covers a fifth of the gap: from 0 towards 1 it reaches 0.2, then
  // 0.36. The clamp keeps a long frame from overshooting.
  audio.VolumeSet(ASound::KPizza_RollingMove, kVolumeKey,
                  cur + (target - cur) * Clamp01(Time::Delta() * kVolumeFollow));
}

void KafePizza_StageTray_Rolling::OnItemCollider_TriggerEnter2D(Ref<Collider2D> other) {
  const bool isRight = other->Position().x > Position().x;
  AudioController::instance->Play(isRight ? ASound::KPizza_RollingRL : ASound::KPizza_RollingLR,
                                  {.IsPlayOnce = true});
  if (!_dough) _dough = Common_ItemCollider::GetItem<KafePizza_StageTray_Dough>(other);
}

void KafePizza_StageTray_Rolling::OnItemCollider_TriggerExit2D(Ref<Collider2D> other) {
  // Leaving some other collider must not end the rolling of the dough still under the pin.
  if (Common_ItemCollider::GetItem<KafePizza_StageTray_Dough>(other) != _dough) return;
  ParticleSystemExtensions::EmissionSet(_particleSystem, 0);
  _dough = nullptr;
}

void KafePizza_StageTray_Rolling::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Stop(ASound::KPizza_RollingMove);
  _collider->SetEnable(false);
  // The dough and the flour are reset here, without relying on an exit event from the collider
  // just switched off.
  _dough = nullptr;
  ParticleSystemExtensions::EmissionSet(_particleSystem, 0);
  SetTouchable(false);
  // The return is started first because its result, negated, becomes the speed of "touch_up".
  const float seconds = _anim->Play(nullptr, "init");
  _objectAnimation->GetPoint("touch_up")->_speed = -seconds;
  _objectAnimation->Play("touch_up");
}

void KafePizza_StageTray_Rolling::onItemAnim_BackComplete() { _jelly->Play(); }

void KafePizza_StageTray::init() {
  _dough->Init();
  _rolling->OnItem_BackComplete = {this, &KafePizza_StageTray::OnRolling_BackComplete};
  _rolling->Init();
}

void KafePizza_StageTray::onAnimation_ShowStart() { AudioController::instance->Play(ASound::KPizza_Stage0); }

void KafePizza_StageTray::onAnimation_ShowComplete() {
  TutorialController::instance->Play(kRollingHint, false);
  _rolling->SetTouchable(true);
}

void KafePizza_StageTray::onAnimation_HideStart() { AudioController::instance->Play(ASound::KPizza_Stage1); }

void KafePizza_StageTray::OnRolling_BackComplete(Ref<Common_Item> /*item*/) {
  if (_dough->CheckComplete()) return Hide();
  _rolling->SetTouchable(true);
}
