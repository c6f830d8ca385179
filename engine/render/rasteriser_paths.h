#pragma once

/// Without a GPU, pictures are drawn by the system's software rasteriser. Its fast paths for plain textured
/// quads decide tile by tile whether they apply, and for this game's frames they cost a third more processor
/// time than its general path, which draws the same to the eye: this asks for the general path, unless the
/// user has chosen otherwise. Call before the first GL context is made.
void ChooseRasteriserPaths();
