/*
 * Cuts the views' sprites out of textures, choosing their pivot, scale and nine-slice border. The
 * shorter CreateSprite overloads fill in defaults and end in the one that calls Cut. The shared
 * panels are cut at each layout, so their getters return default sprites until the first one.
 */
#include "service/views/kit/view_resources.h"

#include "engine/content/registry.h"

// The four cut panels are not listed, because CutPanels makes them from the first two textures.
REGISTER_COMPONENT(Wubo::SDK::UI::ViewResources, Component, mr_rect_180_angle_0_texture,
                   mr_rect_180_angle_34_texture, mr_circle_68, mr_bgPattern, mr_bannerInstall, mr_wuboAds,
                   mr_interStar, mr_interInstallPortrait, mr_speakerOn, mr_speakerOff);

namespace Wubo::SDK::UI {

Sprite ViewResources::CreateSprite(const Sprite& texture, float pixelPerUnit) {
  return CreateSprite(texture, kCenter, pixelPerUnit);
}

Sprite ViewResources::CreateSprite(const Sprite& texture, Vec2 pivot, float pixelPerUnit) {
  return CreateSprite(texture, pivot, {}, pixelPerUnit);
}

Sprite ViewResources::CreateSprite(const Sprite& texture, SpriteBorder border, float pixelPerUnit) {
  return CreateSprite(texture, kCenter, border, pixelPerUnit);
}

Sprite ViewResources::CreateSprite(const Sprite& texture, Vec2 pivot, SpriteBorder border,
                                   float pixelPerUnit) {
  return texture.Cut({.pivot = pivot, .pixelsPerUnit = pixelPerUnit, .border = border});
}

void ViewResources::Init() {
  if (!mi_this) mi_this = this;
}

void ViewResources::CutPanels() {
  // At this scale the 60-pixel border comes to 60 / 600 = 0.1 view units.
  constexpr float kPixelsPerUnit = 600;
  const auto panel = [](const Sprite& texture, Vec2 pivot) {
    return CreateSprite(texture, pivot, kPanelBorder, kPixelsPerUnit);
  };
  m_rect_180_angle_0_pivol_center = panel(mr_rect_180_angle_0_texture, kCenter);
  // A panel grows away from its pivot: with {0.5, 1} the top edge stays in place when the height
  // changes.
  m_rect_180_angle_0_pivol_topCenter = panel(mr_rect_180_angle_0_texture, {0.5f, 1});
  m_rect_180_angle_0_pivol_bottonCenter = panel(mr_rect_180_angle_0_texture, {0.5f, 0});
  m_rect_180_angle_34_pivol_center = panel(mr_rect_180_angle_34_texture, kCenter);
}

}  // namespace Wubo::SDK::UI
