/*
 * Holds the stage around the dance floor: the animal, the loudspeakers and the lamps with their
 * wandering spots. Animal and loudspeakers are switched from outside by the verdict on each press,
 * while the lamps run by themselves. A lamp listens to its spot, and every step of the spot turns
 * the lamp after it.
 */
#include "game/halls/attractions/dance/stage.h"

#include "engine/content/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/characters/characters.h"
#include "game/framework/helper.h"
#include "game/halls/attractions/ride.h"

REGISTER_COMPONENT(AttractionsDance_Character, Component, _container);
REGISTER_COMPONENT(AttractionsDance_Speaker, Component, _shakes);
REGISTER_COMPONENT(AttractionsDance_LampLight, Component, _areaCollider, _spriteRenderer, _initFromAwake);
REGISTER_COMPONENT(AttractionsDance_Lamp, Component, _light);

namespace {

/// Cycles a second.
constexpr float kSpeakerSettleSpeed = 1;
/// Units a second.
constexpr Vec2 kLightSpeedRange{0.1f, 0.2f};

}  // namespace

void AttractionsDance_Character::Init() {
  const auto animal = Common_Characters::instance->Get(Common_Characters::CharacterMain, true);
  animal->Init(_container);
  _animatorPlayer = animal->_animatorPlayer;
  SetDance(false);
}

void AttractionsDance_Character::SetDance(bool flag) {
  // A call that changes nothing returns early, so several hits in a row keep one dance going
  // instead of restarting the clip.
  if (std::exchange(_isDance, flag) == flag) return;
  _animatorPlayer->Play(flag ? AnimatorClip{.name = "dance"} : AnimatorClip{.namesrandom = kIdleClips});
}

void AttractionsDance_Speaker::Play() {
  for (const auto& shake : _shakes) shake->Play();
}

void AttractionsDance_Speaker::Stop() {
  for (const auto& shake : _shakes) shake->Stop(kSpeakerSettleSpeed);
}

void AttractionsDance_LampLight::onWired() { DefaultToOwn(_spriteRenderer); }

void AttractionsDance_LampLight::onCreated() {
  // With the flag set, the spot places itself on creation. A lamp calls Init() in any case, which
  // draws a new speed and place.
  if (_initFromAwake) Init();
}

void AttractionsDance_LampLight::Init() {
  _speed = Helper::RndRange(kLightSpeedRange);
  const Rect area = _areaCollider->Bounds();
  const Vec2 half = _spriteRenderer->Size() / 2;
  // Half the sprite is taken off at both ends: in an area from -2 to 2, a spot 1 wide gets centres
  // from -1.5 to 1.5. The spot must be smaller than the area, or the range runs backwards.
  _rangeX = {area.Left() + half.x, area.Right() - half.x};
  _rangeY = {area.Bottom() + half.y, area.Top() - half.y};
  // GetPoint() draws from the two ranges, so they must be set before this.
  GetNode().SetPosition(GetPoint());
  OnLight_MoveUpdate();
}

// Each arrival calls Play() again for a new target, which makes the wandering endless. Init() must
// come first, as it sets the speed and the ranges.
void AttractionsDance_LampLight::Play() {
  TweenEngine::MoveTo(GetNode(), TweenEngine::Axes::Of(GetPoint()),
                      {.speed = _speed,
                       .ease = EaseType::easeInOutSine,
                       .onUpdate = {this, [this] { OnLight_MoveUpdate(); }},
                       .onComplete = {this, &AttractionsDance_LampLight::Play}});
}

Vec2 AttractionsDance_LampLight::GetPoint() const {
  return {Helper::RndRange(_rangeX), Helper::RndRange(_rangeY)};
}

void AttractionsDance_Lamp::onStarted() {
  // Connected before Init(), which already reports the first position, so the lamp points
  // correctly before the spot starts to move.
  _light->OnLight_MoveUpdate = {this, &AttractionsDance_Lamp::SetAngle};
  _light->Init();
  _light->Play();
}

void AttractionsDance_Lamp::SetAngle() {
  // The direction from lamp to spot is the angle itself: a spot straight to the right gives 0,
  // which suits a lamp drawn facing right.
  GetNode().SetLocalAngle((_light->Position() - Position()).XY().Angle());
}
