#pragma once

#include "service/views/ads/view_ad_units.h"
#include "service/views/kit/button.h"

namespace Wubo::SDK::UI {

/// The picture that other views borrow from the interstitial.
class IViewInterstitialResources {
 public:
  virtual ~IViewInterstitialResources() = default;

  /// A white cross.
  virtual Sprite textureClosed_icon() const = 0;
};

/// The house interstitial's frame. Its close button counts down before it can be pressed.
class ViewInterstitial final : public ViewAdUnits, public IViewInterstitialResources {
 public:
  static inline Ref<ViewInterstitial> mi_this;
  static inline Ref<IViewInterstitialResources> mi_resources;

  /// However long the server's rule, a child waits no longer than this many seconds for the close button.
  static constexpr int kLongestCountdown = 30;

  void Init() override;
  void SetPortrait() override;
  void SetLandscape() override;
  void CloseEarly() override;

  /// Opens at the dispatcher's next turn, or tells the unit that it failed. `timeShow` is in seconds, and
  /// counts down to the close button from `kLongestCountdown` at most.
  void Show(Ref<Ads::IOnLoaderAdUnit> loader, Ref<Platforms::IOnClientAdUnit> unit,
            const std::string& urlClick, int timeShow);

  Sprite textureClosed_icon() const override { return mr_textureClosed_icon; }

 private:
  /// What depends on the orientation. Lengths are view units.
  struct Layout {
    bool isPortrait;
    /// From the top left corner, like the mark.
    Vec2 closeAt;
    float closePixelsPerUnit;
    int countdownFontSize;
    Vec2 markAt;
    float markHeight;
    float screenHeight;
    Vec2 iconAt;
    float iconSide;
    float centerY;
    float titleWidth;
    float descriptionWidth;
    float bandHeight;
    float installHeight;
  };

  bool SetSprites() override;
  void OnClosing() override;
  void OnGateClosed() override;

  void LayOut(const Layout& layout);
  void Open(int timeShow);
  Routine CountDown(int timeShow);
  void SetClosable(bool isClosable);

  Ref<Node> mh_objLeft;
  Ref<AButton> mh_butQuit;
  Ref<SpriteRenderer> mh_butQuitIcon;
  Ref<SpriteRenderer> mh_spRenWuboAds;
  Ref<SpriteRenderer> mh_spRenScreen;
  Ref<SpriteRenderer> mh_spRenIcon;
  Ref<Node> mh_objCenter;
  Ref<TextRenderer> mh_textTitle;
  Ref<TextRenderer> mh_textDesc;
  std::vector<Ref<SpriteRenderer>> mmh_spRenStars;
  Ref<SpriteRenderer> mh_spRenFonBotton;
  Ref<SpriteRenderer> mh_spRenButtonInstallPortrait;
  Ref<SpriteRenderer> mh_spRenButtonInstallLandscape;
  Sprite mr_textureClosed_bg;
  Sprite mr_textureClosed_icon;

  Layout m_layout{};
  RoutineHandle m_countdown;
};

}  // namespace Wubo::SDK::UI
