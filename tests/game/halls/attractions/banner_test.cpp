/*
 * Opens two rides at several screen sizes and checks that their buttons stay clear of the banner's
 * strip and, for the claw machine, of the task panel. All areas are compared in screen pixels:
 * BannerStrip derives its own from the screen, and OnScreen projects the bounds of a node's
 * pictures through the camera that shows them.
 */
#include <fmt/core.h>

#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/camera/camera_controller.h"
#include "game/halls/attractions/claw/claw_game.h"
#include "game/halls/attractions/dance/dance_floor.h"
#include "tests/support/level_test.h"

namespace {

struct Size {
  int width;
  int height;
};

// GoogleTest finds this by its name and argument type, and prints a failing size readably.
void PrintTo(const Size& size, std::ostream* out) { *out << size.width << "x" << size.height; }

/// The rides at the sizes between which the game's view changes shape the most.
class RideControls : public LevelTest<GameMainClass>, public testing::WithParamInterface<Size> {
 protected:
  // The size must be set before a test enters its level. TearDown puts the usual one back, as the
  // screen is shared with other tests.
  void SetUp() override { Screen::Open(GetParam().width, GetParam().height); }
  void TearDown() override { Screen::Open(1280, 720); }

  /// Where a banner at the bottom takes the touches: the middle of the lower edge, an eighth of the screen's
  /// shorter side high and 6.4 times as wide.
  static Rect BannerStrip() {
    const Vec2 screen = Screen::Size();
    // At 1280x720 this gives 90, so the strip is 576 wide and reaches from x = 352 to 928.
    const float height = std::min(screen.x, screen.y) / 8;
    return Rect::Around({screen.x / 2, height / 2}, {6.4f * height, height});
  }

  /// The pixels that the pictures under a node cover.
  static Rect OnScreen(const Node& node) {
    const auto& cameras = *CameraController::instance;
    const Camera& camera =
        cameras._cameraMain->Shows(node.Layer()) ? *cameras._cameraMain : *cameras._cameraUI;
    // Starts out empty rather than as a zero rectangle, which would pull the union to the screen's
    // corner. A node without pictures makes value() throw, so a wrong node can't pass as clear.
    std::optional<Rect> pixels;
    for (const auto& picture : node.GetComponentsInChildren<SpriteRenderer>()) {
      const Rect world = picture->Bounds();
      const Rect seen = Rect::Between(camera.WorldToScreen(world.Min()), camera.WorldToScreen(world.Max()));
      pixels = pixels ? pixels->Union(seen) : seen;
    }
    return pixels.value();
  }

  void ExpectClearOf(const Node& control, const Rect& covered, std::string_view what) {
    EXPECT_FALSE(OnScreen(control).Overlaps(covered))
        << control.Path() << " lies under " << what << " at " << GetParam().width << "x" << GetParam().height;
  }
};

TEST_P(RideControls, NoButtonOfTheDanceFloorLiesUnderABanner) {
  Enter(LEVEL_TYPE::Attractions_Dance);
  for (const auto& button : level.As<AttractionsDance_General>()->_buttons)
    ExpectClearOf(*button->GetNode().Find("cap"), BannerStrip(), "the banner");
}

TEST_P(RideControls, TheClawMachinesButtonsLieUnderNeitherABannerNorTheTasks) {
  Enter(LEVEL_TYPE::Attractions_Toys);
  const auto claw = level.As<AttractionsToys_General>();
  child.WaitSeconds(3);
  const Rect tasks = OnScreen(claw->_panelTasks->GetNode());
  // A panel that is still off the screen would overlap nothing and let the checks below pass for
  // the wrong reason.
  ASSERT_TRUE(Rect::Between({}, Screen::Size()).Contains(tasks.Center())) << "the tasks have not come in";
  for (const auto& button : {claw->_automat->_push, claw->_automat->_change}) {
    ExpectClearOf(button->GetNode(), BannerStrip(), "the banner");
    ExpectClearOf(button->GetNode(), tasks, "the tasks");
  }
}

INSTANTIATE_TEST_SUITE_P(AtEachShape, RideControls,
                         testing::Values(Size{1280, 720}, Size{1024, 768}, Size{1600, 720}),
                         [](const auto& size) {
                           return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
