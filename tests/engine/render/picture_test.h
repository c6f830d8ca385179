/*
 * Gives render tests a screen, a camera and a way to compare colours at points of the world.
 * `ExpectPicture` captures one frame, and `At` turns each probe into a pixel through `camera`, so
 * a test that replaces the camera must assign the new one there.
 */
#pragma once

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "tests/support/world.h"

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};

/// An empty black world, 4 by 2 units at 100 pixels to the unit.
class PictureTest : public testing::Test {
 protected:
  PictureTest() {
    Screen::Open(400, 200);
    camera = Spawn<Camera>("Camera: {background: '#000000', layers: Default}");
  }

  Pixel At(const Bitmap& picture, Vec2 point) const {
    const Vec2 pixel = camera->WorldToScreen(point);
    // Screen y counts upwards and bitmap rows downwards: in a picture 200 high, y = 50 is row 149.
    return picture.At(pixel.x, picture.height - 1 - static_cast<int>(pixel.y));
  }

  /// Draws, and checks the colours at these points of the world.
  void ExpectPicture(std::initializer_list<std::pair<Vec2, Pixel>> probes) const {
    constexpr int kTolerance = 3;
    const Bitmap picture = Offscreen::Capture();
    for (const auto& [point, wanted] : probes) {
      const Pixel seen = At(picture, point);
      const int error =
          std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)});
      // Alpha is not compared. The unary plus prints byte-sized channels as numbers, not
      // characters.
      EXPECT_LE(error, kTolerance) << "at " << point.x << ", " << point.y << " the colour is " << +seen.r
                                   << " " << +seen.g << " " << +seen.b;
    }
  }

  Ref<Camera> camera;
};
