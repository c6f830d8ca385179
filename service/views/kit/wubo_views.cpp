/*
 * Builds the view layer from its template and keeps it fitted to the window. Create queues the
 * work on the main thread, and Init then starts the parts, labels them and asks for the first
 * layout. Later layouts come through SetOrientation, called on a resize or from elsewhere, and run
 * as queued tasks that measure the window and pass the result down. The layer also answers which
 * of its colliders lies under a pixel, for its own taps and for keeping presses from the game.
 */
#include "service/views/kit/wubo_views.h"

#include "engine/content/registry.h"
#include "engine/content/templates.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "service/core/main_thread_queue.h"
#include "service/core/wsdk.h"
#include "service/views/kit/colliders.h"
#include "service/views/kit/fader.h"
#include "service/views/kit/locales.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/views_parent.h"

REGISTER_COMPONENT(Wubo::SDK::UI::WuboViews, Component, mc_camera, mc_fader, mc_colliders, mc_viewsParent,
                   mc_viewResources, mac_buttonClick, mac_lerpScroll);

namespace Wubo::SDK::UI {
namespace {

/// Far from every level, so that the game's probes never meet the views' colliders.
constexpr Vec3 kPlace{20, 20, -20};
// A 4:3 window gives 1.33 and a 16:10 one 1.6, so both count as square; 16:9 gives 1.78 and does
// not.
constexpr float kSquareBelowAspect = 1.68f;

}  // namespace

void WuboViews::Create(DL_OnDone onDone) {
  if (mi_this) return onDone();
  MainThreadQueue::Instance().Enqueue([onDone] {
    Ref<Node> root;
    // Without its views the game could never leave the title picture.
    if (!Guarded({}, [&] { root = Instantiate(*Templates::Load("Wubo/wuboViews")); })) {
      // The callback is not called on this path.
      return Application::Quit(EXIT_FAILURE);
    }
    root->SetPosition(kPlace);
    root->GetComponent<WuboViews>()->Init(onDone);
  });
}

void WuboViews::Init(const DL_OnDone& onDone) {
  mi_this = this;
  GetNode().KeepAcrossScenes();
  me_screenOrientation = ScreenOrientation::AutoRotation;
  Locales::Create();
  mc_fader->Init();
  mc_colliders->Init();
  // Must come before the views parent, whose Init cuts a sprite from these pictures.
  mc_viewResources->Init();
  mc_viewsParent->Init();
  SetLanguage();
  SetOrientation(0);
  m_rotationWatcher = StartRoutine(WatchRotation());
  // The watcher sees only the width, but a window can change its height alone.
  Screen::Resized().Subscribe(this, [this] { SetOrientation(0); });
  // Captures a Ref and tests it at each call, so that an empty one hides nothing from the game.
  Input::SetOverlay([views = Ref(this)](Vec2 pixel) { return views && views->HidesPressFromGame(pixel); });
  onDone();
}

bool WuboViews::isSquare() const { return m_aspectRatios < kSquareBelowAspect; }

Ref<Collider2D> WuboViews::ColliderAt(Vec2 pixel) const {
  for (const auto& collider : Physics2D::OverlapPointAll(mc_camera->ScreenToWorld(pixel))) {
    // Hits outside this node's tree are not the view layer's and are passed over.
    if (collider->GetNode().IsWithin(GetNode())) return collider;
  }
  return {};
}

bool WuboViews::HidesPressFromGame(Vec2 pixel) const {
  return std::ranges::any_of(
      Physics2D::OverlapPointAll(mc_camera->ScreenToWorld(pixel)), [this](const auto& hit) {
        // A child need not wait for the last of the cover to clear from a game that is in plain sight.
        const bool isClearingCover = mc_fader->IsClearing() && hit->GetNode().IsWithin(mc_fader->GetNode());
        return hit->GetNode().IsWithin(GetNode()) && !isClearingCover;
      });
}

void WuboViews::SetOrientation(int width) {
  MainThreadQueue::Instance().Enqueue([this, width] {
    // Cleared even when the layout is skipped, since WatchRotation waits on it and would otherwise
    // not look at the width again.
    m_isRotationPending = false;
    // The width is compared when the task runs, not when it was queued: 1080 does nothing if the
    // window is 1080 wide by then.
    if (width == 0 || width != Screen::Width()) LayOut();
  });
}

void WuboViews::LayOut() {
  // In a window of 1920 by 1080 the left edge lies at about -1.78, which makes the full size 3.56
  // by 2. Doubling the edge relies on the camera being centred on this node.
  m_xLeft = mc_camera->ScreenToWorld({0, 0}).x - Position().x;
  m_screenFullSize = {-2 * m_xLeft, kViewHeight};
  const Vec2 window = Screen::Size();
  if (window.y < window.x) {
    m_aspectRatios = window.x / window.y;
    me_screenOrientation = ScreenOrientation::LandscapeLeft;
    // The panels are cut before the views are laid out, because ViewsParent::LayOut takes one for
    // its background.
    mc_viewResources->SetLandscape();
    mc_fader->SetOrientation(m_screenFullSize);
    mc_viewsParent->SetLandscape();
  } else {
    m_aspectRatios = window.y / window.x;
    me_screenOrientation = ScreenOrientation::Portrait;
    mc_viewResources->SetPortrait();
    mc_fader->SetOrientation(m_screenFullSize);
    mc_viewsParent->SetPortrait();
  }
  // Raised last, so that listeners find the new sizes in place and the views laid out.
  ___ChangeOrientation();
}

Routine WuboViews::WatchRotation() {
  for (;;) {
    co_await Until([width = Screen::Width()] { return Screen::Width() != width; });
    // Set before the call, so that a layout it brings about cannot clear the flag too early and
    // leave the routine waiting.
    m_isRotationPending = true;
    WSDK::mi_this->ChangeOrientation();
    co_await Until([this] { return !m_isRotationPending; });
  }
}

void WuboViews::SetLanguage() { mc_viewsParent->SetLanguage(); }

void WuboViews::CloseEarly() {
  mc_fader->CloseEarly();
  mc_colliders->CloseEarly();
  mc_viewsParent->CloseEarly();
}

void WuboViews::AppQuit() {
  // Ends both of the layer's own triggers for a layout, the width watcher and the resize event; a
  // direct call to SetOrientation still queues one.
  m_rotationWatcher.Stop();
  Screen::Resized().Unsubscribe(this);
}

}  // namespace Wubo::SDK::UI
