/*
 * Lets the map's background shoppers wander by themselves, along a straight line or a curve. A
 * walk's completion queues the next one after a random pause, so the tween callbacks keep the loop
 * going without an update method. The base class handles turning, clips and touches, while the
 * subclasses choose the target and move the transform. A touch drops the current walk and starts a
 * new one once the player's touch reaction is over.
 */
#include "game/mall/map/shopper.h"

#include <optional>

#include "engine/content/registry.h"
#include "game/framework/levels/game_main_class.h"
#include "game/mall/map/camera.h"
#include "game/mall/map/laugh.h"
#include "game/mall/map/luggage.h"

REGISTER_COMPONENT(Map_CharacterAutocontrol, Map_CharacterPlugin);
REGISTER_COMPONENT(Map_CharacterAutocontrolLine, Map_CharacterAutocontrol);
REGISTER_COMPONENT(Map_CharacterAutocontrolBezier, Map_CharacterAutocontrol, _curve, _offset);
REGISTER_COMPONENT(Map_CharacterBot, Map_Character, _touchObject, _autocontrol);

namespace {

constexpr Vec2 kPauseSeconds{2, 10};

// On a line, in units.
constexpr Vec2 kLineWalk{0.5f, 5};
constexpr Vec2 kLineSpeed{0.25f, 0.5f};

// On a curve, in fractions of it.
constexpr Vec2 kCurveRange{0.1f, 0.9f};
constexpr Vec2 kCurveWalk{0.1f, 0.5f};
constexpr Vec2 kWholeCurveSeconds{20, 25};

/// A random place in the range whose distance from `here` is one of `walk`. A narrow range may have none.
std::optional<float> DrawTarget(float here, Vec2 range, Vec2 walk) {
  // The cap ends the search when nothing fits: on a line narrower than 0.5 units no target is far
  // enough away. On the curve, from 0.2, a draw of 0.25 is too near, 0.8 too far, and 0.6 is
  // taken.
  constexpr int kMaxDraws = 100;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const float target = Helper::RndRange(range);
    const float distance = std::abs(target - here);
    if (distance >= walk.x && distance <= walk.y) return target;
  }
  return std::nullopt;
}

}  // namespace

void Map_CharacterAutocontrol::init() {
  // Has to precede move(), because on a curve getPosRnd() also sets the fraction that the first
  // walk starts from.
  _transform->SetPosition(getPosRnd());
  _direction->Set(Helper::RndSign());
  Helper::RndBool() ? move(0) : onMove_Complete();
}

TweenEngine::Tween Map_CharacterAutocontrol::WalkTo(Vec2 target, float delay) {
  // Both ends are kept for onMove_Start, which turns the shopper. The caller still has to add a
  // speed or a time.
  _from = _transform->Position();
  _to = target;
  return {.delay = delay,
          .onStart = {this, &Map_CharacterAutocontrol::onMove_Start},
          .onComplete = {this, &Map_CharacterAutocontrol::onMove_Complete}};
}

void Map_CharacterAutocontrol::onMove_Start() {
  _direction->Set(_to, _from);
  _player->Move();
}

void Map_CharacterAutocontrol::onMove_Complete() {
  move(Helper::RndRange(kPauseSeconds));
  _player->Idle();
}

void Map_CharacterAutocontrol::OnTouch_Down() {
  // Drops the walk or the pause under way, so that it cannot compete with the one started after
  // the touch.
  TweenEngine::Stop(*_transform);
  _player->TouchDown({this, [this] { move(0); }});
}

void Map_CharacterAutocontrolLine::init() {
  // Fetched before the base init, which already draws a position within it.
  _border = Map_Camera::instance->_border->BorderCharacters();
  Map_CharacterAutocontrol::init();
}

Vec3 Map_CharacterAutocontrolLine::getPosRnd() {
  Vec3 position = _transform->Position();
  position.x = Helper::RndRange(_border);
  return position;
}

void Map_CharacterAutocontrolLine::move(float delay) {
  const Vec2 here = _transform->Position();
  const auto target = DrawTarget(here.x, _border, kLineWalk);
  // No tween is started, so the loop ends here and the shopper stands until a touch calls move()
  // again.
  if (!target) return _player->Idle();
  TweenEngine::Tween walk = WalkTo({*target, here.y}, delay);
  walk.speed = Helper::RndRange(kLineSpeed);
  TweenEngine::MoveTo(*_transform, {.x = target}, std::move(walk));
}

Vec3 Map_CharacterAutocontrolBezier::getPosRnd() {
  _t = Helper::RndRange(kCurveRange);
  return PointAt(_t);
}

void Map_CharacterAutocontrolBezier::move(float delay) {
  const auto target = DrawTarget(_t, kCurveRange, kCurveWalk);
  if (!target) return _player->Idle();
  TweenEngine::Tween walk = WalkTo(PointAt(*target), delay);
  // The time is the walk's share of the whole curve: from 0.3 to 0.5 it takes 0.2 of 20 to 25
  // seconds, so 4 to 5.
  walk.time = std::abs(*target - _t) * Helper::RndRange(kWholeCurveSeconds);
  walk.onUpdate = {this, &Map_CharacterAutocontrolBezier::OnMove_Update};
  TweenEngine::ValueTo(*_transform, _t, *target, std::move(walk));
}

void Map_CharacterAutocontrolBezier::OnMove_Update(float t) {
  // Kept up to date so that a walk begun after an interruption continues from here without a jump.
  _t = t;
  _transform->SetPosition(PointAt(t));
}

void Map_CharacterBot::onWired() {
  Map_Character::onWired();
  DefaultToOwn(_touchObject, _autocontrol);
}

void Map_CharacterBot::init() {
  SetCharacter(Common_Characters::instance->GetRnd({Common_Characters::CharacterMain}));
  TakeLuggage();
  if (_touchObject) {
    _touchObject->Init();
    // Reads the character chosen above, so SetCharacter has to come first.
    _touchObject->_sizeGetter = CommonCharacter()->_objectSize;
    _touchObject->SetTouchable(true);
  }
  _player->Init(this);
  // Comes after the player's Init, as it starts the wandering at once and that plays clips.
  _autocontrol->Init(this);
}

void Map_CharacterBot::TakeLuggage() {
  const LEVEL_TYPE level = GameMainClass::instance->_levelCur;
  _cart->SetActive(level != LEVEL_TYPE::Map && level != LEVEL_TYPE::Map_Attractions);
  if (_cart->IsUse()) return _cart->SetSkin(-1, false);
  if (!_packs) return;

  // Each kind is drawn separately, so a shopper may carry several or none. Outside LEVEL_TYPE::Map
  // the answer is no without a draw.
  const auto carries = [level] { return level == LEVEL_TYPE::Map && Helper::RndBool(); };
  const bool foods = carries();
  const bool clothes = carries();
  const bool toys = carries();
  _packs->SetPacks(foods, clothes, toys);
}

void Map_CharacterBot::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  PlayLaugh(*this, &GetNode());
  _autocontrol->OnTouch_Down();
}
