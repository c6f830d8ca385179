/*
 * Drops helpings of stuffing onto a pizza and takes it through the oven. The pieces wait hidden in
 * the scene; KafePizza_PizzaStuffing picks some of the chosen kind, starts their drops one after
 * another and ranks them by depth, and a piece reports the end of its drop so that its depth is
 * set again. KafePizza_Pizza then plays its "in" points, fades the baked picture in and plays its
 * "out" points. OvenIn and OvenOut keep their callback in the same field, so the first must have
 * called back before the second starts.
 */
#include "game/halls/cafe/pizza/pizza.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/buttons/button.h"
#include "game/framework/levels/game_main_class.h"

REGISTER_COMPONENT(KafePizza_PizzaPart, Component, _transform, _stuffing, _spriteRenderer, _objectAnimation,
                   _jelly, _zOrder, _zOffset);
REGISTER_COMPONENT(KafePizza_PizzaStuffing, Component, _transform);
REGISTER_COMPONENT(KafePizza_PizzaComplete, Component, _objectAnimation, _particleSystem, _shakeR, _shakeP);
REGISTER_COMPONENT(KafePizza_Pizza, Component, _transform, _completeSR, _stuffing, _objectAnimation,
                   _particleSystem, _complete);

namespace {

/// Seconds between the pieces of one helping.
constexpr float kDropGapSeconds = 0.05f;
// Pieces dropped for one choice of any kind but PEPPER_RED.
constexpr int kHelping = 6;
/// Its rings are large.
constexpr int kPepperHelping = 3;
/// The kinds that make a pizza.
constexpr int kKindsForNext = 2;
/// Between the baked pizza's cheer and its end.
constexpr float kCompleteSeconds = 3;
/// Just in front of the pieces at rest of its rank.
constexpr float kDroppingDepth = 0.0001f;

}  // namespace

void KafePizza_PizzaPart::onWired() {
  DefaultToOwn(_transform, _objectAnimation);
  DefaultToDescendants(_jelly);
}

void KafePizza_PizzaPart::Init() {
  _spriteRenderer->SetEnabled(false);
  _objectAnimation->Init();
}

// The delay is kept in the "show" point, so it is written before Play. At the end of the drop the
// callback comes last, when IsShow() is already true.
void KafePizza_PizzaPart::Show(float delay) {
  _objectAnimation->GetPoint("show")->_delay = delay;
  _objectAnimation->Play({this,
                          [this](auto, auto) {
                            _spriteRenderer->SetEnabled(true);
                            _objectAnimation->Set("hide", 1);
                            _jelly->Play();
                            OnPizzaPart_ShowComplete(this);
                          }},
                         "show");
}

// A dropping piece is placed through its animation's node, a resting one through _transform, so
// this must run again when the state changes. With _zOffset at -0.01, rank 5 gives z -0.05 at rest
// and -0.0501 while dropping.
void KafePizza_PizzaPart::ZOrderUpdate() {
  const bool isDropping = !CanShow();
  Node& node = isDropping ? _objectAnimation->GetNode() : *_transform;
  Vec3 place = node.LocalPosition();
  place.z = _zOffset * static_cast<float>(_zOrder) - (isDropping ? kDroppingDepth : 0);
  node.SetLocalPosition(place);
}

bool KafePizza_PizzaPart::CanShow() const {
  return _objectAnimation->AnimationState() == ObjectAnimation::ANIMATION_STATE::stop;
}

bool KafePizza_PizzaPart::IsShow() const { return _spriteRenderer->IsEnabled(); }

void KafePizza_PizzaStuffing::Init() {
  _parts = GetNode().GetComponentsInChildren<KafePizza_PizzaPart>();
  for (const auto& part : _parts) {
    part->OnPizzaPart_ShowComplete = {this, &KafePizza_PizzaStuffing::OnPizzaPart_ShowComplete};
    // Ranks are written as local z, so the pieces need one common parent for their depths to
    // compare.
    part->_transform->SetParent(_transform);
    part->Init();
  }
}

