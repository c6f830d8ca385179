/*
 * Covers the main camera's reset between scenes and the full-screen fade, stepping frames and
 * reading positions, sizes and alpha.
 */
#include "engine/render/sprite_renderer.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/camera/camera_fade_controller.h"
#include "tests/support/world.h"

namespace {

TEST(CameraController, ResetsTheCameraOfEachNewSceneAndKeepsTheFirstSize) {
  for (int scene = 0; scene < 2; ++scene) {
    const auto cameras = Spawn<CameraController>("{z: -10, Camera: {}, CameraController: {_cameraMain: .}}");
    cameras->Init();
    // An orthographic size of 1 makes the view 2 high and, at 16:9, 3.5556 wide. This first size
    // is shared by all scenes, so setting the camera to 3 below must not change it.
    EXPECT_THAT(CameraController::CameraSize(), IsAt(3.5556, 2));
    cameras->_cameraMain->orthographicSize = 3;
    cameras->TransformUI()->SetPosition(Vec2{4, 1});
    EXPECT_THAT(CameraController::CameraSize(), IsAt(3.5556, 2));

    cameras->ResetMain();
    EXPECT_EQ(cameras->Position(), Vec3(0, 0, -10));
    EXPECT_EQ(cameras->_cameraMain->orthographicSize, 1);
    cameras->GetNode().Destroy();
    StepFrames();
  }
}

TEST(CameraFade, RunsInRealTimeAndANewFadeDropsTheOldOnesCallback) {
  const auto fade = Spawn<CameraFadeController>("{Sprite: square, CameraFadeController: {}}");
  fade->Init();
  // With game time stopped, only a fade that runs on real time can advance.
  Time::SetScale(0);
  std::string reports;

  fade->FadeOut([&] { reports += "never "; });
  StepFrames(24);
  EXPECT_NEAR(fade->Alpha(), 0.5f, 0.03f);
  fade->FadeIn([&] { reports += "start "; }, [&] { reports += "black "; });
  // A whole fade takes 48 frames, so the first was half done after 24. The new one takes its full
  // time again from there.
  EXPECT_NEAR(StepUntil([&] { return !fade->IsFadeInProgress(); }), 48, 1);
  EXPECT_EQ(fade->Alpha(), 1);

  fade->FadeOut([&] { reports += "clear"; });
  StepFrames(60);
  EXPECT_EQ(reports, "start black clear");
  EXPECT_FALSE(fade->GetComponent<SpriteRenderer>()->IsEnabled());
}

}  // namespace
