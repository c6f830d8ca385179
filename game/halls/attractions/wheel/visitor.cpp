/*
 * Leads an animal through its stay: Create puts it on a way, a touch lifts it off, and after the
 * drop it jumps to a seat or, by JumpBack, to a way. Both jumps end in OnItemAnim_Complete, which
 * tells by the point now held where it has landed. On the ground, the count of seatings decides
 * between going back to its place and going home. SetWay sets the place and the targets of both
 * walks, so it comes before them.
 */
#include "game/halls/attractions/wheel/visitor.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_position.h"
#include "game/framework/animation/pose_plugins.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/attractions/ride.h"
#include "game/halls/attractions/wheel/hints.h"

REGISTER_COMPONENT(AttractionsCircle_CharacterWay, Common_Point);
REGISTER_COMPONENT(AttractionsCircle_Character, Common_Item, _direction, _container, _tutorialPoint,
                   _objectPosition, _objectAnimation);

namespace {

/// From one place of a row to the next.
constexpr Vec3 kRowStep{0, 0.05f, 0.2f};
/// Units a second.
constexpr float kJumpSpeed = 2;
constexpr float kSecondsBeforeWalking = 1;

}  // namespace

int AttractionsCircle_CharacterWay::GetWayId() const {
  const auto wayIdOf = [](const Ref<Common_Item>& item) {
    return item.As<AttractionsCircle_Character>()->WayId();
  };
  // Places 0 and 2 taken give 1, so a gap is filled before the row grows.
  int id = 0;
  while (std::ranges::count(Items(), id, wayIdOf) > 0) ++id;
  return id;
}

void AttractionsCircle_Character::onWired() {
  Common_Item::onWired();
  DefaultToOwn(_objectPosition, _objectAnimation);
}

void AttractionsCircle_Character::init() {
  // Drawn once here and not in Create, so a visitor that returns is the same animal.
  _commonCharacter = Common_Characters::instance->GetRnd();
  _commonCharacter->Init(_container);
  _shadowSR = _commonCharacter->FindSpriteRenderer("shadow", true);
  _objectSize = _objectPosition->_objectSize = _touchObject->_sizeGetter = _commonCharacter->_objectSize;
  _tutorialPoint->SetPosition(_objectSize->GetPosition(0, 0));
  _tutorialPoint->SetActive(false);
}

void AttractionsCircle_Character::Create(Ref<AttractionsCircle_CharacterWay> way, std::string_view animkey) {
  // Visitors are used again, and a count left from the last stay would send this one home at its
  // first drop on the ground.
  _ridingCount = 0;
  SetTouchable(true);
  SetWay(way);
  _transform->SetPosition(Vec3{Position().x, _wayY, _wayZ});
  // Takes the pose at the end of that animation: for "hide" that is at the margin, from where Show
  // walks it in.
  _objectAnimation->Set(animkey, 1);
  animkey == "show" ? OnAnimation_ShowComplete() : Show(0);
}

void AttractionsCircle_Character::SetWay(Ref<AttractionsCircle_CharacterWay> way) {
  // Asked before SetItem adds this one to the row: otherwise it would count itself, and alone with
  // id 0 it would get 1.
  _wayId = way->GetWayId();
  _transform->SetParent(way->_transform);
  // The third in the row has id 2 and stands 0.1 higher and 0.4 further along z.
  const Vec3 place = way->Position() + kRowStep * static_cast<float>(_wayId);
  _wayY = place.y;
  _wayZ = place.z;
  way->SetItem(this);

  using enum ObjectPosition::MARGIN_TYPE;
  _objectAnimation->GetPoint("show")->GetPlugin<ObjectAnimation_PositionXY>()->_xy = place;
  _objectAnimation->GetPoint("hide")->GetPlugin<ObjectAnimation_Position>()->_magrinType =
      place.x < 0 ? Left : Right;
  _objectSize->Calc();
  _objectAnimation->Init();
}

