/*
 * Turns a hint as set up in the content into the list of records that the finger plays.
 */
#include "game/framework/hints/hint.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(TutorialFinger_Object, Component);
REGISTER_COMPONENT(TutorialFinger_ObjectPoint, TutorialFinger_Object, _transforms, _positions, _positionShift,
                   _positionUseX, _positionUseY, _positionUseZ, _delay, _speed, _easeType, _isLocal);
REGISTER_COMPONENT(TutorialFinger_ObjectRound, TutorialFinger_Object, _transforms, _positions, _positionShift,
                   _radius, _angleStart, _angleRotation, _delay, _speed, _easeType, _isLocal);
REGISTER_COMPONENT(TutorialFinger_ObjectsContainer, Component, _name, _zOrder, _delayPlay, _delayLoop,
                   _layerName, _objects);

// Has to run before `IsComplete` or `GetSettings`, which use the main record made here.
void TutorialFinger_ObjectsContainer::Init() {
  _settingMain =
      std::make_shared<TutorialFinger_SettingsMain>(Name(), _zOrder, _delayPlay, _delayLoop, _layerName);
  for (const auto& step : _objects) step->Init();
}

TutorialSettingsList TutorialFinger_ObjectsContainer::GetSettings() const {
  // The main record is shared, not copied, so when the finger marks the hint complete,
  // `IsComplete` here reports it too.
  TutorialSettingsList settings{_settingMain};
  for (const auto& step : _objects) settings.push_back(step->GetSetting());
  return settings;
}
