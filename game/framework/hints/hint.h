#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/hints/settings.h"

/// The base of a hint's steps as the content sets them up.
class TutorialFinger_Object : public Component {
 public:
  void Init() { init(); }
  /// A fresh record of the step as it is now.
  std::shared_ptr<TutorialFinger_Settings> GetSetting() const { return getSetting(); }

 private:
  virtual std::shared_ptr<TutorialFinger_Settings> getSetting() const = 0;
  virtual void init() {}
};

/// A step that moves the finger to a target. A level that changes `_transforms` does so before `Play`.
class TutorialFinger_ObjectPoint final : public TutorialFinger_Object, public TutorialFinger_SettingsPoint {
 private:
  std::shared_ptr<TutorialFinger_Settings> getSetting() const override {
    return std::make_shared<TutorialFinger_SettingsPoint>(*this);
  }
};

/// A step that sweeps the finger around a target.
class TutorialFinger_ObjectRound final : public TutorialFinger_Object, public TutorialFinger_SettingsRound {
 private:
  std::shared_ptr<TutorialFinger_Settings> getSetting() const override {
    return std::make_shared<TutorialFinger_SettingsRound>(*this);
  }
};

/// One hint of a level: a name and steps. The first step only says where the finger appears.
class TutorialFinger_ObjectsContainer : public Component {
 public:
  /// Reads whether the hint has been completed.
  void Init();
  /// That of its node, unless the content gives another.
  const std::string& Name() const { return _name.empty() ? GetNode().Name() : _name; }
  bool IsComplete() const { return _settingMain->IsComplete(); }
  /// The main record, then a fresh one for each step.
  TutorialSettingsList GetSettings() const;

 private:
  void onWired() override { DefaultToDescendants(_objects); }

  std::string _name;
  float _zOrder = -50;
  /// Seconds before the first showing, and before each later one.
  float _delayPlay = 1;
  float _delayLoop = 3;
  std::string _layerName = "Default";
  std::vector<Ref<TutorialFinger_Object>> _objects;
  std::shared_ptr<TutorialFinger_SettingsMain> _settingMain;
};
