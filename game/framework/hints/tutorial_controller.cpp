/*
 * Finds hints by name and completion and hands their records to the finger, which plays them. The
 * searches follow the order of `_objects`, and one that finds nothing leaves the current hint as
 * it is. As a receiver of touch events, the controller also pauses the finger on a touch and lets
 * it start a new wait on a release.
 */
#include "game/framework/hints/tutorial_controller.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "game/framework/touch/touch_controller.h"

REGISTER_COMPONENT(TutorialController, Component, _objects, _finger, _transform);

namespace {

using Hint = Ref<TutorialFinger_ObjectsContainer>;

template <class Test>
Hint FirstHint(const std::vector<Hint>& hints, const Test& test) {
  const auto hint = std::ranges::find_if(hints, test);
  return hint == hints.end() ? nullptr : *hint;
}

}  // namespace

void TutorialController::onWired() {
  DefaultToOwn(_transform);
  DefaultToDescendants(_finger, _objects);
}

void TutorialController::onCreated() {
  instance = this;
  // Not left to the start, where the level's own start may come first and offer a hint.
  _finger->Init();
  for (const Hint& hint : _objects) hint->Init();
}

void TutorialController::onStarted() { TouchController::instance->AddEventReceiver(this); }

void TutorialController::Play(std::string_view settingsName, bool iscomplete) {
  Play(FirstHint(_objects, [&](const Hint& hint) {
    return hint->Name() == settingsName && hint->IsComplete() == iscomplete;
  }));
}

// Only the first hint of each name is looked at, so a completed one hides a later one of the same
// name, unlike in `Play(name, false)`.
void TutorialController::Play(const std::vector<std::string>& settingsNames) {
  for (const std::string& name : settingsNames) {
    const Hint first = FirstHint(_objects, [&name](const Hint& hint) { return hint->Name() == name; });
    if (first && !first->IsComplete()) return Play(first);
  }
}

void TutorialController::PlayNext(bool iscomplete) {
  Play(FirstHint(_objects, [iscomplete](const Hint& hint) { return hint->IsComplete() == iscomplete; }));
}

void TutorialController::Play(Ref<TutorialFinger_ObjectsContainer> objectsContainer) {
  if (objectsContainer) Play(objectsContainer->GetSettings());
}

void TutorialController::Stop(std::string_view settingName, bool iscomplete) {
  if (SettingName() == settingName) Stop(iscomplete);
}
