/*
 * Builds an ice cream step by step and plays its finish. A choice passes from the ice cream to the
 * part for that step, which hands the variant to its items. Reports travel back the same way: an
 * item reports after its pop-in and optional wobble, and the part checks its active items, wobbles
 * if it can and calls the game back. The finish is a chain of its own, from "show" through the
 * particles to "hide". Init must come before the first Show, because it connects the items to
 * their part.
 */
#include "game/halls/cafe/icecream/icecream.h"

#include <array>

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_transform.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/particle_system_extensions.h"

REGISTER_COMPONENT(KafeIcecream_IcecreamPartItem, Component, _objectAnimation, _jelly);
REGISTER_COMPONENT(KafeIcecream_IcecreamPartItem_Pictured, KafeIcecream_IcecreamPartItem, _spriteRenderer,
                   _sprites);
REGISTER_COMPONENT(KafeIcecream_IcecreamPartItem_Cone, KafeIcecream_IcecreamPartItem_Pictured);
REGISTER_COMPONENT(KafeIcecream_IcecreamPartItem_Icecream, KafeIcecream_IcecreamPartItem_Pictured);
REGISTER_COMPONENT(KafeIcecream_IcecreamPartItem_Powder, KafeIcecream_IcecreamPartItem_Pictured);
REGISTER_COMPONENT(KafeIcecream_IcecreamPartItem_Top, KafeIcecream_IcecreamPartItem, _pid);
REGISTER_COMPONENT(KafeIcecream_IcecreamPart, Component, _transform, _partType, _jelly, _items);
REGISTER_COMPONENT(KafeIcecream_IcecreamComplete, Component, _objectAnimation, _particleSystem, _shakeR);
REGISTER_COMPONENT(KafeIcecream_Icecream, Common_Item, _complete, _parts);

namespace {

/// The sound of each topping, by variant.
constexpr std::array kTopSounds{ASound::KIcecream_Top1Show, ASound::KIcecream_Top2Show,
                                ASound::KIcecream_Top2Show, ASound::KIcecream_Top1Show,
                                ASound::KIcecream_Top1Show, ASound::KIcecream_Top2Show};

}  // namespace

void KafeIcecream_IcecreamPartItem::Show(int pid) {
  // An item that declines the variant plays nothing and sends no report, so the part must not wait
  // for it.
  if (!show(pid)) return;
  _objectAnimation->Play({this,
                          [this](auto, auto) {
                            if (!_jelly) return OnItem_ShowComplete(this);
                            _jelly->Play({this, [this] { OnItem_ShowComplete(this); }});
                          }},
                         "show");
}

bool KafeIcecream_IcecreamPartItem::CheckShow() const {
  // Looks at the animation alone: an item still wobbling on its _jelly already counts as shown.
  // The key matters too, since an animation that stopped after another point is not a shown item.
  return _objectAnimation->AnimationState() == ObjectAnimation::ANIMATION_STATE::stop &&
         _objectAnimation->CompleteKey() == "show";
}

void KafeIcecream_IcecreamPartItem_Pictured::onWired() {
  KafeIcecream_IcecreamPartItem::onWired();
  DefaultToDescendants(_spriteRenderer);
}

bool KafeIcecream_IcecreamPartItem_Pictured::show(int pid) {
  // The items of a step all receive the same index, so their lists must follow one order: variant
  // 2 is the third sprite in each. An index outside the list throws.
  _spriteRenderer->sprite = _sprites.at(pid);
  return true;
}

bool KafeIcecream_IcecreamPartItem_Icecream::show(int pid) {
  AudioController::instance->Play(ASound::KIcecream_BubbleShow);
  return KafeIcecream_IcecreamPartItem_Pictured::show(pid);
}

bool KafeIcecream_IcecreamPartItem_Powder::show(int pid) {
  AudioController::instance->Play(ASound::KIcecream_PowderShow);
  return KafeIcecream_IcecreamPartItem_Pictured::show(pid);
}

