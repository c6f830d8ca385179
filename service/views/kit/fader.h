#pragma once

#include "engine/animation/curve.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "service/facade/fader.h"

namespace Wubo::SDK::UI {

/// The black cover in front of all views. While it shows, no button behind it can be pressed.
class Fader final : public Component, public IFader {
 public:
  void Init();
  /// Drops a running fade without calling back, and takes the cover away.
  void CloseEarly();
  void SetOrientation(Vec2 screenFullSize);
  /// Whether it is on its way from black to clear.
  bool IsClearing() const { return m_fade == Fade::ToClear; }

  void Set_0() override { GetNode().SetActive(false); }
  void Set_100() override { GetNode().SetActive(true); }
  void StartingTo50(OnFader onFader50) override { Start(Fade::ToBlack, std::move(onFader50)); }
  void StartingFrom50(OnFader onFader100) override { Start(Fade::ToClear, std::move(onFader100)); }
  void StartingTo100(OnFader onFader50, OnFader onFader100) override;
  void BlackToTransparent(OnFader onFader) override;

 private:
  enum class Fade { None, ToBlack, ToClear };

  void onWired() override { DefaultToOwn(mh_sprite, mh_boxCollider); }
  void onFrame() override;
  void onDestroyed() override;

  void Start(Fade fade, OnFader onFinish);
  void Finish();
  void SetStep(float step);

  Ref<SpriteRenderer> mh_sprite;
  Ref<BoxCollider2D> mh_boxCollider;
  /// The cover's alpha at each step.
  Curve mac_color;

  Fade m_fade = Fade::None;
  OnFader m_onFinish;
  /// 0 is clear, 1 is black.
  float m_step = 0;
  bool m_isFaderBlack = false;
};

}  // namespace Wubo::SDK::UI
