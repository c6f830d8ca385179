#pragma once

/// What the reference scene costs to draw: the yardstick for a level's figures on the same machine.
struct DrawCost {
  double milliseconds = 0;
  int drawCalls = 0;
};

/// Draws the world as it stands, whole, `frames` times, after one untimed picture that makes its textures.
DrawCost MeasureDrawing(int frames);

/// Adds a camera, three full-screen layers and 300 turned sprites of 128 px to an empty world.
void BuildReferenceScene();
