/*
 * Keeps the completion of hints in the stored settings and picks the target of a step at random.
 */
#include "game/framework/hints/settings.h"

#include "engine/core/random.h"
#include "engine/platform/settings.h"

// The name is part of the stored key, so a hint that is renamed no longer finds its earlier
// completion.
std::string TutorialFinger_Settings::GetSettingsKey(std::string_view name) {
  return "tutorialKey_" + std::string(name);
}

bool TutorialFinger_Settings::GetSettingsComplete(std::string_view name) {
  return Settings::GetInt(GetSettingsKey(name)) != 0;
}

void TutorialFinger_Settings::SetSettingsComplete(std::string_view name, bool flag) {
  Settings::SetInt(GetSettingsKey(name), flag ? 1 : 0);
}

// `_isComplete` reads the member `_name`, as the parameter has been moved from by then. This
// relies on `_name` being declared before it.
TutorialFinger_SettingsMain::TutorialFinger_SettingsMain(std::string name, float zOrder, float delayPlay,
                                                         float delayLoop, std::string layerName)
    : _name(std::move(name)),
      _layerName(std::move(layerName)),
      _zOrder(zOrder),
      _delayPlay(delayPlay),
      _delayLoop(delayLoop),
      _isComplete(GetSettingsComplete(_name)) {}

void TutorialFinger_SettingsMain::SetComplete(bool flag) {
  _isComplete = flag;
  SetSettingsComplete(_name, flag);
}

// Filters a copy, so a node that is inactive now can still be chosen at a later call.
std::optional<TutorialFinger_SettingsStep::Target> TutorialFinger_SettingsStep::GetPointRnd() const {
  auto active = _transforms;
  std::erase_if(active, [](const Ref<Node>& node) { return !node || !node->IsActiveInHierarchy(); });
  if (active.empty() && _positions.empty()) return std::nullopt;

  Target target;
  if (!active.empty()) target.transform = Random::Pick(active);
  if (!_positions.empty()) target.position = Random::Pick(_positions);
  return target;
}
