#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/hints/finger.h"
#include "game/framework/hints/hint.h"
#include "game/framework/touch/receivers.h"

/// A level's hints by name. One that the child has completed is never offered again. Any touch of the
/// screen sends the finger away for a while, so that it never competes with a child who is busy.
class TutorialController : public Component, public ITouchController {
 public:
  static inline Ref<TutorialController> instance;

  /// Replaces the current hint by the first of that name that is completed or not, as asked; so
  /// `Play(name, false)` means "unless the child knows it". Without such a hint nothing changes.
  void Play(std::string_view settingsName, bool iscomplete);
  /// The first of these that has not been completed.
  void Play(const std::vector<std::string>& settingsNames);
  /// The first hint that is completed or not, as asked.
  void PlayNext(bool iscomplete);
  void Play(Ref<TutorialFinger_ObjectsContainer> objectsContainer);
  void Play(const TutorialSettingsList& param) { _finger->Play(param); }

  /// Stops whichever hint is current, as completed if it has that name.
  void Stop(std::string_view settingName) { Stop(SettingName() == settingName); }
  /// Stops the current hint only if it has that name.
  void Stop(std::string_view settingName, bool iscomplete);
  /// A template, lest a name in quotes be taken for `true`.
  void Stop(std::same_as<bool> auto iscomplete) { _finger->Stop(iscomplete); }

  /// Whether a hint is current, in sight or not.
  bool IsPlay() const { return _finger->SettingMain() != nullptr; }
  /// Its name, or empty.
  std::string SettingName() const { return IsPlay() ? _finger->SettingMain()->Name() : ""; }

  void OnTouchSimple_Down(const Touches&, int) override { _finger->Pause(); }
  void OnTouchSimple_Up(const Touches&, int, int) override { _finger->Play({}); }

  Ref<Node> _transform;
  Ref<TutorialFinger> _finger;

 private:
  void onWired() override;
  void onCreated() override;
  void onStarted() override;

  std::vector<Ref<TutorialFinger_ObjectsContainer>> _objects;
};
