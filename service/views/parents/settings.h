#pragma once

#include <vector>

#include "service/views/parents/screen.h"

namespace Wubo::SDK::UI {

namespace _Settings {
class AViewSetting;
}

/// The parents' settings, as the game offers and the screen's own pages see them.
class ISettings {
 public:
  static inline Ref<ISettings> mi_this;

  virtual ~ISettings() = default;

  /// Called once, when the settings next close: the music or sound switch may have changed.
  virtual void Set(DL_OnDone onSettingUpdate) = 0;
  /// Takes the screen away while the language chooser or a legal text covers it.
  virtual void SetPause(bool isPause) = 0;
  /// Opens the main page behind the gate. `onAfterShowing` comes when the game is uncovered again; after it
  /// `onCancel` if the gate was not passed, or else `onFinish` once the fader has cleared.
  virtual void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onCancel,
                    DL_OnDone onFinish) = 0;
  /// Closes at once whatever Show has led to, the gate included, with the callbacks of an ordinary close.
  virtual void Cancel() = 0;
};

/// The pictures that the settings share with their pages and with the screens that those open.
struct SettingsResources {
  Sprite textureSwitchBg;
  Sprite textureSwitchPoint;
  Sprite textureIconMusic;
  Sprite textureIconSound;
  Sprite textureClosed_full;
};

/// A band with three tabs and the Play button, above one page at a time.
class Settings final : public Component, public ISettings, public IViewPart {
 public:
  static Settings& Instance() { return *mi_this.As<Settings>(); }
  const SettingsResources& resources() const { return mr_resources; }

  void Init() override;
  void SetLanguage() override;
  void SetPortrait() override { LayOut(); }
  void SetLandscape() override { LayOut(); }
  void CloseEarly() override;
  /// Takes the buttons that a page does not know.
  void OnClick(AButton& button);

  void Set(DL_OnDone onSettingUpdate) override { m_onSettingUpdate = std::move(onSettingUpdate); }
  void SetPause(bool isPause) override { GetNode().SetActive(!isPause); }
  void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDone onCancel,
            DL_OnDone onFinish) override;
  void Cancel() override;

 private:
  using Page = _Settings::AViewSetting;
  enum class State { Closed, AtGate, Open };

  std::vector<Ref<Page>> Pages() const;
  void LayOut();
  void AutoCorectorForButtons();
  void ShowPattern();
  void SetViewSettingActive(Ref<Page> page);
  void Hide();
  /// Uncovers the game, and tells it so.
  void Uncover();
  void Finish();

  Ref<Node> mh_transLeft;
  Ref<Node> mh_transRight;
  Ref<SpriteRenderer> mc_spRenTopFon;
  Ref<AButton> mh_butPlay;
  Ref<Page> mc_viewSettingMain;
  Ref<Page> mc_viewSettingLegal;
  Ref<Page> mc_viewSettingSupport;
  std::vector<Ref<ButtonTextLine>> ml_buttonSubViewType;
  SettingsResources mr_resources;

  State m_state = State::Closed;
  Ref<Page> mi_viewSettingActive;
  DL_OnDone m_onSettingUpdate;
  DL_OnDone m_onAfterShowing;
  DL_OnDone m_onFinish;
};

}  // namespace Wubo::SDK::UI
