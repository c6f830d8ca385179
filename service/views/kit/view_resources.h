#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Wubo::SDK::UI {

/// The pictures of the house advertisements.
class IViewResources_WuboAds {
 public:
  virtual ~IViewResources_WuboAds() = default;

  virtual Sprite bannerInstall() const = 0;
  virtual Sprite wuboAds() const = 0;
  virtual Sprite interStar() const = 0;
  virtual Sprite interInstallPortrait() const = 0;
};

/// The pictures of the video player.
class IViewResources_VideoMotor {
 public:
  virtual ~IViewResources_VideoMotor() = default;

  virtual Sprite speakerOn() const = 0;
  virtual Sprite speakerOff() const = 0;
};

/// The pictures that the views share. Those with a pivot in their name are nine-sliced panels, ready to draw
/// from the first layout on; the others are textures for ViewResources::CreateSprite.
class IViewResources {
 public:
  static inline Ref<IViewResources> mi_this;

  virtual ~IViewResources() = default;

  virtual const IViewResources_WuboAds& iWuboAds() const = 0;
  virtual const IViewResources_VideoMotor& iVideoMotor() const = 0;
  virtual Sprite rect_180_angle_0_pivol_center() const = 0;
  virtual Sprite rect_180_angle_0_pivol_topCenter() const = 0;
  virtual Sprite rect_180_angle_0_pivol_bottonCenter() const = 0;
  virtual Sprite rect_180_angle_34_pivol_center() const = 0;
  virtual Sprite rect_180_angle_34_texture() const = 0;
  virtual Sprite rect_180_angle_0_texture() const = 0;
  virtual Sprite circle_68() const = 0;
  virtual Sprite bgPattern() const = 0;
};

/// Holds the shared pictures, and makes the views' sprites. A texture is a sprite of which only the pixels
/// count: its pivot, border and scale are chosen here.
class ViewResources final : public Component,
                            public IViewResources,
                            public IViewResources_WuboAds,
                            public IViewResources_VideoMotor {
 public:
  /// Of both panel textures, in pixels.
  static constexpr SpriteBorder kPanelBorder{60, 60, 60, 60};
  static constexpr Vec2 kCenter{0.5f, 0.5f};

  static Sprite CreateSprite(const Sprite& texture, float pixelPerUnit);
  static Sprite CreateSprite(const Sprite& texture, Vec2 pivot, float pixelPerUnit);
  static Sprite CreateSprite(const Sprite& texture, SpriteBorder border, float pixelPerUnit);
  static Sprite CreateSprite(const Sprite& texture, Vec2 pivot, SpriteBorder border, float pixelPerUnit);

  void Init();
  void SetPortrait() { CutPanels(); }
  void SetLandscape() { CutPanels(); }

  const IViewResources_WuboAds& iWuboAds() const override { return *this; }
  const IViewResources_VideoMotor& iVideoMotor() const override { return *this; }
  Sprite rect_180_angle_0_pivol_center() const override { return m_rect_180_angle_0_pivol_center; }
  Sprite rect_180_angle_0_pivol_topCenter() const override { return m_rect_180_angle_0_pivol_topCenter; }
  Sprite rect_180_angle_0_pivol_bottonCenter() const override {
    return m_rect_180_angle_0_pivol_bottonCenter;
  }
  Sprite rect_180_angle_34_pivol_center() const override { return m_rect_180_angle_34_pivol_center; }
  Sprite rect_180_angle_34_texture() const override { return mr_rect_180_angle_34_texture; }
  Sprite rect_180_angle_0_texture() const override { return mr_rect_180_angle_0_texture; }
  Sprite circle_68() const override { return mr_circle_68; }
  Sprite bgPattern() const override { return mr_bgPattern; }
  Sprite bannerInstall() const override { return mr_bannerInstall; }
  Sprite wuboAds() const override { return mr_wuboAds; }
  Sprite interStar() const override { return mr_interStar; }
  Sprite interInstallPortrait() const override { return mr_interInstallPortrait; }
  Sprite speakerOn() const override { return mr_speakerOn; }
  Sprite speakerOff() const override { return mr_speakerOff; }

 private:
  void CutPanels();

  Sprite mr_rect_180_angle_0_texture;
  Sprite mr_rect_180_angle_34_texture;
  Sprite mr_circle_68;
  Sprite mr_bgPattern;
  Sprite mr_bannerInstall;
  Sprite mr_wuboAds;
  Sprite mr_interStar;
  Sprite mr_interInstallPortrait;
  Sprite mr_speakerOn;
  Sprite mr_speakerOff;

  Sprite m_rect_180_angle_0_pivol_center;
  Sprite m_rect_180_angle_0_pivol_topCenter;
  Sprite m_rect_180_angle_0_pivol_bottonCenter;
  Sprite m_rect_180_angle_34_pivol_center;
};

}  // namespace Wubo::SDK::UI
