#pragma once

#include "service/core/ads/loader_ad_unit.h"
#include "service/views/kit/view.h"

namespace Wubo::SDK::UI {

/// The base of the house ads' frames. A tap on the creative leads through the parental gate to its link.
class ViewAdUnits : public AView {
 public:
  /// What a house ad's or an offer's path is appended to.
  static std::string domenUrlClick() { return *m_domenUrlClick; }
  /// An empty text changes nothing.
  static void SetUrlDomins(const std::string& click);

  /// Forgets the creative.
  void Destroy() { mi_onLoaderAdUnit = {}; }

  void SetLanguage() override {}
  void OnClick(AButton& button) override;

 protected:
  /// Shows a picture of any number of pixels at that size.
  static void SetPicture(SpriteRenderer& renderer, const Sprite& texture, Vec2 pivot, Vec2 size);
  /// The size of a picture that is scaled to that height.
  static Vec2 AtHeight(Vec2 pixels, float height) { return pixels * (height / pixels.y); }
  /// Gives the text that font size, or the smaller one at which it is no wider than `width`.
  static void FitText(TextRenderer& text, int fontSize, float width);

  void Keep(Ref<Ads::IOnLoaderAdUnit> loader, Ref<Platforms::IOnClientAdUnit> unit,
            const std::string& urlClick);

  /// Takes the pictures and texts from the creative. False if there is nothing to draw.
  virtual bool SetSprites() = 0;
  virtual void OnClosing() = 0;
  /// The gate has gone, and with it the updater's hook, the full-screen blocker and the small view's pause.
  virtual void OnGateClosed() {}

  Ref<Ads::IOnLoaderAdUnit> mi_onLoaderAdUnit;
  Ref<Platforms::IOnClientAdUnit> mi_onClientAdUnit;

 private:
  static inline WorldLocal<std::string> m_domenUrlClick;

  void Redirect();

  std::string m_urlClick;
};

}  // namespace Wubo::SDK::UI
