#pragma once

#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/callback.h"

/// The window's size, and the part of it that shows the game. Pixels, from the bottom left.
namespace Screen {

inline constexpr float kMinGameAspect = 4.0f / 3;
inline constexpr float kMaxGameAspect = 20.0f / 9;

/// The width and height in a text such as "1280x720". Throws if it is no such text.
std::pair<int, int> ParseSize(std::string_view text);

/// Sets the size that the game starts with, which fixes the shape of its view. It is 1280 x 720 until then.
void Open(int width, int height);
/// The game's view keeps its shape, between bars if need be.
void Resize(int width, int height);

int Width();
int Height();
Vec2 Size();

/// The width of the game's view over its height.
float GameAspect();
Rect GameViewport();

/// Raised by `Resize`.
Event<>& Resized();

}  // namespace Screen
