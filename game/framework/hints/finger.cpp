/*
 * Runs the current hint as a loop. After a wait, the player for the first step places the finger
 * and the Show animation plays; its completion leads through the remaining steps, one after
 * another, then to the Hide animation and the wait for the next round. A hint is current while
 * `_settingMain` is set, and `_interruptions` tells code that has just run event handlers whether
 * one of them broke off the sequence.
 */
#include "game/framework/hints/finger.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "game/framework/characters/animator_player.h"
#include "game/framework/touch/touch_controller.h"

REGISTER_COMPONENT(TutorialFinger, Component, _transform, _animatorPlayer, _fingerPlayers);

void TutorialFinger::onWired() {
  DefaultToOwn(_transform);
  DefaultToDescendants(_animatorPlayer, _fingerPlayers);
}

void TutorialFinger::Init() {
  for (const auto& player : _fingerPlayers) player->Init(this);
}

void TutorialFinger::Play(const TutorialSettingsList& param) {
  if (param.empty()) {
    if (_settingMain) Show(_settingMain->DelayLoop());
    return;
  }
  Pause();
  StopWaiting();
  _settings = param;
  const auto main = std::ranges::find(_settings, TutorialType::main, &TutorialFinger_Settings::Type);
  _settingMain =
      main == _settings.end() ? nullptr : std::static_pointer_cast<TutorialFinger_SettingsMain>(*main);
  if (!_settingMain) return;
  // With the main record gone, index 0 is the step where the finger appears, and the gestures
  // start at index 1.
  _settings.erase(main);
  _transform->SetLayer(_settingMain->LayerName());
  _transform->SetZ(_settingMain->ZOrder());
  Show(_settingMain->DelayPlay());
}

void TutorialFinger::Pause() {
  if (!_settingMain || !_player) return;
  _carrier = nullptr;
  StopWaiting();
  _player->Stop();
  _animatorPlayer->Play("Idle_X");
}

void TutorialFinger::Stop(bool iscomplete) {
  if (!_settingMain) return;
  Pause();
  // A pause leaves the first wait running.
  StopWaiting();
  if (iscomplete) _settingMain->SetComplete(true);
  _player = nullptr;
  _settingMain = nullptr;
}

void TutorialFinger::PutAt(Vec3 worldPoint) {
  _carrier = nullptr;
  _transform->SetPosition(worldPoint);
}

void TutorialFinger::PutOn(Ref<Node> carrier, Vec3 localPoint) {
  _carrier = carrier;
  _onCarrier = localPoint;
  _transform->SetPosition({carrier->ToWorld(_onCarrier), localPoint.z});
}

void TutorialFinger::onLateFrame() {
  if (_carrier) _transform->SetPosition(_carrier->ToWorld(_onCarrier));
}

void TutorialFinger::Show(float delay) {
  StopWaiting();
  if (!_settings.empty()) RestartRoutine(_waiting, WaitAndShow(delay));
}

// The count goes up even when no wait is running, because `Raise` compares it to learn of a call
// made by a handler.
void TutorialFinger::StopWaiting() {
  _waiting.Stop();
  ++_interruptions;
}

Routine TutorialFinger::WaitAndShow(float delay) {
  co_await Seconds(delay);
  // The release will bring the hint back.
  if (TouchController::instance->GetTouchesCount() != 0) co_return;

  // Each round raises the event anew, so a handler can switch a target on and the try that follows
  // finds it.
  for (;;) {
    if (!Raise(OnTutorialFinger_Show)) co_return;
    _player = PlayerOf(*_settings.front());
    if (_player && _player->SetSettings(_settings.front())) break;
    co_await Seconds(delay);
  }
  if (Raise(OnTutorialFinger_ShowStart))
    _animatorPlayer->Play({this, &TutorialFinger::OnShow_Complete}, "Show");
}

// Holds its own references to both records, since a handler may replace the hint and drop the
// finger's while the event still uses them.
bool TutorialFinger::Raise(const actionTutorialFinger& event) {
  const int interruptions = _interruptions;
  const auto main = _settingMain;
  const auto firstStep = _settings.at(0);
  event(this, *main, *firstStep);
  return _interruptions == interruptions;
}

void TutorialFinger::OnShow_Complete() {
  _step = 0;
  if (Raise(OnTutorialFinger_ShowComplete)) PlayNextStep();
}

// `_step` is raised before use, so the 0 set in `OnShow_Complete` leads to step 1. With 3 steps it
// plays 1 and 2, and at 3 it hides. A step without a player or a target is passed over.
void TutorialFinger::PlayNextStep() {
  while (++_step < _settings.size()) {
    const auto player = PlayerOf(*_settings[_step]);
    if (!player) continue;
    _player = player;
    if (player->Play({this, &TutorialFinger::PlayNextStep}, _settings[_step])) return;
  }
  Hide();
}

void TutorialFinger::Hide() { _animatorPlayer->Play({this, &TutorialFinger::OnHide_Complete}, "Hide"); }

void TutorialFinger::OnHide_Complete() {
  _carrier = nullptr;
  Show(_settingMain->DelayLoop());
}

Ref<TutorialFinger_Player> TutorialFinger::PlayerOf(const TutorialFinger_Settings& step) const {
  const auto player = std::ranges::find(_fingerPlayers, step.Type(), &TutorialFinger_Player::Type);
  return player == _fingerPlayers.end() ? nullptr : *player;
}
