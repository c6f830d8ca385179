/*
 * Lowers the claw's head, grabs a toy and winches it up again. Push opens the hooks and starts the
 * descent; the hooks report touches on the way, and the head takes a toy once it is in every
 * hook's list. A grab and an empty descent both lead to CloseAndRise, and the rise ends in
 * OnGripContainer_UpComplete. A caught toy stays in _toy until ToyFall, and until then no other is
 * taken.
 */
#include "game/halls/attractions/claw/head.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/levels/game_main_class.h"

REGISTER_COMPONENT(AttractionsToys_AutomatGrip_Rope, Component, _pointTransform, _ropeSR);
REGISTER_COMPONENT(AttractionsToys_AutomatGrip_Hook, Component, _collider, _angleOpen, _angleClose);
REGISTER_COMPONENT(AttractionsToys_AutomatGrip_Container, Component, _toyContainer, _rope, _hooks);

namespace {

using Head = AttractionsToys_AutomatGrip_Container;
using Hook = AttractionsToys_AutomatGrip_Hook;

constexpr float kLowestY = -0.7f;
/// Units a second.
constexpr float kWinchSpeed = 0.5f;

void StartWinchSound() { AudioController::instance->Play(ASound::AToys_GripMove_Y, {.IsLoop = true}); }
void StopWinchSound() { AudioController::instance->Stop(ASound::AToys_GripMove_Y); }

}  // namespace

void AttractionsToys_AutomatGrip_Rope::onWired() { DefaultToOwn(_ropeSR); }

void AttractionsToys_AutomatGrip_Rope::SizeUpdate() {
  _ropeSR->SetHeight(std::abs(Position().y - _pointTransform->Position().y));
}

void Hook::Init() {
  _collider->OnItemCollider_TriggerEnter2D = {this, &Hook::OnTriggerEnter2D};
  _collider->OnItemCollider_TriggerExit2D = {this, &Hook::OnTriggerExit2D};
  GetNode().SetLocalAngle(_angleClose);
  SetEnable(false);
}

void Hook::SetEnable(bool flag) {
  _collider->SetEnable(flag);
  // A new descent must not begin with toys left over from the last one.
  if (!flag) _toys.clear();
}

void Hook::TurnTo(float angle, float time) {
  TweenEngine::RotateTo(GetNode(), angle, {.time = time, .ease = EaseType::easeInOutSine});
}

void Hook::OnTriggerEnter2D(Ref<Collider2D> other) {
  const auto toy = Common_ItemCollider::GetItem<AttractionsToys_Toy>(other);
  // A toy can have several colliders, and one that is already listed isn't reported again.
  if (!toy || CheckToy(toy)) return;
  AudioController::instance->Play(ASound::AToys_GripTake);
  // Listed before the callback, because the head asks every hook, this one too, whether it has the
  // toy.
  _toys.push_back(toy);
  OnGripHook_ToyConnect(toy);
}

void Hook::OnTriggerExit2D(Ref<Collider2D> other) {
  std::erase(_toys, Common_ItemCollider::GetItem<AttractionsToys_Toy>(other));
}

void Head::Init() {
  // The rise ends at this height, so it is read before anything moves the head.
  _initLocalPos = GetNode().LocalPosition();
  for (const auto& hook : _hooks) {
    hook->OnGripHook_ToyConnect = {this, &Head::OnGripHook_ToyConnect};
    hook->Init();
  }
  _rope->SizeUpdate();
}

void Head::HookOpen(float time) {
  for (const auto& hook : _hooks) hook->Open(time);
}

void Head::HookClose(float time) {
  for (const auto& hook : _hooks) hook->Close(time);
}

void Head::HookEnable(bool flag) {
  for (const auto& hook : _hooks) hook->SetEnable(flag);
}

void Head::Push() {
  HookOpen(kHookSeconds);
  Move(kLowestY, {this, &Head::OnMove_DownStart}, {this, &Head::OnMove_DownComplete});
}

// The delay equals the time that Push and CloseAndRise give the hooks, so they have finished
// turning when the head sets off.
void Head::Move(float y, Callback<> onstart, Callback<> oncomplete) {
  TweenEngine::MoveTo(GetNode(), {.y = y},
                      {.speed = kWinchSpeed,
                       .delay = kHookSeconds,
                       .ease = EaseType::easeInOutSine,
                       .isLocal = true,
                       .onStart = std::move(onstart),
                       .onUpdate = {_rope, &AttractionsToys_AutomatGrip_Rope::SizeUpdate},
                       .onComplete = std::move(oncomplete)});
}

void Head::OnMove_DownStart() {
  StartWinchSound();
  // The hooks feel toys from here until CloseAndRise, not while they open at the top.
  HookEnable(true);
}

void Head::OnGripHook_ToyConnect(Ref<AttractionsToys_Toy> toy) {
  if (_toy || !std::ranges::all_of(_hooks, [&](const auto& hook) { return hook->CheckToy(toy); })) return;
  // Ends the descent, which would otherwise pull against the rise on the same node.
  TweenEngine::Stop(GetNode());
  _toy = toy;
  // Physics must let go before the toy can hang from the head and glide to its middle.
  toy->SetEnable(false);
  toy->GetNode().SetParent(_toyContainer);
  toy->GetNode().SetLocalZ(0);
  TweenEngine::MoveTo(toy->GetNode(), {.x = 0, .y = 0}, {.time = kHookSeconds, .isLocal = true});
  CloseAndRise(StartWinchSound);
}

void Head::OnMove_DownComplete() { CloseAndRise({}); }

void Head::CloseAndRise(Callback<> onstart) {
  StopWinchSound();
  HookEnable(false);
  HookClose(kHookSeconds);
  Move(_initLocalPos.y, std::move(onstart), {this, &Head::OnMove_UpComplete});
}

void Head::OnMove_UpComplete() {
  StopWinchSound();
  OnGripContainer_UpComplete();
}

// Needs a held toy, so the carriage checks Toy() first. The toy gets a parent outside the claw, or
// it would travel back with it.
void Head::ToyFall() {
  const auto toy = std::exchange(_toy, nullptr);
  toy->SetEnable(true);
  toy->GetNode().SetParent(&GameMainClass::instance->GetNode());
}
