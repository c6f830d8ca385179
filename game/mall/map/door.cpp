/*
 * Opens and closes doors of one leaf or several. The base stores the caller's callback and then
 * starts the movement; a single leaf reports when its animation arrives, and a group passes the
 * report on once all its leaves rest in the wanted pose.
 */
#include "game/mall/map/door.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(Map_DoorMain, Component);
REGISTER_COMPONENT(Map_DoorSimple, Map_DoorMain, _objectAnimation);
REGISTER_COMPONENT(Map_DoorMulty, Map_DoorMain, _doors, _aSound_Open, _aSound_Close);

bool Map_DoorMain::Open(actionDoor onActionComplete) {
  // Stored before the movement starts, because a door that is already open completes inside
  // open().
  _onActionComplete = std::move(onActionComplete);
  return open();
}

bool Map_DoorMain::Close(actionDoor onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  return close();
}

bool Map_DoorSimple::RestsAt(std::string_view key) const {
  return _objectAnimation->AnimationState() == ObjectAnimation::ANIMATION_STATE::stop &&
         _objectAnimation->CompleteKey() == key;
}

bool Map_DoorSimple::open() {
  // A leaf on its way to "open" is not started again; its arrival calls the callback that was just
  // stored.
  if (const auto moving = _objectAnimation->CurPoint(); moving && moving->Key() == "open") return false;
  const bool wasOpen = _objectAnimation->CompleteKey() == "open";
  // A pose that has been reached completes inside this call.
  _objectAnimation->Play({this, &Map_DoorSimple::OnActionComplete}, "open");
  return !wasOpen;
}

bool Map_DoorSimple::close() {
  _objectAnimation->Play({this, &Map_DoorSimple::OnActionComplete}, "close");
  return true;
}

void Map_DoorMulty::init() {
  for (const auto& door : _doors) door->Init();
}

void Map_DoorMulty::set(std::string_view key) {
  for (const auto& door : _doors) door->Set(key);
}

bool Map_DoorMulty::checkOpen() const { return std::ranges::all_of(_doors, &Map_DoorMain::CheckOpen); }

bool Map_DoorMulty::checkClose() const { return std::ranges::all_of(_doors, &Map_DoorMain::CheckClose); }

bool Map_DoorMulty::open() {
  bool allStarted = true;
  // The &= still calls Open on the remaining leaves after one has returned false, where && would
  // skip them.
  for (const auto& door : _doors) allStarted &= door->Open({this, &Map_DoorMulty::OnDoor_OpenComplete});
  if (allStarted) AudioController::instance->Play(_aSound_Open);
  return allStarted;
}

bool Map_DoorMulty::close() {
  AudioController::instance->Play(_aSound_Close);
  for (const auto& door : _doors) door->Close({this, &Map_DoorMulty::OnDoor_CloseComplete});
  return true;
}

void Map_DoorMulty::OnDoor_OpenComplete() {
  // Each leaf reports for itself, and reports are ignored until all are open. Further ones find
  // the callback already used up.
  if (checkOpen()) OnActionComplete();
}

void Map_DoorMulty::OnDoor_CloseComplete() {
  if (checkClose()) OnActionComplete();
}
