/*
 * Runs a guest and its order bubble through a visit, driven by the named points of an
 * ObjectAnimation. Init seats the character or stands it ready to walk; Show plays the walk in,
 * pausing for a cheer before the chair, and OnSeated tells the owner that the guest has sat down.
 * Taps and food pass on to the action controller. Hide ends the visit, with a walk out only for a
 * guest that has finished walking in. The owner must set the callbacks before Init, which can
 * already call them.
 */
#include "game/halls/cafe/character.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/shake.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/characters/characters.h"
#include "game/framework/helper.h"
#include "game/halls/cafe/actions.h"
#include "game/halls/cafe/camera.h"

REGISTER_RECORD(KafeMap_CharacterPosition, _name, _character, _pos);
REGISTER_RECORD(KafeMap_CharacterMound_Position, _name, _character, _localPos);
REGISTER_RECORD(KafeMap_CharacterMound_IcoSkin, _name, _levelType, _sprite);
REGISTER_COMPONENT(KafeMap_CharacterCollider, Component, _collider);
REGISTER_COMPONENT(KafeMap_CharacterMound, Component, _transform, _objectAnimation, _touchObject, _icoSR,
                   _shakeScale, _icoSkins, _positions);
REGISTER_COMPONENT(KafeMap_Character, Component, _transform, _container, _direction, _touchObject,
                   _objectAnimation, _mound, _collider, _actionController, _positions);

namespace {

// Each of these pairs is a range, smallest value first, from which a bubble draws its own figure.
constexpr Vec2 kMoundDelay{0, 0.5f};
constexpr Vec2 kMoundSeconds{0.4f, 0.6f};
constexpr Vec2 kShakeSeconds{2, 4};
constexpr Vec2 kShakeAmplitude{0.015f, 0.025f};

// The keys are played in this order, and the code tests several of them by name: "show_4" marks
// the chair in Init, IsSeated and Hide, and others move the door. Renaming or inserting a point
// means changing those tests as well.
const std::vector<std::string> kWalkIn{"show_0", "show_1", "show_2", "show_3", "show_4"};
const std::vector<std::string> kWalkOut{"hide_0", "hide_1", "hide_2", "hide_3", "hide_4", "hide_5"};

}  // namespace

void KafeMap_CharacterMound::onWired() {
  DefaultToOwn(_transform, _objectAnimation, _touchObject);
  DefaultToDescendants(_icoSR, _shakeScale);
}

void KafeMap_CharacterMound::Init(LEVEL_TYPE levelType, CHARACTER characterType) {
  _levelType = levelType;
  // Cleared first, so that a bubble without an order, or with a level that has no skin, does not
  // keep an earlier picture.
  _icoSR->sprite = {};
  if (levelType != LEVEL_TYPE::NONE) {
    const auto skin = std::ranges::find(_icoSkins, levelType, &KafeMap_CharacterMound_IcoSkin::_levelType);
    if (skin != _icoSkins.end()) _icoSR->sprite = skin->_sprite;
  }
  // A character without an entry leaves the bubble where it is.
  for (const auto& position : _positions) {
    if (position._character == characterType) _transform->SetLocalPosition(position._localPos);
  }
  _touchObject->Init();
  _objectAnimation->Init();
}

void KafeMap_CharacterMound::Draw(std::string_view key) const {
  const auto point = _objectAnimation->GetPoint(key);
  point->_delay = Helper::RndRange(kMoundDelay);
  // The negated draw is the point's length in seconds, between 0.4 and 0.6. Draw has to come
  // before Play for the new values to count in that run.
  point->_speed = -Helper::RndRange(kMoundSeconds);
}

void KafeMap_CharacterMound::Show() {
  if (_levelType == LEVEL_TYPE::NONE) return;
  Draw("show");
  _objectAnimation->Play([this](auto, auto) { OnShow_Complete(); }, "show");
}

void KafeMap_CharacterMound::OnShow_Complete() {
  // The bubble takes taps only once it has fully appeared. The random sign lets some bubbles sway
  // the opposite way from others.
  _touchObject->SetTouchable(true);
  _shakeScale->Play({.time = Helper::RndRange(kShakeSeconds),
                     .amplitude = Helper::RndRange(kShakeAmplitude) * Helper::RndSign()});
  OnMound_ShowComplete();
}

void KafeMap_CharacterMound::Hide() {
  if (_levelType == LEVEL_TYPE::NONE) return;
  Draw("hide");
  _objectAnimation->Play([this](auto, auto) { OnHide_Start(); },
                         [this](auto, auto) { OnMound_HideComplete(); }, "hide");
}

void KafeMap_CharacterMound::OnHide_Start() {
  _touchObject->SetTouchable(false);
  _shakeScale->Stop(1);
}

