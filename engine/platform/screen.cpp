/*
 * Keeps the window's size and fits the game's view into it. Open fixes the view's shape, Resize
 * changes only the size and raises the event, and GameViewport works out the bars from both.
 */
#include "engine/platform/screen.h"

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace Screen {
namespace {

struct State {
  Vec2 size{1280, 720};
  // Computed from the size, so it must be declared after it.
  float gameAspect = size.x / size.y;
  Event<> resized;
};

WorldLocal<State> state;

void SetSize(int width, int height) {
  // At least one pixel a side, so that the aspect never divides by zero.
  state->size = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

std::pair<int, int> ParseSize(std::string_view text) {
  constexpr int kLargest = 16384;
  const auto sides = Split(text, "x");
  // What is no number becomes 0 and is refused below.
  const int width = ParseInt(sides.front()).value_or(0);
  const int height = ParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLargest) {
    throw std::invalid_argument("a size is written like 1280x720, not " + std::string(text));
  }
  return {width, height};
}

void Open(int width, int height) {
  SetSize(width, height);
  state->gameAspect = std::clamp(Size().x / Size().y, kMinGameAspect, kMaxGameAspect);
}

void Resize(int width, int height) {
  if (width == Width() && height == Height()) return;
  SetSize(width, height);
  Guarded({}, state->resized);
}

int Width() { return static_cast<int>(Size().x); }
int Height() { return static_cast<int>(Size().y); }
Vec2 Size() { return state->size; }
float GameAspect() { return state->gameAspect; }

Rect GameViewport() {
  // One side fills the window: at an aspect of 16:9, a window of 1600x1200 gets a view of 1600x900
  // with 150 pixels below it.
  const Vec2 fitted{std::min(Size().x, std::round(Size().y * GameAspect())),
                    std::min(Size().y, std::round(Size().x / GameAspect()))};
  const Vec2 bars = (Size() - fitted) / 2;
  return {std::floor(bars.x), std::floor(bars.y), fitted.x, fitted.y};
}

Event<>& Resized() { return state->resized; }

}  // namespace Screen
