#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

/// Pictures of the world without a window, at the screen's size. They wait for every texture at full
/// sharpness. The first call sets up GL, and throws if there is none.
namespace Offscreen {

/// Draws, and returns the number of draw calls once the picture is finished.
int Draw();
/// Draws, and reads the picture back.
Bitmap Capture();
/// Draws into a PNG file, making its folder if need be. Throws if it cannot be written.
void Save(const std::filesystem::path& file);

}  // namespace Offscreen