bool KafeIcecream_IcecreamPartItem_Top::show(int pid) {
  const bool isMatch = pid == _pid;
  // There are six sounds, for variants 0 to 5; a topping with a higher number appears in silence.
  if (isMatch && pid >= 0 && pid < std::ssize(kTopSounds))
    AudioController::instance->Play(kTopSounds.at(pid));
  // Being inactive is what takes the other toppings out of the part's wait. Reset leaves this
  // state alone, so a topping switched off for one ice cream comes back when its own variant is
  // chosen for a later one.
  GetNode().SetActive(isMatch);
  return isMatch;
}

void KafeIcecream_IcecreamPart::onWired() {
  DefaultToOwn(_transform);
  DefaultToDescendants(_items);
}

void KafeIcecream_IcecreamPart::Init() {
  for (const auto& item : _items) {
    item->OnItem_ShowComplete = {this, &KafeIcecream_IcecreamPart::OnItem_ShowComplete};
    item->Init();
  }
}

void KafeIcecream_IcecreamPart::Show(int pid, actionIcecreamPart onActionComplete) {
  // Stored before the items start, so that it is in place whenever the first of them reports.
  _onActionComplete = std::move(onActionComplete);
  for (const auto& item : _items) item->Show(pid);
}

void KafeIcecream_IcecreamPart::Reset() {
  for (const auto& item : _items) item->Reset();
}

void KafeIcecream_IcecreamPart::OnItem_ShowComplete(Ref<KafeIcecream_IcecreamPartItem> /*item*/) {
  // Runs at each item's report. With two scoops, the first to finish finds the other still popping
  // in and returns; the next report finds both shown and goes on.
  const bool isWaiting = std::ranges::any_of(
      _items, [](const auto& item) { return item->GetNode().IsActive() && !item->CheckShow(); });
  if (isWaiting) return;
  if (!_jelly) return Report();
  _jelly->Play({this, &KafeIcecream_IcecreamPart::Report});
}

// Two items can both find the step finished when their pop-ins end before either has reported, so
// the callback must be spent on the first report.
void KafeIcecream_IcecreamPart::Report() { _onActionComplete.CallOnce(); }

void KafeIcecream_IcecreamComplete::Play(actionComplete onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  _objectAnimation->Play({this, [this](auto, auto) { OnShow_Complete(); }}, "show");
  // The shake runs beside "show", and nothing waits for it to end.
  _shakeR->Play();
}

void KafeIcecream_IcecreamComplete::OnShow_Complete() {
  AudioController::instance->Play(AVoice::v5_Well_done);
  ParticleSystemExtensions::Play(
      _particleSystem, {this, [this](auto) {
                          // "hide" starts from the particles' callback, and its own end is what
                          // finally tells the game.
                          _objectAnimation->Play({this, [this](auto, auto) { OnHide_Complete(); }}, "hide");
                        }});
}

void KafeIcecream_IcecreamComplete::OnHide_Complete() { _onActionComplete.CallOnce(); }

void KafeIcecream_Icecream::onWired() {
  Common_Item::onWired();
  DefaultToDescendants(_complete, _parts);
}

void KafeIcecream_Icecream::init() {
  _complete->Init();
  for (const auto& part : _parts) part->Init();
}

void KafeIcecream_Icecream::Show(ICECREAM_PARTS partType, int pid, actionIcecreamPart onActionComplete) {
  const auto part = std::ranges::find(_parts, partType, [](const auto& one) { return one->_partType; });
  // For a missing step the callback is dropped as well, so a game that waits for it would not move
  // on.
  if (part != _parts.end()) (*part)->Show(pid, std::move(onActionComplete));
}

void KafeIcecream_Icecream::Complete(actionComplete actionComplete) {
  AudioController::instance->Play(ASound::KIcecream_IcecreamCollect);
  _complete->Play(std::move(actionComplete));
}

void KafeIcecream_Icecream::Reset() {
  // Undoes the flight to the task, so that the next ice cream is built in the starting place.
  GetComponent<ObjectTransform>()->Load("init");
  for (const auto& part : _parts) part->Reset();
}