void KafePizza_PizzaStuffing::Show(PIZZA_STUFFING stuffing) {
  if (std::ranges::count(_stuffing, stuffing) == 0) _stuffing.push_back(stuffing);

  // Those already on the pizza keep their order from back to front.
  std::ranges::stable_sort(_parts, std::greater(), [](const auto& part) { return part->Position().z; });
  // Pieces already lying there are ranked anew from 0, and the helping carries on from that count.
  int count = 0;
  for (const auto& part : _parts) {
    if (part->IsShow()) part->ZOrderSet(count++);
  }
  float delay = 0;
  for (const auto& part :
       GetParts(stuffing, stuffing == PIZZA_STUFFING::PEPPER_RED ? kPepperHelping : kHelping)) {
    // Show() goes first, so that the piece counts as dropping when its depth is set. Six pieces
    // start at 0, 0.05 and so on up to 0.25 seconds.
    part->Show(delay);
    part->ZOrderSet(count++);
    delay += kDropGapSeconds;
  }

  // Repeating a kind does not lengthen _stuffing: ketchup twice and then ham makes two. From the
  // third kind on the button is no longer asked to show.
  if (std::ssize(_stuffing) == kKindsForNext) {
    GameMainClass::instance->_buttonsController->GetButton(BUTTONS_TYPE::Next)->Show();
  }
}

std::vector<Ref<KafePizza_PizzaPart>> KafePizza_PizzaStuffing::GetParts(PIZZA_STUFFING stuffing,
                                                                        int count) const {
  std::vector<Ref<KafePizza_PizzaPart>> hidden;
  std::vector<Ref<KafePizza_PizzaPart>> shown;
  for (const auto& part : _parts) {
    if (part->_stuffing != stuffing || !part->CanShow()) continue;
    (part->IsShow() ? shown : hidden).push_back(part);
  }
  std::vector<Ref<KafePizza_PizzaPart>> result;
  // With 4 hidden, 8 shown and a count of 6, four new pieces drop and two lying ones drop again.
  // Erasing each pick rules out duplicates; when both lists run dry, the helping is smaller.
  while (std::ssize(result) < count) {
    auto& from = hidden.empty() ? shown : hidden;
    if (from.empty()) break;
    const auto picked = from.begin() + Random::Range(0, static_cast<int>(from.size()));
    result.push_back(*picked);
    from.erase(picked);
  }
  return result;
}

void KafePizza_PizzaComplete::Play() {
  AudioController::instance->Play(AVoice::v5_Well_done);
  _objectAnimation->Play({this,
                          [this](auto, auto) {
                            _shakeP->Play();
                            _particleSystem->Play();
                          }},
                         {}, "show");
  _shakeR->Play();
}

void KafePizza_Pizza::onWired() {
  DefaultToOwn(_transform, _objectAnimation);
  DefaultToDescendants(_stuffing, _complete);
}

void KafePizza_Pizza::Init() {
  _completeSR->SetAlpha(0);
  _stuffing->Init();
  _objectAnimation->Init();
  _complete->Init();
}

void KafePizza_Pizza::OvenIn(actionPizza onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  _objectAnimation->Play({this,
                          [this](auto, Ref<ObjectAnimation_Point> point) {
                            if (point->Key() == "in2") _onActionComplete.CallOnce();
                          }},
                         {"in0", "in1", "in2"});
}

void KafePizza_Pizza::SetBake(float time) { StartRoutine(OnBake_Delay(time)); }

// For a time of 2 seconds, half a second gives an alpha of 0.25, and the clamp absorbs the
// overshoot of the last frame. A time of 0 skips the loop, so nothing is divided by it and the
// alpha stays unchanged.
Routine KafePizza_Pizza::OnBake_Delay(float time) {
  float elapsed = 0;
  while (elapsed < time) {
    co_await NextFrame();
    elapsed += Time::Delta();
    _completeSR->SetAlpha(Clamp01(elapsed / time));
  }
}

void KafePizza_Pizza::OvenOut(actionPizza onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  _objectAnimation->Play({this,
                          [this](auto, Ref<ObjectAnimation_Point> point) {
                            if (point->Key() != "out2") return;
                            _complete->Play();
                            StartRoutine(OnComplete_Delay());
                          }},
                         {"out0", "out1", "out2"});
}

Routine KafePizza_Pizza::OnComplete_Delay() {
  co_await Seconds(kCompleteSeconds);
  _onActionComplete.CallOnce();
}