void KafeMap_Character::onWired() {
  DefaultToOwn(_transform, _touchObject, _objectAnimation);
  DefaultToDescendants(_mound, _collider, _actionController);
}

// Empty until Init has set the player, so comparisons with a clip name simply fail before then.
std::string KafeMap_Character::Clip() const { return _animatorPlayer ? _animatorPlayer->ClipName() : ""; }

void KafeMap_Character::Play(const std::vector<std::string>& clips) { _animatorPlayer->Play(clips); }

void KafeMap_Character::Init(int cid, bool sittingInstantly, LEVEL_TYPE levelType, CHARACTER characterType) {
  const auto seat = std::ranges::find(_positions, characterType, &KafeMap_CharacterPosition::_character);
  // The place comes first because the camera is sent to this position further down.
  if (seat != _positions.end()) _transform->SetPosition(seat->_pos);
  _cid = cid;
  std::string firstClip = "sitting_idle";
  if (_objectAnimation) {
    _objectAnimation->Init();
    if (sittingInstantly) {
      // Puts the walk at the end of its last point, the state in which IsSeated holds, without
      // playing it.
      _objectAnimation->Set("show_4", 1);
      KafeMap_Camera::instance->SetTable();
    } else {
      // The camera waits on the standing guest. Where several guests have a walk, the last one
      // initialised decides the view.
      KafeMap_Camera::instance->SetCharacter(_transform->Position());
      firstClip = "idle_1";
    }
  }
  _commonCharacter = Common_Characters::instance->Get(characterType, true);
  _commonCharacter->Init(_container);
  _animatorPlayer = _commonCharacter->_animatorPlayer;
  // The touch area takes its size from the character, so this has to be set before the touch
  // object is initialised.
  _touchObject->_sizeGetter = _commonCharacter->_objectSize;
  _touchObject->Init();
  _animatorPlayer->Play(firstClip);

  _mound->OnMound_TouchDown = {this, [this] { OnCharacter_MoundTouchDown(this); }};
  _mound->OnMound_ShowComplete = {this, [this] { OnCharacter_MoundShowComplete(this); }};
  _mound->OnMound_HideComplete = {this, [this] { OnCharacter_MoundHideComplete(this); }};
  _mound->Init(levelType, characterType);
  _collider->Init(this);
  _actionController->Init(this);
  if (sittingInstantly) {
    SetTouchable(true);
    // Comes last because it reports to the owner, which may then use the bubble, the collider and
    // the actions set up above.
    OnSeated();
  }
}

// Called after every point of the walk in, but goes on only when the whole animation has stopped,
// so the owner hears of it at the chair and not at each step on the way. A guest without a walk
// passes straight through.
void KafeMap_Character::OnSeated() {
  if (_objectAnimation && _objectAnimation->AnimationState() != ObjectAnimation::ANIMATION_STATE::stop)
    return;
  _animatorPlayer->Play("sitting_idle");
  OnCharacter_ShowComplete(this);
}

void KafeMap_Character::Show() {
  if (!_objectAnimation) return;
  _objectAnimation->Play({this, &KafeMap_Character::OnShow_Start}, {this, &KafeMap_Character::OnShow_Update},
                         {this, &KafeMap_Character::OnPoint_Complete}, kWalkIn);
}

void KafeMap_Character::Walk() {
  // Called at the start of nearly every point. Without this check each one would restart the clip
  // and start the looping step sound again.
  if (Clip() == "walk_1") return;
  _animatorPlayer->Play("walk_1");
  AudioController::instance->Play(ASound::Character_Step,
                                  {.InstanceID = Id(), .IsLoop = true, .IsLoopRnd = true});
}

void KafeMap_Character::FollowWithCamera() const {
  KafeMap_Camera::instance->SetCharacter(_transform->Position());
}

void KafeMap_Character::OnShow_Start(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point) {
  const std::string& key = point->Key();
  if (key == "show_2") OnCharacter_SetDoorClose(this);
  if (key == "show_4") {
    AudioController::instance->Stop(ASound::Character_Step, {.InstanceID = Id()});
    AudioController::instance->Play(ASound::Character_Laugh, {.InstanceID = Id()});
    // The walk holds before the chair until the cheer is over; OnHappy_Complete resumes it. The
    // return keeps Walk from replacing the cheer.
    _objectAnimation->Pause();
    _animatorPlayer->Play({this, [this](auto) { OnHappy_Complete(); }}, "happy");
    return;
  }
  Walk();
}

void KafeMap_Character::OnHappy_Complete() {
  OnCharacter_ShowHappy(this);
  _objectAnimation->Resume();
}

