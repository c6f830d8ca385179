#pragma once

#include "engine/animation/curve.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_renderer.h"
#include "service/facade/types.h"

namespace Wubo::SDK::UI {

class Colliders;
class Fader;
class ViewResources;
class ViewsParent;

/// The window's height in view units, whatever its shape.
inline constexpr float kViewHeight = 2;

/// Numbered as the plug-in and the servers expect. A desktop's window is never upside down.
enum class ScreenOrientation { Portrait = 1, LandscapeLeft = 3, AutoRotation = 5 };

/// The view layer as its views see it. Lengths are view units, from the middle of the window.
class IWuboViews {
 public:
  static inline Ref<IWuboViews> mi_this;

  virtual ~IWuboViews() = default;

  virtual const Camera& camera() const = 0;
  /// The window's left edge.
  virtual float xLeft() const = 0;
  virtual Vec2 screenFullSize() const = 0;
  /// The window's long side over its short one.
  virtual float aspectRatios() const = 0;
  /// More like a tablet than a phone.
  virtual bool isSquare() const = 0;
  /// The frontmost collider of the view layer at a pixel of the window, if any.
  virtual Ref<Collider2D> ColliderAt(Vec2 pixel) const = 0;

  virtual const Curve& acButtonClick() const = 0;
  virtual const Curve& acLerpScroll() const = 0;
  virtual Color GetButtonColorActive() const = 0;
  virtual Color GetButtonColorDisabled() const = 0;
  virtual float GetWidthTextMesh(const TextRenderer& text) const = 0;

  /// Queues a layout of all views, unless `width` is the window's width already; 0 always lays out.
  /// Any thread may call it.
  virtual void SetOrientation(int width) = 0;
  /// Relabels all views.
  virtual void SetLanguage() = 0;
  /// Closes everything at once, for a reset.
  virtual void CloseEarly() = 0;
  /// Stops following the window's shape.
  virtual void AppQuit() = 0;
};

/// The root of the view layer, which lies over every scene with a camera of its own.
class WuboViews final : public Component, public IWuboViews {
 public:
  /// Raised after each layout.
  static inline Event<> ___ChangeOrientation;
  /// _NO when the offers' pages open, _YES when they close.
  static inline Event<EButtonResponse> ___CameraWuboAds;

  /// Builds the layer at the dispatcher's next turn, then calls back; at once if it exists.
  static void Create(DL_OnDone onDone);
  static void CameraWuboAds(EButtonResponse response) { ___CameraWuboAds(response); }

  /// That of the last layout, to which a square window is portrait.
  static ScreenOrientation eScreenOrientation() { return me_screenOrientation; }
  static bool isScreenPortrait() { return me_screenOrientation == ScreenOrientation::Portrait; }

  const Camera& camera() const override { return *mc_camera; }
  float xLeft() const override { return m_xLeft; }
  Vec2 screenFullSize() const override { return m_screenFullSize; }
  float aspectRatios() const override { return m_aspectRatios; }
  bool isSquare() const override;
  Ref<Collider2D> ColliderAt(Vec2 pixel) const override;

  const Curve& acButtonClick() const override { return mac_buttonClick; }
  const Curve& acLerpScroll() const override { return mac_lerpScroll; }
  Color GetButtonColorActive() const override { return {0.149f, 0.49f, 0.91f}; }
  Color GetButtonColorDisabled() const override { return {0.627f, 0.682f, 0.878f}; }
  float GetWidthTextMesh(const TextRenderer& text) const override { return text.Size().x; }

  void SetOrientation(int width) override;
  void SetLanguage() override;
  void CloseEarly() override;
  void AppQuit() override;

 private:
  void Init(const DL_OnDone& onDone);
  void LayOut();
  /// Tells the plug-in of each new width, and waits for the layout that follows before it looks again.
  Routine WatchRotation();
  bool HidesPressFromGame(Vec2 pixel) const;

  static inline ScreenOrientation me_screenOrientation = ScreenOrientation::AutoRotation;

  Ref<Camera> mc_camera;
  Ref<Fader> mc_fader;
  Ref<Colliders> mc_colliders;
  Ref<ViewsParent> mc_viewsParent;
  Ref<ViewResources> mc_viewResources;
  Curve mac_buttonClick;
  Curve mac_lerpScroll;

  float m_xLeft = 0;
  Vec2 m_screenFullSize;
  float m_aspectRatios = 1;
  RoutineHandle m_rotationWatcher;
  bool m_isRotationPending = false;
};

}  // namespace Wubo::SDK::UI
