/*
 * Builds a fixed scene from an SVG sheet held in memory, and times whole drawings of the world.
 * MeasureDrawing draws whatever the world holds, so BuildReferenceScene has to run first for the
 * figures to be those of the reference.
 */
#include "tests/support/reference_scene.h"

#include <chrono>

#include "engine/content/files.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kBallCount = 300;
// The layers' boxes are centred on the origin, from -1215 to 1215 across and -540 to 540 down.
constexpr const char* kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <g id="wall" data-box="-1215 -540 2430 1080"><circle r="1400" fill="#ffe9cf"/></g>
  <g id="hills" data-box="-1215 -540 2430 1080"><ellipse cy="540" rx="1215" ry="700" fill="#7fcfc3"/></g>
  <g id="haze" data-box="-1215 -540 2430 1080"><circle r="1400" fill="#58b7ee" opacity=".2"/></g>
  <g id="ball0"><rect x="-64" y="-64" width="128" height="128" rx="40" fill="#ff6f66"/></g>
  <g id="ball1"><rect x="-64" y="-64" width="128" height="128" rx="50" fill="#ffd45e"/></g>
  <g id="ball2"><circle r="64" fill="#a78bfa"/></g>
</svg>)";

Ref<Node> Show(const std::string& id) {
  const auto node = Node::Create(id);
  node->AddComponent<SpriteRenderer>()->sprite = Sprite::Load("reference#" + id);
  return node;
}

}  // namespace

DrawCost MeasureDrawing(int frames) {
  // The count of draw calls comes from this untimed picture, not from the timed ones.
  const int drawCalls = Offscreen::DrawWholeAsWindow().drawCalls;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) Offscreen::DrawWholeAsWindow();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  // The mean for one picture: 50 ms over 20 frames gives 2.5. `frames` must be above zero.
  return {spent.count() / frames, drawCalls};
}

void BuildReferenceScene() {
  // Has to come before the first Show, which loads its sprites from this name.
  Content::Provide("reference.svg", kSheet);
  const Rect view = Node::Create("camera")->AddComponent<Camera>()->ViewBounds();
  for (const char* layer : {"wall", "hills", "haze"}) Show(layer);
  RandomStream random;
  for (int i = 0; i < kBallCount; ++i) {
    // The remainder runs 0, 1, 2, 0 and so on, which makes 100 balls of each kind, interleaved.
    const auto ball = Show("ball" + std::to_string(i % 3));
    ball->SetPosition(view.At({random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}));
    ball->SetAngle(random.Range(0.0f, 360.0f));
  }
}
