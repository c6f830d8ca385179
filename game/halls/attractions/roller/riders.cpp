/*
 * Brings the riders to their seats and out again, and tells the ride when it can go on. Each rider
 * walks a path of animation points, reports once it is seated, and the controller waits for the
 * last report before it glides the camera to its start. The riders share the roster of animals,
 * the audio controller and the camera, so those instances must exist before they are used.
 */
#include "game/halls/attractions/roller/riders.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/halls/attractions/ride.h"
#include "game/halls/attractions/roller/camera.h"

REGISTER_COMPONENT(AttractionsRoller_Character, Component, _container, _objectAnimation, _isMainCharacter,
                   _isWatch);
REGISTER_COMPONENT(AttractionsRoller_CharactersController, Component, _camPoint, _characters);

namespace {

constexpr char kWalkClip[] = "walk_1";
constexpr char kOverThePlanks[] = "show_2";
constexpr float kWatchRate = 2;
/// Units a second.
constexpr float kGlideSpeed = 1;

}  // namespace

void AttractionsRoller_Character::Init() {
  Common_Characters& roster = *Common_Characters::instance;
  const CHARACTER main = Common_Characters::CharacterMain;
  // The main seat gets the child's own animal from the roster, and the other seats create one of a
  // random type.
  const auto animal = _isMainCharacter ? roster.Get(main, true) : roster.Create(roster.GetRndType({main}));
  animal->Init(_container);
  _animatorPlayer = animal->_animatorPlayer;
  _objectSize = animal->_objectSize;

  _objectAnimation->Init();
  _animatorPlayer->Play("idle_x");
  // Aims the camera at the rider before the walk; during the walk the update callback does so at
  // kWatchRate.
  Watch(0);
}

void AttractionsRoller_Character::Show(actionCharacter onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  // The three callbacks are for the start, each update and completion. The points are walked in
  // the order of the list.
  _objectAnimation->Play(
      {this, &AttractionsRoller_Character::OnShow_Start}, {this, [this] { Watch(kWatchRate); }},
      {this, &AttractionsRoller_Character::OnShow_Complete}, {"show_1", kOverThePlanks, "show_3"});
}

void AttractionsRoller_Character::OnShow_Start() {
  _animatorPlayer->OnAnimatorPlayer_AnimatorEvent = {this, &AttractionsRoller_Character::OnStep};
  _animatorPlayer->Play(OutOfStep({.name = kWalkClip}));
}

void AttractionsRoller_Character::OnStep(Ref<AnimatorPlayer>, const Clip& clip, const ClipEvent::Argument&) {
  const auto stretch = _objectAnimation->CurPoint();
  // The handler stays set after the walk, so events of the sitting, dancing and idle clips arrive
  // here too and must make no footsteps.
  if (!stretch || clip.name != kWalkClip) return;
  // Only the planks have a sound of their own; "show_1" and "show_3" both sound like grass.
  AudioController::instance->Play(stretch->Key() == kOverThePlanks ? ASound::ARoller_Stepwood
                                                                   : ASound::ARoller_Stepgrass);
}

void AttractionsRoller_Character::OnShow_Complete() {
  // A completion that comes in any state but stop is ignored. The controller relies on this: a
  // rider that reports no longer counts as walking.
  if (AnimationState() != ObjectAnimation::ANIMATION_STATE::stop) return;
  SitIdle();
  _onActionComplete.CallOnce(this);
}

void AttractionsRoller_Character::Watch(float speed) const {
  if (_isWatch) AttractionsRoller_Camera::instance->SetUpdatePos(_objectSize->GetPosition(0, 0), speed);
}

void AttractionsRoller_Character::SitIdle() { _animatorPlayer->Play(OutOfStep({.name = "sitting_idle"})); }

void AttractionsRoller_Character::SitHappy() { _animatorPlayer->Play(OutOfStep({.name = "sitting_happy"})); }

void AttractionsRoller_Character::Complete() {
  _objectAnimation->Play({this, &AttractionsRoller_Character::OnHide_Complete}, "hide_0");
}

void AttractionsRoller_Character::OnHide_Complete() {
  // Dances first, then goes over to a random idle clip.
  _animatorPlayer->Play({AnimatorClip{.name = "dance"}, OutOfStep({.namesrandom = kIdleClips})});
}

void AttractionsRoller_CharactersController::Show(actionCharactersController onCompleteAction) {
  _onCompleteAction = std::move(onCompleteAction);
  // The controller moves on only from a rider's report, so with no riders onCompleteAction isn't
  // called.
  for (const auto& rider : _characters)
    rider->Show({this, &AttractionsRoller_CharactersController::OnCharacter_ShowComplete});
}

void AttractionsRoller_CharactersController::Tell(void (AttractionsRoller_Character::*order)()) const {
  for (const auto& rider : _characters) ((*rider).*order)();
}

void AttractionsRoller_CharactersController::OnCharacter_ShowComplete() {
  const auto isWalking = [](const auto& rider) {
    return rider->AnimationState() == ObjectAnimation::ANIMATION_STATE::play;
  };
  // Runs for each rider that sits down. With three riders arriving one after another, the first
  // two reports find somebody still walking and end here, and the third moves the camera.
  if (std::ranges::any_of(_characters, isWalking)) return;
  AttractionsRoller_Camera::instance->MoveToPoint(
      _camPoint->Position(), kGlideSpeed,
      {this, &AttractionsRoller_CharactersController::OnCamera_MoveComplete});
}
