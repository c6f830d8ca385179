#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

/// Pictures of the world without a window, at the screen's size, drawn the process's way. The first call sets
/// up GL where it draws through GL, and throws if there is none.
namespace Offscreen {

/// Draws, waiting for every texture at full sharpness, and returns the number of draw calls once the picture
/// is finished.
int Draw();

struct Frame {
  int drawCalls = 0;
  /// Of those, into the picture of what lies under all that moves.
  int drawCallsUnder = 0;
  /// How often the frame waited for a texture that was being rasterised.
  int textureWaits = 0;
  /// The artworks that have a texture, or one on the way.
  int textures = 0;
  /// That were drawn again; a window keeps the others from the frame before.
  long pixels = 0;
  /// That the painter has compiled so far.
  int programs = 0;
  /// Sent to the rasteriser.
  long vertices = 0;
};
/// Draws one frame as a window does, frame after frame: with textures rasterised ahead in the background and
/// an enlarged sprite blurred until its better texture is done. Returns once the picture is finished.
Frame DrawAsWindow();
/// The same, but every pixel is drawn again.
Frame DrawWholeAsWindow();
/// What a window does in the time that it has to spare before its next frame.
void Idle();
/// Draws, and reads the picture back.
Bitmap Capture();
/// Draws one frame as a window does, and reads it back.
Bitmap CaptureAsWindow();
/// A frame drawn as a window draws it, where only what has changed is drawn again, and the same frame drawn
/// whole.
struct Pair {
  Frame frame;
  Bitmap kept;
  Bitmap whole;
};
Pair CaptureBothWays();
/// From now on, draws as a window whose rows run from the top does: its picture and what lies under all that
/// moves are kept upside down, and what is drawn again is whole tiles of rows counted from the top. Or as
/// one whose rows run from the bottom.
void DrawAsAWindowFromTheTop(bool isFromTheTop = true);
/// From now on, draws each picture over all of its quads, or only over its ink, as a window does.
void DrawClearParts(bool isDrawn = true);
/// Draws into a PNG file, making its folder if need be. Throws if it cannot be written.
void Save(const std::filesystem::path& file);

}  // namespace Offscreen
