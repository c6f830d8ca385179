#pragma once

#include <vector>

#include "service/views/parents/screen.h"

namespace Wubo::SDK::UI::_Settings {

/// A row with the music or the sound switch. A tap slides its knob over, and then stores the change.
class ButtonSettingSwitch final : public AButton {
 public:
  void SetStatus(bool status);
  void SetLanguage(const std::string& textLocale) override { AButton::SetLanguage(textLocale + ":"); }
  void LayOut(float posY, float width);

 private:
  Routine IEClick() override;
  void OnClick() override;

  Ref<SpriteRenderer> mh_spRenIcon;
  Ref<SpriteRenderer> mh_spRenSwitchPoint;
  Ref<SpriteRenderer> mh_spRenRow;
  bool m_status = true;
};

/// One page of the settings: a column of buttons, and a tab that is coloured while the page shows.
class AViewSetting : public AScreen {
 public:
  void Init() override;
  void CloseEarly() override { SetButLinkStatus(false); }
  void OnUpdate() override;
  void LayOut() override;

  virtual void Show();
  void Hide();
  /// Whether one of its buttons leads somewhere.
  bool OffersAny() const;

 protected:
  /// Whether that button leads somewhere: a way out whose address is not set is left out of the page.
  virtual bool IsOffered(EButton /*button*/) const { return true; }
  /// Labels the buttons from the top down.
  void SetLabels(const std::string& category, const std::vector<std::string>& keys);
  // What a screen that covers the settings calls when it has come, and when it has gone.
  DL_OnDone OnCovered();
  DL_OnDone OnUncovered();

  std::vector<Ref<AButton>> mmh_buttons;

 private:
  void SetButLinkStatus(bool isActive);
  void FitLabels();
  /// The buttons that are offered, from the top down without gaps.
  void PlaceButtons();

  Ref<ButtonTextLine> mh_butLink;
};

/// The switches, the language, and the ways to the maker's site and store pages.
class ViewSettingMain final : public AViewSetting {
 public:
  void SetLanguage() override;
  void LayOut() override;
  void OnClick(AButton& button) override;
  void Show() override;

 private:
  bool IsOffered(EButton button) const override;

  Ref<ButtonSettingSwitch> mc_butMusic;
  Ref<ButtonSettingSwitch> mc_butSound;
  Ref<SpriteRenderer> mh_butLanguageFlag;
};

/// Opens the privacy policy and the terms of use.
class ViewSettingLegal final : public AViewSetting {
 public:
  void SetLanguage() override { SetLabels("settingLegal", {"privacyPolicy", "termsOfUse"}); }
  void OnClick(AButton& button) override;
};

/// Leads to the form on the maker's site that takes ideas and problems.
class ViewSettingSupport final : public AViewSetting {
 public:
  void SetLanguage() override { SetLabels("settingSupport", {"supportSendIdea", "supportSendError"}); }
  void OnClick(AButton& button) override;

 private:
  bool IsOffered(EButton /*button*/) const override { return HasSite(); }
};

}  // namespace Wubo::SDK::UI::_Settings
