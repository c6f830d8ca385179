#pragma once

#include "engine/physics/collider.h"
#include "service/views/ads/view_ad_units.h"

namespace Wubo::SDK::UI {

/// The house banner's strip, whose origin is the middle of its lower edge. It is a small view: the game goes
/// on around it, and it looks for its taps itself.
class ViewBanner final : public ViewAdUnits {
 public:
  static inline Ref<ViewBanner> mi_this;

  void Init() override;
  void SetPortrait() override { LayOut(); }
  void SetLandscape() override { LayOut(); }
  void CloseEarly() override {}

  void SetGravity(EGravity gravity);
  void Show(Ref<Ads::IOnLoaderAdUnit> loader, Ref<Platforms::IOnClientAdUnit> unit,
            const std::string& urlClick);
  void Hide() { SetShown(false); }
  void SetPause(bool isPause) override { SetShown(!isPause); }

 private:
  void onFrame() override;
  bool SetSprites() override;
  void OnClosing() override;

  void LayOut();
  /// It stays hidden without a creative, or without a height.
  void SetShown(bool isShown);

  Ref<BoxCollider2D> mh_coll2DRedirect;
  Ref<SpriteRenderer> mh_spRenImageOnly;
  Ref<Node> mh_objTypeStandart;
  Ref<SpriteRenderer> mh_spRenScreen;
  Ref<TextRenderer> mh_textTitle;
  Ref<SpriteRenderer> mh_spRenIcon;
  Ref<SpriteRenderer> mh_spRenButtonInstall;
  Ref<SpriteRenderer> mh_spRenBackground;
  Ref<SpriteRenderer> mh_spRenWuboAds;

  float m_bannerHeight = 0;
};

}  // namespace Wubo::SDK::UI