void KafeMap_Character::OnShow_Update(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point, float) {
  // The view stays put while the guest takes its chair; the next move is the flight to the table,
  // which the owner starts on OnCharacter_ShowComplete.
  if (point->Key() != "show_4") FollowWithCamera();
}

void KafeMap_Character::MoundHide() {
  SetTouchable(false);
  _mound->Hide();
}

bool KafeMap_Character::IsSeated() const {
  // Stopping is not enough, since the walk out stops as well; the last point reached must be the
  // chair.
  return !_objectAnimation || (_objectAnimation->AnimationState() == ObjectAnimation::ANIMATION_STATE::stop &&
                               _objectAnimation->CompleteKey() == "show_4");
}

void KafeMap_Character::SetHappy() {
  // Repeated taps let a running cheer play to its end instead of starting it over.
  if (Clip() != "sitting_happy") Play({"sitting_happy", "sitting_idle"});
}

bool KafeMap_Character::SetFood(Ref<KafeMap_Food> food) { return _actionController->SetFood(food); }

void KafeMap_Character::OnTouch_Down(Ref<TouchObject>, const Touches&) { _actionController->OnTouch_Down(); }

void KafeMap_Character::OnTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  _actionController->OnTouch_UpUniversal();
}

void KafeMap_Character::Hide() {
  MoundHide();
  // Whatever it does with the food ends, also for a guest that has no walk: an ice cream in its hand counts
  // as eaten, and a drink stops.
  _actionController->Stop();
  if (!_objectAnimation) return;
  // A guest that has not yet reached its chair, whether waiting outside, walking or held in its
  // cheer, reports itself gone at once, with no goodbye.
  if (_objectAnimation->CompleteKey() == "show_0" ||
      _objectAnimation->AnimationState() == ObjectAnimation::ANIMATION_STATE::play ||
      _objectAnimation->AnimationState() == ObjectAnimation::ANIMATION_STATE::pause ||
      _objectAnimation->CompleteKey().empty()) {
    OnCharacter_HideComplete(this);
    return;
  }
  AudioController::instance->Stop(AVoice::All, {.FadeTo = 0});
  AudioController::instance->Play(AVoice::v51_Bye_see_you);
  Vec2 scale = _direction->LocalScale();
  // Taking the absolute value first makes this a fixed facing and not a flip: a scale of 1 or of
  // -1 both end as -1.
  _direction->SetLocalScale({-std::abs(scale.x), scale.y});
  _objectAnimation->Set("hide_0", 1);
  _animatorPlayer->Play("idle_1");
  // The walk out starts only when the camera has arrived at the guest.
  KafeMap_Camera::instance->SetCharacter(_transform->Position(),
                                         {this, &KafeMap_Character::OnCamera_HideStart});
}

void KafeMap_Character::OnCamera_HideStart() {
  _objectAnimation->Play({this, &KafeMap_Character::OnHide_Start}, {this, &KafeMap_Character::OnHide_Update},
                         {this, &KafeMap_Character::OnHide_Complete}, kWalkOut);
}

void KafeMap_Character::SetDirection(Ref<ObjectAnimation_Point> point) {
  const auto plugin = point->GetPlugin<ObjectAnimation_Plugin>();
  if (!plugin) return;
  const float targetX = plugin->To().x;
  const float x = _transform->Position().x;
  // A point straight above or below gives no side to face, so the guest keeps the one it has.
  if (targetX == x) return;
  const Vec2 scale = _direction->LocalScale();
  // Only the sign changes, so the size is kept. From x 2, a target at 5 gives a positive scale and
  // a target at -1 a negative one.
  _direction->SetLocalScale({targetX >= x ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
}

void KafeMap_Character::OnHide_Start(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point) {
  SetDirection(point);
  const std::string& key = point->Key();
  if (key == "hide_1") OnCharacter_SetDoorOpen(this);
  if (key == "hide_4") OnCharacter_SetDoorClose(this);
  if (key == "hide_5") {
    AudioController::instance->Stop(ASound::Character_Step, {.InstanceID = Id()});
    // Reported as the last point starts, not when it ends, so the change of level is asked for
    // while the guest is still on its way. Walk below leaves the steps silent as long as "walk_1"
    // is still the clip.
    OnCharacter_HideComplete(this);
  }
  Walk();
}

void KafeMap_Character::OnHide_Update(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point, float) {
  if (point->Key() != "hide_5") FollowWithCamera();
}

void KafeMap_Character::OnHide_Complete(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>) {
  // Runs after each point as well, so the state is checked to keep the clip going until the last
  // one is done.
  if (_objectAnimation->AnimationState() == ObjectAnimation::ANIMATION_STATE::stop) _animatorPlayer->Stop();
}