void AttractionsCircle_Character::Show(float delay) {
  _objectAnimation->GetPoint("show")->_delay = delay;
  _objectAnimation->Play({this, &AttractionsCircle_Character::OnAnimation_ShowStart},
                         {this, &AttractionsCircle_Character::OnAnimation_ShowComplete}, "show");
}

void AttractionsCircle_Character::Hide(float delay) {
  _objectAnimation->GetPoint("hide")->_delay = delay;
  _objectAnimation->Play({this, &AttractionsCircle_Character::OnAnimation_HideStart},
                         {this, &AttractionsCircle_Character::OnAnimation_HideComplete}, "hide");
}

void AttractionsCircle_Character::OnAnimation_ShowStart() {
  AnimatorPlayer()->Play("walk_1");
  FaceTheWheel();
}

void AttractionsCircle_Character::OnAnimation_ShowComplete() {
  _tutorialPoint->SetActive(true);
  AnimatorPlayer()->Play(OutOfStep({.namesrandom = kIdleClips}));
  FaceTheWheel();
}

void AttractionsCircle_Character::OnAnimation_HideStart() {
  _tutorialPoint->SetActive(false);
  SetDirection(Position().x > 0 ? 1 : -1);
  AnimatorPlayer()->Play("walk_1");
}

void AttractionsCircle_Character::OnAnimation_HideComplete() {
  AnimatorPlayer()->Stop();
  OnCharacter_HideComplete(this);
}

void AttractionsCircle_Character::SetDirection(float sign) {
  const Vec2 scale = _direction->LocalScale();
  // Only the sign changes: a scale of -0.8 turned to the right gives 0.8, however often this is
  // called.
  _direction->SetLocalScale({std::abs(scale.x) * Sign(sign), scale.y});
}

void AttractionsCircle_Character::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::ACircle_CharacterTake);
  _tutorialPoint->SetActive(false);
  _anim->OnTouchDown();
  _shadowSR->SetEnabled(false);
  // Frees the way or the seat at once, so a newcomer may take the way during the drag.
  ResetPoint();
  _objectAnimation->Stop();
  AnimatorPlayer()->Play("idle_x");
}

void AttractionsCircle_Character::JumpBack(Ref<AttractionsCircle_CharacterWay> way) {
  SetWay(way);
  // Never nearer to the wheel than its way, nor beyond the edge of the view.
  const float outward =
      std::max(Position().x, way->Position().x, [](float a, float b) { return std::abs(a) < std::abs(b); });
  const Vec2 inView = PlacesInView(Position().x, _objectSize->GetRect());
  const float x = std::clamp(outward, inView.x, inView.y);
  _anim->Play(way->_transform, way->_transform->ToLocal(Vec3{x, _wayY, _wayZ}), 1, 0, kJumpSpeed);
}

void AttractionsCircle_Character::OnItemAnim_Complete() {
  _shadowSR->SetEnabled(true);
  _jelly->Play();
  // The controller switched touch off at the drop, so that the visitor is not grabbed in mid-jump.
  SetTouchable(true);
  GetPoint<AttractionsCircle_CharacterWay>() ? LandOnTheWay() : SitDown();
}

void AttractionsCircle_Character::LandOnTheWay() {
  AnimatorPlayer()->Play(AnimatorClip{.namesrandom = kIdleClips});
  _objectAnimation->Reset();
  if (_ridingCount > 0) return Hide(kSecondsBeforeWalking);
  // Places in a row share the way's x, so a local x of 0 means it is already there and need not
  // walk.
  _transform->LocalPosition().x == 0 ? OnAnimation_ShowComplete() : Show(kSecondsBeforeWalking);
}

void AttractionsCircle_Character::SitDown() {
  ++_ridingCount;
  AnimatorPlayer()->Play("sitting_idle");
  if (!TutorialController::instance->IsPlay()) TutorialController::instance->Play(WheelHints::kMotor, false);
}
