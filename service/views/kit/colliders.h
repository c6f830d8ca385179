#pragma once

#include "engine/physics/collider.h"

namespace Wubo::SDK::UI {

/// Invisible boxes that catch the presses on the banner, on the offers' bar, and everywhere under a full
/// view. Positions and sizes are in view units.
class IColliders {
 public:
  static inline Ref<IColliders> mi_this;

  virtual ~IColliders() = default;

  virtual void SetBanner(bool isActive) = 0;
  /// Of the middle of its lower edge.
  virtual void SetBannerPosition(float posX, float posY) = 0;
  /// Takes the banner's present height.
  virtual void SetBannerSize() = 0;
  virtual void SetGameOffer(bool isActive) = 0;
  virtual void SetGameOfferPosition(float posX, float posY) = 0;
  virtual void SetGameOfferSize(Vec2 size, Vec2 offset) = 0;
  virtual void SetFullScreen(bool isActive) = 0;
  virtual void SetFullScreenSize() = 0;
};

/// The three blockers of the view layer. Like all of its colliders, they hide a press from the game.
class Colliders final : public Component, public IColliders {
 public:
  void Init();
  void CloseEarly();

  void SetBanner(bool isActive) override;
  void SetBannerPosition(float posX, float posY) override;
  void SetBannerSize() override;
  void SetGameOffer(bool isActive) override;
  void SetGameOfferPosition(float posX, float posY) override;
  void SetGameOfferSize(Vec2 size, Vec2 offset) override;
  void SetFullScreen(bool isActive) override;
  void SetFullScreenSize() override;

 private:
  Ref<BoxCollider2D> mh_colliderBanner2D;
  Ref<BoxCollider2D> mh_colliderGameOffer2D;
  Ref<BoxCollider2D> mh_colliderFullScreen2D;
};

}  // namespace Wubo::SDK::UI
