#include <fmt/format.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <ranges>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "engine/content/files.h"
#include "engine/render/canvas.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "tests/engine/render/picture_test.h"
#include "tests/support/heap.h"
#include "tests/support/reference_scene.h"

namespace {

class Drawing : public PictureTest {
 protected:
  Drawing() {
    Content::Provide("swatches.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
      <g id="framed" data-box="-162 -162 324 324" data-border="108 108 108 108">
        <rect x="-162" y="-162" width="324" height="324" fill="#f00"/>
        <rect x="-54" y="-54" width="108" height="108" fill="#00f"/>
      </g>
      <g id="halves" data-box="-108 -108 216 216">
        <path d="M-108-108h108v216h-108z" fill="#f00"/><path d="M0-108h108v216H0z" fill="#00f"/>
      </g>
      <g id="veils" transform="translate(500 500)" fill="#fff">
        <rect x="-540" y="-100" width="400" height="200" opacity=".5"/>
        <g opacity=".5"><rect y="-100" width="400" height="200"/><circle cx="200" r="90"/></g>
      </g>
    </svg>)svg");
  }

  /// The box around what is not black, in the world.
  Rect Ink() const { return InkOf(Offscreen::Capture()); }

  Rect InkOf(const Bitmap& picture) const {
    std::optional<Rect> ink;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y) == kBlack) continue;
        const Rect dot = Rect::Around(camera->ScreenToWorld(Vec2(x + 0.5f, picture.height - y - 0.5f)), {});
        ink = ink.value_or(dot).Union(dot);
      }
    }
    return ink.value_or(Rect{});
  }
};

TEST_F(Drawing, SmallerZIsInFrontAndTheTreeBreaksTies) {
  Spawn(R"(
    z: -50
    children:
      front: {at: [0, 0, -0.0001], Sprite: {sprite: square, size: 0.2, color: "#ff0000"}}
      first: {Sprite: {sprite: square, size: 1, color: "#00ff00"}}
      second: {Sprite: {sprite: square, size: 0.6, color: "#0000ff"}}
      inactive: {z: -1, active: false, Sprite: {sprite: square, size: 9}}
      disabled: {z: -1, Sprite: {sprite: square, size: 9, enabled: false}})");
  ExpectPicture({{{0, 0}, kRed}, {{0.2f, 0}, kBlue}, {{0.4f, 0}, kGreen}, {{0.6f, 0}, kBlack}});
}

TEST_F(Drawing, OpacityOfArtAndTintBlend) {
  Spawn("Sprite: swatches#veils");
  Spawn("{at: [0, 0.6], Sprite: {sprite: square, size: 0.2, color: [1, 0, 0, 0.5]}}");
  constexpr Pixel kGrey{128, 128, 128};
  ExpectPicture(
      {{{-0.9f, 0.1f}, kGrey}, {{0.37f, 0}, kGrey}, {{0.7f, -0.15f}, kGrey}, {{0, 0.6f}, {128, 0, 0}}});
}

TEST_F(Drawing, SlicesKeepTheirBorderAndTilesScroll) {
  Spawn("{at: [-1, 0.4], Sprite: {sprite: swatches#framed, size: [1.6, 1]}}");
  Spawn("{at: [-1, -0.6], Sprite: {sprite: swatches#framed, size: 0.2}}");
  Spawn("{at: [1, 0.5], Sprite: {sprite: swatches#halves, size: [1, 0.6], tiled: true, scroll: [0.25, 0]}}");
  Spawn("{at: [1, -0.5], Sprite: {sprite: swatches#halves, flipX: true}}");
  ExpectPicture({{{-1.63f, 0.4f}, kRed}, {{-1.56f, 0.4f}, kBlue}, {{-1, 0.66f}, kBlue}, {{-1, 0.73f}, kRed}});
  ExpectPicture({{{-1.05f, -0.55f}, kRed}, {{-1.13f, -0.6f}, kBlack}});
  ExpectPicture(
      {{{0.55f, 0.5f}, kRed}, {{0.65f, 0.5f}, kBlue}, {{1.35f, 0.7f}, kRed}, {{1.53f, 0.5f}, kBlack}});
  ExpectPicture({{{0.9f, -0.5f}, kBlue}, {{1.1f, -0.5f}, kRed}});
}

TEST_F(Drawing, MasksAndClipsHideWhatIsOutside) {
  const auto scene = Spawn(R"(
    children:
      hole:
        at: [-1, 0]
        scale: 10
        SpriteMask: disc
        children:
          below: {Sprite: {sprite: square, color: "#ff0000"}}
      naming: {at: [-1, 0.5], Sprite: {sprite: square, size: [2, 0.4], color: "#00ff00", mask: ../hole}}
      outer:
        at: [1, 0]
        RectClip: [-0.5, -0.5, 1, 1]
        children:
          inner:
            RectClip: [0, -1, 2, 2]
            children:
              clipped: {Sprite: {sprite: square, size: 9, color: "#0000ff"}})");
  ExpectPicture(
      {{{-1.45f, 0}, kRed}, {{-1.45f, -0.45f}, kBlack}, {{-1, 0.4f}, kGreen}, {{-1, 0.6f}, kBlack}});
  ExpectPicture({{{1.4f, 0.4f}, kBlue}, {{0.9f, 0}, kBlack}, {{1.6f, 0}, kBlack}, {{1.4f, 0.6f}, kBlack}});

  scene->GetComponentInChildren<SpriteMask>()->SetEnabled(false);
  ExpectPicture({{{-1.45f, -0.45f}, kRed}, {{-1, 0.6f}, kGreen}});
}

TEST_F(Drawing, AMaskOrClipHoldsOnlyBelowItsNodeAndTheNearestMaskAlone) {
  constexpr Pixel kYellow{255, 255, 0, 255};
  Spawn(R"(
    children:
      hole:
        at: [-1, 0]
        scale: 10
        SpriteMask: disc
        Sprite: {sprite: square, size: 0.16, color: "#ff0000"}
        children:
          shut:
            SpriteMask: {sprite: disc, enabled: false}
            children:
              free: {at: [0, 0.06], Sprite: {sprite: square, size: [0.1, 0.02], color: "#ffff00"}}
          within:
            children:
              deep: {Sprite: {sprite: square, size: 0.16, color: "#00ff00"}}
      after: {at: [-1, 0], z: -1, Sprite: {sprite: square, size: [1.2, 0.3], color: "#0000ff"}}
      outer:
        at: [1, 0]
        RectClip: [-0.5, -0.5, 1, 1]
        Sprite: {sprite: square, size: 1.4, color: "#ffffff"}
        children:
          inner: {Sprite: {sprite: square, size: 9, color: "#00ff00"}})");
  // The mask's own node is not masked, all below it is but where a nearer mask, though disabled, stands
  // between; what comes after it in the tree is not.
  ExpectPicture(
      {{{-1.45f, -0.45f}, kRed}, {{-1, -0.3f}, kGreen}, {{-1, 0.6f}, kYellow}, {{-1.55f, 0}, kBlue}});
  ExpectPicture({{{1.6f, 0}, kWhite}, {{1, 0.6f}, kWhite}, {{1, 0}, kGreen}, {{1.4f, 0.4f}, kGreen}});
}

TEST_F(Drawing, AMaterialRoundsOutlinesAndGreys) {
  Spawn(R"(
    Sprite:
      sprite: square
      size: [2, 1]
      color: "#0000ff"
      material: {cornerRadius: 216, roundTopRight: false, outlineThickness: 54, outlineColor: "#00ff00"})");
  Spawn("{at: [1.5, 0], Sprite: {sprite: swatches#halves, material: {saturation: 0}}}");
  ExpectPicture({{{-0.95f, 0.45f}, kBlack},
                 {{0.95f, -0.45f}, kBlack},
                 {{0.95f, 0.45f}, kGreen},
                 {{0, -0.45f}, kGreen},
                 {{0, -0.35f}, kBlue},
                 {{1.4f, 0}, {76, 76, 76}}});
}

// The middle of a rounded panel is drawn without the effect: it must still lie between what is behind and in
// front.
TEST_F(Drawing, ARoundedPanelKeepsItsCornersAndItsPlaceAmongTheOthers) {
  Spawn("{z: 1, Sprite: {sprite: square, size: 9, color: \"#00ff00\"}}");
  Spawn(R"(
    at: [-1, 0.4]
    Sprite: {sprite: swatches#framed, size: [1.6, 1], material: {cornerRadius: 100, roundBottomLeft: false}})");
  Spawn("{at: [-1, 0.4, -1], Sprite: {sprite: square, size: 0.1, color: \"#ff0000\"}}");
  ExpectPicture({{{-1.79f, 0.89f}, kGreen},
                 {{-0.21f, 0.89f}, kGreen},
                 {{-0.21f, -0.09f}, kGreen},
                 {{-1.79f, -0.09f}, kRed},
                 {{-1.79f, 0.4f}, kRed},
                 {{-1, 0.6f}, kBlue},
                 {{-1, 0.4f}, kRed}});
}

// Drawn wholly through the effect, as a faint greying makes it, the panel must look the same to the pixel.
TEST_F(Drawing, ARoundedPanelBetweenPixelsLooksAsIfWhollyDrawnThroughTheEffect) {
  Spawn("{z: 1, Sprite: {sprite: square, size: 9, color: \"#00ff00\"}}");
  const auto panel = Spawn<SpriteRenderer>(R"(
    at: [-0.9013, 0.3007]
    Sprite: {sprite: swatches#framed, size: [1.6037, 1.0011], material: {cornerRadius: 100, roundTopLeft: false}})");
  const Bitmap split = Offscreen::Capture();
  panel->material.saturation = 0.999f;
  const Bitmap whole = Offscreen::Capture();
  int differing = 0;
  for (std::size_t i = 0; i < split.pixels.size(); ++i) {
    const auto [r, g, b, a] = split.pixels[i];
    const auto [wr, wg, wb, wa] = whole.pixels[i];
    differing += std::max({std::abs(r - wr), std::abs(g - wg), std::abs(b - wb)}) > 1;
  }
  EXPECT_EQ(differing, 0);
}

// No level shows a greyed picture: its program too waits for a frame that shows one. (In a process of its
// own, as each test runs under ctest; another test in the same process may have shown one before.)
TEST_F(Drawing, AGreyedPictureIsCompiledOnlyOnceShown) {
  if (Canvas::TheWay() == Canvas::Way::Processor)
    GTEST_SKIP() << "the processor's effects are code of the engine's own, compiled with it";
  Spawn("Sprite: {sprite: swatches#framed, material: {cornerRadius: 100}}");
  // Those of a rounded panel and of a mask are compiled by the frame after the first.
  Offscreen::DrawAsWindow();
  const int before = Offscreen::DrawAsWindow().programs;
  Spawn("{at: [1, 0], Sprite: {sprite: swatches#framed, material: {saturation: 0}}}");
  const int after = Offscreen::DrawAsWindow().programs;
  EXPECT_EQ(after, before + 1);
  EXPECT_EQ(Offscreen::DrawAsWindow().programs, after);
}

// Each program that the software rasteriser has compiled holds about a megabyte for as long as it lives:
// those of a rounded panel and of a mask are compiled after the first picture, a mix of effects only once a
// frame shows one.
// (Another test in the same process may have shown this mix before.)
TEST_F(Drawing, AMixOfEffectsIsCompiledOnlyOnceShown) {
  if (Canvas::TheWay() == Canvas::Way::Processor)
    GTEST_SKIP() << "the processor's effects are code of the engine's own, compiled with it";
  Spawn("Sprite: {sprite: swatches#framed, material: {saturation: 0}}");
  Offscreen::DrawAsWindow();
  const int before = Offscreen::DrawAsWindow().programs;
  EXPECT_GE(before, 5);
  EXPECT_LT(before, 10);
  Spawn("{at: [1, 0], Sprite: {sprite: swatches#framed, material: {cornerRadius: 100, saturation: 0.5}}}");
  const int after = Offscreen::DrawAsWindow().programs;
  EXPECT_GE(after, 6);
  EXPECT_LE(after, before + 1);
  EXPECT_EQ(Offscreen::DrawAsWindow().programs, after);
}

// Texels that fall on whole pixels are shown as they are, for less work; half a pixel off they are still
// filtered, and the seam between two colours is a mix of them.
TEST_F(Drawing, ASpriteOnWholePixelsShowsItsTexelsAndOffThemIsFiltered) {
  constexpr float kPixel = 0.01f;
  Spawn("{at: [0, 0.5], Sprite: swatches#halves}");
  Spawn("{at: [0.5, -0.5], Sprite: {sprite: swatches#halves, flipX: true}}");
  camera->GetNode().SetLocalPosition({0.5f * kPixel, 0});
  ExpectPicture({{{0, 0.5f}, {128, 0, 128}}, {{0.5f, -0.5f}, {128, 0, 128}}});
  camera->GetNode().SetLocalPosition(Vec2{});
  ExpectPicture({{{-0.5f * kPixel, 0.5f}, kRed},
                 {{0.5f * kPixel, 0.5f}, kBlue},
                 {{0.5f - 0.5f * kPixel, -0.5f}, kBlue},
                 {{0.5f + 0.5f * kPixel, -0.5f}, kRed}});
}

TEST_F(Drawing, AnEnlargedSpriteStaysSharp) {
  Spawn("Sprite: swatches#halves");
  Offscreen::Draw();
  camera->orthographicSize = 0.2f;
  constexpr float kPixel = 0.002f;
  ExpectPicture({{{-1.5f * kPixel, 0}, kRed}, {{1.5f * kPixel, 0}, kBlue}});
}

TEST_F(Drawing, AfterAResizeTheGameKeepsItsShapeAndTheOverlayTakesTheWindow) {
  Spawn("Sprite: {sprite: square, size: 9}");
  Spawn(R"(
    layer: Overlay
    Camera: {depth: 1, layers: Overlay, wholeWindow: true}
    children:
      badge: {at: [0, 0.9, 5], Sprite: {sprite: square, color: "#ff0000"}}
      dot: {z: 5, Sprite: {sprite: square, color: "#0000ff"}})");
  Screen::Resize(200, 400);
  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_EQ(camera->ScreenToWorld({200, 250}), (Vec2{2, 1}));
  EXPECT_EQ(camera->WorldToViewport({-2, 0}), (Vec2{0, 0.5f}));

  const Bitmap picture = Offscreen::Capture();
  EXPECT_EQ(picture.At(100, 20), kRed);
  EXPECT_EQ(picture.At(100, 200), kBlue);
  EXPECT_EQ(picture.At(100, 155), kWhite);
  EXPECT_NE(picture.At(100, 145), kWhite);
}

TEST_F(Drawing, ACameraShowsTheLayerThatANodeNamesOrTakesFromAbove) {
  // The overlay's camera looks ten units to the right: what it shows lands where the game's camera would
  // show the world there, ten units to the left.
  Spawn("{at: [10, 0], Camera: {depth: 1, layers: Overlay}}");
  Spawn(R"(
    layer: Overlay
    children:
      group: {children: {taken: {at: [9, 0.5], Sprite: {sprite: square, size: 0.4, color: "#ff0000"}}}}
      game: {layer: Default, children: {named: {at: [1, -0.5], Sprite: {sprite: square, size: 0.4, color: "#0000ff"}}}})");
  ExpectPicture({{{-1, 0.5f}, kRed}, {{1, 0.5f}, kBlack}, {{1, -0.5f}, kBlue}, {{-1, -0.5f}, kBlack}});
}

TEST_F(Drawing, WhatIsAddedTakenAwayOrPutOnAnotherLayerShowsFromTheNextFrame) {
  const auto left = Spawn("{at: [-1, 0]}");
  const auto right = Spawn(R"({at: [1, 0], Sprite: {sprite: square, size: 0.4, color: "#ff0000"}})");
  ExpectPicture({{{-1, 0}, kBlack}, {{1, 0}, kRed}, {{0, 0.5f}, kBlack}});

  Spawn(R"({at: [0, 0.5], Sprite: {sprite: square, size: 0.4, color: "#00ff00"}})");
  const auto added = left->AddComponent<SpriteRenderer>();
  added->sprite = Sprite::Load("square");
  added->SetSize({0.4f, 0.4f});
  added->color = Color::Hex(0x0000ff);
  ExpectPicture({{{-1, 0}, kBlue}, {{1, 0}, kRed}, {{0, 0.5f}, kGreen}});

  right->SetLayer("Elsewhere");
  ExpectPicture({{{-1, 0}, kBlue}, {{1, 0}, kBlack}});
  right->SetLayer("");
  ExpectPicture({{{1, 0}, kRed}});

  added->RemoveFromNode();
  right->Destroy();
  StepFrames();
  ExpectPicture({{{-1, 0}, kBlack}, {{1, 0}, kBlack}, {{0, 0.5f}, kGreen}});
}

TEST_F(Drawing, ARopeBendsThroughItsPoints) {
  const auto rope = Spawn(R"(
    Line: {width: 0.1, color: "#00ff00"}
    CurvedLine: {}
    children: {a: {at: [-1, 0.5]}, b: {at: [0, 0.5]}, c: {at: [1, 0.5]}})");
  rope->Find("b")->SetY(-0.5f);
  World::Step();
  ExpectPicture({{{-1, 0.5f}, kGreen}, {{0, -0.52f}, kGreen}, {{0, -0.58f}, kBlack}, {{0, 0.5f}, kBlack}});
  ExpectPicture({{{0.3f, -0.29f}, kGreen}, {{1.1f, 0.6f}, kBlack}});
}

TEST_F(Drawing, TextOfAnyScriptLiesWithinItsMeasuredBox) {
  const auto label = Spawn<TextRenderer>("{at: [-1.5, 0.8], Text: {fontSize: 0.3, anchor: UpperLeft}}");
  for (const char* text : {"Hello", "Привет", "مرحبا", "สวัสดี", "こんにちは", "bad \xff bytes"}) {
    label->text = text;
    const Rect box = label->Bounds();
    const Rect ink = Ink();
    EXPECT_EQ(box.At({-1, 1}), (Vec2{-1.5f, 0.8f}));
    EXPECT_NEAR(ink.Left(), box.Left(), 0.08f) << text;
    EXPECT_NEAR(ink.Right(), box.Right(), 0.08f) << text;
    EXPECT_TRUE(ink.Top() < box.Top() && ink.Bottom() > box.Bottom()) << text;
  }
}

TEST_F(Drawing, TextWrapsAndTakesMarkup) {
  const auto label = Spawn<TextRenderer>("Text: {text: one two three four, fontSize: 0.3}");
  const Vec2 oneLine = label->Size();
  label->wrapWidth = 1.5f;
  EXPECT_LE(label->Size().x, 1.5f);
  EXPECT_GT(label->Size().y, 1.5f * oneLine.y);
  EXPECT_NEAR(Ink().Center().x, 0, 0.03f);

  label->text = "<span color='#ff0000'>█</span>█";
  label->color = Color::Hex(0x0000ff);
  label->markup = true;
  ExpectPicture({{label->Bounds().At({-0.5f, 0}), kRed}, {label->Bounds().At({0.5f, 0}), kBlue}});
}

/// A window's frames, which never wait for a raster once a scene is up.
class WindowFrames : public Drawing {
 protected:
  WindowFrames() {
    Content::Provide("game.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
      <g id="ball"><circle r="100" fill="#0f0"/></g></svg>)svg");
    Content::Provide("page.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
      <g id="sheet"><rect x="-100" y="-100" width="200" height="200" fill="#f00"/></g></svg>)svg");
    Content::Provide("late.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
      <g id="star"><rect x="-100" y="-100" width="200" height="200" fill="#00f"/></g></svg>)svg");
  }

  /// Draws frames until what is made ahead has landed, and returns the last.
  static Offscreen::Frame Settle() {
    Offscreen::Frame frame;
    for (int i = 0; i < 100; ++i) {
      frame = Offscreen::DrawAsWindow();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return frame;
  }

  /// The box around what is not black in a frame, in the world.
  Rect InkOfFrame() const { return InkOf(Offscreen::CaptureAsWindow()); }
};

TEST_F(WindowFrames, AHiddenPageGetsItsPicturesAsItOpensWhileTheGameHasItsOwnReady) {
  Spawn("{at: [1, -0.6], Sprite: {sprite: swatches#halves, size: 0.3}}");
  const auto ball = Spawn("{active: false, at: [-1, 0], Sprite: game#ball}");
  EXPECT_EQ(At(Offscreen::CaptureAsWindow(), {0.9f, -0.6f}), kRed) << "the first frame of a scene is whole";
  const int textures = Settle().textures;
  const auto pages = Spawn("{ArrivesWhole: {}, children: {page: {active: false, Sprite: page#sheet}}}");
  EXPECT_EQ(Settle().textures, textures) << "a hidden page is not made ahead";

  ball->SetActive(true);
  EXPECT_EQ(Offscreen::DrawAsWindow().textureWaits, 0) << "what the game holds hidden is made ahead";
  pages->Find("page")->SetActive(true);
  EXPECT_EQ(At(Offscreen::CaptureAsWindow(), {0, 0}), kRed) << "a page that opens is whole";

  // What was not made ahead is left out until it lands, and nothing waits for it.
  Spawn("{at: [1.5, 0], Sprite: {sprite: late#star, size: 0.5}}");
  EXPECT_EQ(Offscreen::DrawAsWindow().textureWaits, 0);
  Settle();
  EXPECT_EQ(At(Offscreen::CaptureAsWindow(), {1.5f, 0}), kBlue);
}

TEST_F(WindowFrames, AChangedTextShowsAsBeforeUntilItsNewLettersCanBeShown) {
  const auto label =
      Spawn<TextRenderer>("{at: [-1.5, 0.8], Text: {text: 'a', fontSize: 0.3, anchor: UpperLeft}}");
  Settle();
  const Rect before = InkOfFrame();
  ASSERT_GT(before.width, 0);

  label->text = "a much longer text";
  EXPECT_EQ(InkOfFrame(), before);
  int frames = 0;
  for (; InkOfFrame() == before; ++frames) {
    ASSERT_LT(frames, 200) << "the new text never showed";
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_GT(InkOfFrame().width, 3 * before.width);
}

/// A window keeps its picture, and draws again only what has changed.
class KeptPicture : public WindowFrames {
 protected:
  /// Draws as a window does, and checks that the picture is what drawing the frame whole gives.
  static Offscreen::Frame ExpectWholePicture(std::string_view change) {
    const auto [frame, kept, whole] = Offscreen::CaptureBothWays();
    long differing = 0;
    for (std::size_t i = 0; i < kept.pixels.size(); ++i)
      differing += kept.pixels[i] == whole.pixels[i] ? 0 : 1;
    EXPECT_EQ(differing, 0) << change;
    return frame;
  }
};

TEST_F(KeptPicture, AFrameThatLooksAsBeforeDrawsNothingAndAChangeOnlyItsPixels) {
  const auto scene = Spawn(R"(
    children:
      back: {at: [-1, 0], Sprite: {sprite: swatches#halves, size: 1}}
      front: {at: [-0.8, 0.2, -1], Sprite: {sprite: square, size: 0.3, color: "#00ff00"}}
      hole:
        at: [1, 0.4]
        scale: 4
        SpriteMask: disc
        children:
          masked: {Sprite: {sprite: square, color: "#ff0000"}}
      clip:
        at: [1, -0.5]
        RectClip: [-0.3, -0.3, 0.6, 0.6]
        children:
          clipped: {Sprite: {sprite: square, size: 0.8, color: "#0000ff"}}
      panel: {at: [0.2, -0.6], Sprite: {sprite: square, size: [0.6, 0.4], material: {cornerRadius: 40}}}
      label: {at: [-1.8, 0.9], Text: {text: 'a', fontSize: 0.2, anchor: UpperLeft}}
      sparks: {at: [0, 0.6], Particles: {burst: 5, duration: 0, lifetime: 100, speed: 0, size: 0.1}})");
  const auto node = [&](const char* name) { return scene->Find(name); };
  Settle();
  const Offscreen::Frame still = ExpectWholePicture("a still scene");
  EXPECT_EQ(still.pixels, 0) << "nothing has changed";
  EXPECT_EQ(still.drawCalls, 0);

  const long screen = static_cast<long>(Screen::Width()) * Screen::Height();
  Bitmap pixels{8, 8, std::vector<Pixel>(64, kRed)};
  const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
      {"a move", [&] { node("front")->SetX(-0.6f); }},
      {"a turn", [&] { node("back")->SetAngle(10); }},
      {"a scale", [&] { node("front")->SetLocalScale({1.5f, 1}); }},
      {"a colour", [&] { node("front")->GetComponent<SpriteRenderer>()->color = {1, 1, 0, 0.5f}; }},
      {"another sprite",
       [&] { node("front")->GetComponent<SpriteRenderer>()->sprite = Sprite::Load("disc"); }},
      {"a picture",
       [&] { node("front")->GetComponent<SpriteRenderer>()->sprite = Sprite::FromPixels(pixels); }},
      {"the same picture anew",
       [&] {
         pixels.pixels.assign(64, kBlue);
         node("front")->GetComponent<SpriteRenderer>()->sprite = Sprite::FromPixels(pixels);
       }},
      {"a mask that moves", [&] { node("hole")->SetX(0.9f); }},
      {"what a clip shows", [&] { node("clip/clipped")->SetY(0.3f); }},
      {"a material", [&] { node("panel")->GetComponent<SpriteRenderer>()->material.cornerRadius = 10; }},
      {"a text", [&] { node("label")->GetComponent<TextRenderer>()->text = "ab"; }},
      {"particles", [&] { node("sparks")->GetComponent<ParticleSystem>()->Play(); }},
      {"something that goes", [&] { node("front")->SetActive(false); }},
      {"something that comes", [&] { node("front")->SetActive(true); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    StepFrames();
    // What has no texture yet shows as before until it lands.
    long drawn = ExpectWholePicture(change).pixels;
    for (int i = 0; i < 100; ++i) {
      drawn += Offscreen::DrawAsWindow().pixels;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GT(drawn, 0) << change;
    // With what shares its draw call, not the whole screen.
    EXPECT_LT(drawn, screen) << change << " is drawn again alone";
    EXPECT_EQ(ExpectWholePicture(change).pixels, 0) << change;
  }

  camera->GetNode().SetX(0.1f);
  EXPECT_GT(ExpectWholePicture("the camera moves").pixels, 0);
  Screen::Resize(300, 200);
  EXPECT_EQ(ExpectWholePicture("the screen's size").pixels, 300 * 200);
  EXPECT_EQ(ExpectWholePicture("after a resize").pixels, 0);
}

// What rests, or moves by a pixel or more a frame, is put on the nearest whole pixels, where its texels are
// shown as they are; what moves more slowly is filtered between them, so that it glides. The same for a
// camera that moves.
/// A picture of its own, 20 texels high, red on the left half and blue on the right, which no other test has
/// drawn at another scale.
Bitmap Halves(int width) {
  Bitmap halves{width, 20, std::vector<Pixel>(static_cast<std::size_t>(width) * 20, kRed)};
  for (int y = 0; y < 20; ++y) std::fill_n(halves.pixels.begin() + y * width + width / 2, width / 2, kBlue);
  return halves;
}

/// Of the row through the node, the pixels that mix two colours.
int MixedPixels(const Bitmap& picture, const Camera& camera, const Node& node) {
  const int row = picture.height - 1 - static_cast<int>(camera.WorldToScreen(node.Position()).y);
  int count = 0;
  for (int x = 0; x < picture.width; ++x) {
    const Pixel pixel = picture.At(x, row);
    count += pixel == kRed || pixel == kBlue || pixel == kBlack ? 0 : 1;
  }
  return count;
}

TEST_F(KeptPicture, WhatRestsOrMovesQuicklyIsOnWholePixelsAndWhatGlidesIsFiltered) {
  constexpr float kPixel = 0.01f;
  const auto sprite = Spawn("{at: [0.0033, 0.5], Sprite: {sprite: square}}");
  sprite->GetComponent<SpriteRenderer>()->sprite = Sprite::FromPixels(Halves(40), 1 / kPixel);
  // A third of a pixel wider and higher on the screen than its raster, as a drawing whose size is not a whole
  // number of pixels is: filtered where it is, shown one texel to a pixel while it moves quickly.
  const auto rounded = Spawn("{at: [0.0071, -0.5], Sprite: {sprite: square}}");
  rounded->GetComponent<SpriteRenderer>()->sprite = Sprite::FromPixels(Halves(40), 40 / (40.33f * kPixel));
  const auto mixed = [&](const Bitmap& picture, const Ref<Node>& node) {
    return MixedPixels(picture, *camera, *node);
  };
  // Of its row, the pixels whose middles lie within it: none left clear, none beyond it.
  const auto isCovered = [&](const Bitmap& picture) {
    const int row = picture.height - 1 - static_cast<int>(camera->WorldToScreen(rounded->Position()).y);
    const float half = 40.33f / 2 * kPixel;
    const float left = camera->WorldToScreen(rounded->Position() - Vec2{half, 0}).x;
    const float right = camera->WorldToScreen(rounded->Position() + Vec2{half, 0}).x;
    int inside = 0;
    int shown = 0;
    for (int x = 0; x < picture.width; ++x) {
      inside += x + 0.5f >= left && x + 0.5f < right ? 1 : 0;
      shown += picture.At(x, row) == kBlack ? 0 : 1;
    }
    return shown == inside;
  };
  Settle();
  EXPECT_EQ(mixed(Offscreen::CaptureAsWindow(), sprite), 0) << "at rest";
  EXPECT_GT(mixed(Offscreen::CaptureAsWindow(), rounded), 0) << "off its texels, at rest";

  struct Motion {
    std::string_view what;
    std::vector<Ref<Node>> nodes;
    float pixels;  ///< A frame.
    bool isOnWholePixels;
    /// Neither held where it was nor under a camera put on whole pixels.
    bool isWhereItIs;
  };
  const Ref<Node> view = &camera->GetNode();
  for (const auto& [what, nodes, pixels, isOnWholePixels, isWhereItIs] :
       {Motion{"a quick picture", {sprite, rounded}, 2.3f, true, true},
        Motion{"a gliding picture", {sprite, rounded}, 0.4f, false, false},
        Motion{"a quick camera", {view}, 2.6f, true, false},
        Motion{"a gliding camera", {view}, 0.45f, false, true}}) {
    for (int frame = 0; frame < 4; ++frame) {
      for (const Ref<Node>& node : nodes) node->SetX(node->Position().x + pixels * kPixel);
      StepFrames();
      const auto [drawn, kept, whole] = Offscreen::CaptureBothWays();
      EXPECT_EQ(kept.pixels, whole.pixels) << what;
      EXPECT_EQ(mixed(kept, sprite) == 0, isOnWholePixels) << what << ", frame " << frame;
      EXPECT_EQ(mixed(kept, rounded) == 0, isOnWholePixels) << what << ", off its texels, frame " << frame;
      if (isWhereItIs) EXPECT_TRUE(isCovered(kept)) << what << ", frame " << frame;
    }
  }
}

// A strip of tiles that reaches far beyond the view, where the floats of its pixels are too coarse to tell
// whether its texels fall on them, is put on whole pixels by the tiles that the view shows.
TEST_F(KeptPicture, AStripReachingFarBeyondTheViewIsOnWholePixels) {
  constexpr float kPixel = 0.01f;
  // Tiles as wide as the view, 80,000 pixels long, its ends 40,000 pixels away.
  const auto strip = Spawn("{at: [0.0033, 0.5], Sprite: {sprite: square, tiled: true, size: [800, 0.2]}}");
  strip->GetComponent<SpriteRenderer>()->sprite = Sprite::FromPixels(Halves(400), 1 / kPixel);
  const auto mixed = [&](const Bitmap& picture) { return MixedPixels(picture, *camera, *strip); };
  Settle();
  EXPECT_EQ(mixed(Offscreen::CaptureAsWindow()), 0) << "at rest";
  for (int frame = 0; frame < 4; ++frame) {
    camera->GetNode().SetX(camera->Position().x + 2.6f * kPixel);
    StepFrames();
    const auto [drawn, kept, whole] = Offscreen::CaptureBothWays();
    EXPECT_EQ(kept.pixels, whole.pixels);
    EXPECT_EQ(mixed(kept), 0) << "frame " << frame;
  }
}

// Of a long strip of tiles, and of one cut by a clip, only the tiles that reach into the view or the clip are
// sent to the rasteriser; the rest would paint no pixel. The picture is what a frame drawn whole gives, as
// the strips move and a tile crosses the edge.
TEST_F(KeptPicture, OnlyTheTilesThatReachIntoTheViewAreSent) {
  constexpr float kPixel = 0.01f;
  // 200 tiles as wide as the view, the strip 80,000 pixels long; the other strip's 160 tiles are 10 pixels
  // wide, in a clip 50 pixels wide.
  const auto scene = Spawn(R"(
    children:
      far: {at: [0.0033, 0.5], Sprite: {sprite: square, tiled: true, size: [800, 0.2]}}
      clip:
        at: [1, -0.5]
        RectClip: [-0.25, -0.25, 0.5, 0.5]
        children:
          near: {at: [0.0071, 0], Sprite: {sprite: square, tiled: true, size: [16, 0.4]}})");
  const auto far = scene->Find("far")->GetComponent<SpriteRenderer>();
  const auto near = scene->Find("clip/near")->GetComponent<SpriteRenderer>();
  far->sprite = Sprite::FromPixels(Halves(400), 1 / kPixel);
  near->sprite = Sprite::FromPixels(Halves(10), 1 / kPixel);
  Settle();
  for (int frame = 0; frame < 6; ++frame) {
    far->GetNode().SetX(far->Position().x + 37.3f * kPixel);
    near->GetNode().SetX(near->Position().x - 3.7f * kPixel);
    StepFrames();
    const Offscreen::Frame drawn = ExpectWholePicture("frame " + std::to_string(frame));
    // A few tiles of each strip, six vertices each, in each box that is drawn again: not the 360 tiles.
    EXPECT_LT(drawn.vertices, 6 * 40) << "frame " << frame;
    EXPECT_GT(drawn.vertices, 0) << "frame " << frame;
  }
}

// The tiles of a strip that moves quickly are shown one texel to a pixel where they meet on whole pixels, one
// texel after another across their seams; where their seams fall between pixels, they are filtered.
TEST_F(KeptPicture, AQuickStripIsShownOneTexelToAPixelWhereItsTilesMeetOnWholePixels) {
  constexpr float kPixel = 0.01f;
  // Six tiles of 40 pixels, each a third of a pixel higher than its raster, as a drawing whose height is not
  // a whole number of pixels is; the other strip's tiles are a third of a pixel wider as well.
  const auto strip = Spawn(
      "{at: [0.0033, 0.5], scale: [1, 1.0167], "
      "Sprite: {sprite: square, tiled: true, size: [2.4, 0.2]}}");
  const auto wider = Spawn(
      "{at: [0.0033, -0.5], scale: [1.0083, 1.0167], "
      "Sprite: {sprite: square, tiled: true, size: [2.4, 0.2]}}");
  for (const auto& node : {strip, wider})
    node->GetComponent<SpriteRenderer>()->sprite = Sprite::FromPixels(Halves(40), 1 / kPixel);
  const auto mixed = [&](const Bitmap& picture, const Ref<Node>& node) {
    return MixedPixels(picture, *camera, *node);
  };
  // Of the strip's row, the pixels left clear within it: under a camera put on whole pixels, its ends may be
  // half a pixel from where the camera says.
  const auto clear = [&](const Bitmap& picture) {
    const int row = picture.height - 1 - static_cast<int>(camera->WorldToScreen(strip->Position()).y);
    const float left = camera->WorldToScreen(strip->Position() - Vec2{1.2f, 0}).x;
    const float right = camera->WorldToScreen(strip->Position() + Vec2{1.2f, 0}).x;
    int count = 0;
    for (int x = 0; x < picture.width; ++x)
      count += x + 0.5f >= left + 1 && x + 0.5f < right - 1 && picture.At(x, row) == kBlack ? 1 : 0;
    return count;
  };
  Settle();
  const Bitmap still = Offscreen::CaptureAsWindow();
  EXPECT_GT(mixed(still, strip), 0) << "at rest, off its texels";
  EXPECT_GT(mixed(still, wider), 0) << "at rest, off its texels";
  const Ref<Node> view = &camera->GetNode();
  for (const auto& [what, nodes, pixels] :
       {std::tuple<std::string_view, std::vector<Ref<Node>>, float>{"quick strips", {strip, wider}, 2.3f},
        {"a quick camera", {view}, 2.6f}}) {
    for (int frame = 0; frame < 4; ++frame) {
      for (const Ref<Node>& node : nodes) node->SetX(node->Position().x + pixels * kPixel);
      StepFrames();
      const auto [drawn, kept, whole] = Offscreen::CaptureBothWays();
      EXPECT_EQ(kept.pixels, whole.pixels) << what;
      EXPECT_EQ(mixed(kept, strip), 0) << what << ", frame " << frame;
      EXPECT_EQ(clear(kept), 0) << what << ", frame " << frame;
      EXPECT_GT(mixed(kept, wider), 0) << what << ", seams between pixels, frame " << frame;
    }
  }
}

// A white picture in one opaque colour, sampled the nearest way while it moves quickly, is that colour to the
// bit and comes out the same wherever a changed box cuts it: large, small, stretched to fractions of a pixel,
// turned, and beside one in a colour that is not opaque, over noise.
TEST_F(KeptPicture, AWhitePictureInOneColourIsThatColourWhereverABoxCutsIt) {
  std::minstd_rand random(7);
  Bitmap noise{90, 60, std::vector<Pixel>(90 * 60)};
  for (Pixel& pixel : noise.pixels) {
    const auto value = random();
    pixel = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
             static_cast<std::uint8_t>(value >> 16), 255};
  }
  Spawn("{at: [0.013, -0.021], Sprite: {sprite: square}}")->GetComponent<SpriteRenderer>()->sprite =
      Sprite::FromPixels(noise, 37.3f);
  const auto large =
      Spawn("{at: [-0.413, 0.137, -1], scale: [13.37, 7.71], Sprite: {sprite: square, color: '#c6ebfb'}}");
  Spawn("{at: [0.933, -0.471, -1.1], scale: [1.3, 0.77], Sprite: {sprite: square, color: '#ff8020'}}");
  Spawn("{at: [0.207, 0.503, -1.2], scale: [4.1, 2.3], Sprite: {sprite: square, color: '#2080ff80'}}");
  const auto turned =
      Spawn("{at: [-1.107, -0.509, -1.3], scale: [3.3, 2.1], Sprite: {sprite: square, color: '#40c040'}}");
  turned->SetAngle(17);
  const auto mover = Spawn("{at: [-1.9, -0.9, -2], Sprite: {sprite: disc, size: 0.05}}");
  Settle();
  ExpectWholePicture("at rest");
  const auto middle = [&] {
    const Bitmap picture = Offscreen::CaptureAsWindow();
    const Vec2 at = camera->WorldToScreen(large->Position());
    return picture.At(static_cast<int>(at.x), picture.height - 1 - static_cast<int>(at.y));
  };
  EXPECT_EQ(middle(), (Pixel{0xc6, 0xeb, 0xfb, 255}));
  for (int step = 1; step <= 30; ++step) {
    mover->SetLocalPosition({-1.9f + step * 0.121f, -0.9f + step * 0.057f});
    // By 2.3 pixels a frame, and at rest every fourth frame.
    if (step % 4 != 0) {
      for (const auto& node : {large, turned}) node->SetX(node->Position().x + 0.023f);
    }
    StepFrames();
    ExpectWholePicture("step " + std::to_string(step));
  }
  EXPECT_EQ(middle(), (Pixel{0xc6, 0xeb, 0xfb, 255}));
}

// A filtered picture comes out the same wherever a changed box cuts it, and whether what shares its draw call
// is upright or turned: enlarged, about as large as its texels and made smaller, opaque and blended.
TEST_F(KeptPicture, APictureIsTheSameWhereverABoxCutsItAndWhateverSharesItsCall) {
  const auto noise = [](int width, int height, unsigned seed) {
    std::minstd_rand random(seed);
    Bitmap bitmap{width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
    for (Pixel& pixel : bitmap.pixels) {
      const auto value = random();
      pixel = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value >> 16), 255};
    }
    return bitmap;
  };
  for (const float texelsPerUnit : {37.3f, 98.3f, 121.7f}) {
    for (const char* color : {"#ffffff", "#ffffffc0"}) {
      const std::string kind = std::to_string(texelsPerUnit) + " texels a unit, " + color;
      World::Reset(1);
      Screen::Open(400, 200);
      camera = Spawn<Camera>("Camera: {background: '#000000', layers: Default}");
      // Large, so that the two share a call, and neither a whole number of pixels to a texel nor on whole
      // pixels.
      const auto sprite = [&](Vec2 at, float depth, Vec2 units, unsigned seed) {
        const auto renderer = Spawn<SpriteRenderer>(fmt::format(
            "{{at: [{}, {}, {}], Sprite: {{sprite: square, color: '{}'}}}}", at.x, at.y, depth, color));
        renderer->sprite = Sprite::FromPixels(
            noise(static_cast<int>(units.x * texelsPerUnit), static_cast<int>(units.y * texelsPerUnit), seed),
            texelsPerUnit);
        return renderer;
      };
      sprite({-0.31f, 0.013f}, 0, {2.6f, 1.6f}, 1);
      const auto beside = sprite({1.2f, -0.4f}, -1, {1.3f, 0.9f}, 2);
      const auto away = sprite({-2.3f, 0.3f}, -0.5f, {1.3f, 0.9f}, 3);
      const auto mover = Spawn("{at: [-1.9, -0.9, -2], Sprite: {sprite: disc, size: 0.05}}");
      Settle();
      ExpectWholePicture(kind);
      for (int step = 1; step <= 40; ++step) {
        mover->SetLocalPosition({-1.9f + step * 0.091f, -0.9f + step * 0.043f});
        if (step % 8 == 0) beside->GetNode().SetAngle(step % 16 == 0 ? 0.0f : 15.0f);
        if (step % 8 == 4) away->GetNode().SetX(step % 16 == 4 ? -3.3f : -2.3f);
        StepFrames();
        ExpectWholePicture(kind + ", step " + std::to_string(step));
      }
    }
  }
}

// A software rasteriser chooses how it draws a call by all that is in it: a change to one picture draws again
// the others drawn in the same call, and not those of another, such as one between them on another texture or
// one that is turned, which is never drawn in a call with upright ones.
TEST_F(KeptPicture, AChangeDrawsAgainWhatIsDrawnInTheSameCall) {
  // Too wide to share a texture with the others.
  const Sprite apart = Sprite::FromPixels({600, 2, std::vector<Pixel>(600 * 2, kBlue)});
  for (const std::string_view mates : {"together", "apart", "turned"}) {
    const auto moved = Spawn("{at: [1.5, 0.5], Sprite: {sprite: square, size: 0.2, color: [1, 1, 1, 0.5]}}");
    const auto between = Spawn("{at: [0, 0.9, -0.1], active: false, Sprite: {size: [0.3, 0.01]}}");
    between->GetComponent<SpriteRenderer>()->sprite = apart;
    between->SetActive(mates == "apart");
    const auto mate =
        Spawn("{at: [-1.5, -0.5, -0.2], Sprite: {sprite: square, size: 0.2, color: [1, 1, 1, 0.5]}}");
    if (mates == "turned") mate->SetAngle(10);
    Settle();
    moved->SetX(1.51f);
    StepFrames();
    const long drawn = ExpectWholePicture(mates).pixels;
    // The tile of the one that moved, and that of the other if they are drawn in one call.
    EXPECT_EQ(drawn, (mates == "together" ? 2 : 1) * 64 * 64) << mates;
    for (const auto& node : {moved, between, mate}) node->Destroy();
    StepFrames();
  }
}

// What moves by a pixel or more a frame is drawn again whatever call it is in: a picture on one texture joins
// an earlier call of that texture over a call of another between them, where it touches none of that call's
// pixels. Not over one that it overlaps, nor what glides, which may be shown where it was in the next frame
// in the same call.
TEST_F(KeptPicture, WhatMovesQuicklyJoinsAnEarlierCallOfItsTextureOverWhatItDoesNotTouch) {
  const Sprite apart = Sprite::FromPixels({600, 2, std::vector<Pixel>(600 * 2, kBlue)});
  struct Case {
    std::string_view what;
    Vec2 last;     ///< Where the last of the three is.
    float pixels;  ///< How far they move a frame.
  };
  std::map<std::string_view, int> calls;
  for (const auto& [what, last, pixels] :
       {Case{"apart", {-0.6f, 0.5f}, 3}, Case{"over the one between", {1.2f, -0.5f}, 3},
        Case{"gliding", {-0.6f, 0.5f}, 0.4f}}) {
    const auto first = Spawn("{at: [-1, 0.5], Sprite: {sprite: square, size: 0.2, color: [1, 1, 1, 0.5]}}");
    const auto between = Spawn("{at: [1.2, -0.5, -0.1], Sprite: {size: [0.3, 0.01]}}");
    between->GetComponent<SpriteRenderer>()->sprite = apart;
    const auto third = Spawn(
        fmt::format("{{at: [{}, {}, -0.2], Sprite: {{sprite: square, size: 0.2, color: [1, 0, 0, 0.5]}}}}",
                    last.x, last.y));
    Settle();
    for (const auto& node : {first, between, third}) node->SetY(node->Position().y + pixels * 0.01f);
    StepFrames();
    calls[what] = ExpectWholePicture(what).drawCalls;
    for (const auto& node : {first, between, third}) node->Destroy();
    StepFrames();
  }
  EXPECT_EQ(calls["over the one between"], calls["apart"] + 1);
  EXPECT_EQ(calls["gliding"], calls["apart"] + 1);
}

// What moves from frame to frame is drawn in calls apart from the still pictures of its texture: as it begins
// to move and as it comes to rest the calls are made up anew, and the still one beside it is drawn again, but
// not in the frames between, nor in those after.
TEST_F(KeptPicture, WhatMovesOnIsDrawnInACallApartFromWhatStandsStill) {
  const auto moved = Spawn("{at: [1.5, 0.5], Sprite: {sprite: square, size: 0.2, color: [1, 1, 1, 0.5]}}");
  Spawn("{at: [-1.5, -0.5, -0.2], Sprite: {sprite: square, size: 0.2, color: [1, 1, 1, 0.5]}}");
  Settle();
  std::vector<long> drawn;
  for (int step = 1; step <= 4; ++step) {
    moved->SetX(1.5f + static_cast<float>(step) * 0.0025f);
    StepFrames();
    drawn.push_back(ExpectWholePicture("step " + std::to_string(step)).pixels / (64 * 64));
  }
  for (int frame = 0; frame < 3; ++frame) {
    StepFrames();
    drawn.push_back(ExpectWholePicture("at rest").pixels / (64 * 64));
  }
  // It glides, and so is shown where it was drawn in three of every four frames, and drawn where it is once
  // it has come to rest: the frames that show it where it was draw nothing.
  const std::string tiles = "tiles drawn a frame: " + testing::PrintToString(drawn);
  EXPECT_EQ(drawn.front(), 2) << tiles;
  EXPECT_EQ(drawn.back(), 0) << tiles;
  std::erase(drawn, 0);
  ASSERT_GE(drawn.size(), 3U) << tiles;
  EXPECT_LE(drawn.size(), 4U) << tiles;
  EXPECT_EQ(drawn.back(), 2) << tiles;
  EXPECT_TRUE(std::all_of(drawn.begin() + 1, drawn.end() - 1, [](long each) { return each == 1; })) << tiles;
}

// What glides by less than a pixel a frame is drawn where it is in every fourth frame, and in the second
// after that where it has moved by a pixel since, and shown where it was drawn in the frames between, which
// draw only what moves faster; the parts of a figure that one animator moves are held all together or not at
// all.
TEST_F(KeptPicture, WhatGlidesIsShownWhereItWasUntilItHasMovedByAPixelAndAFigureAsAWhole) {
  Content::Provide("figure.clips.yaml", "wave: {length: 1, set: {hand: {angle: [0, 10]}}}");
  const auto figure = Spawn(R"(
    at: [-1, 0]
    Animator: figure
    children:
      body: {Sprite: {sprite: swatches#halves, size: 0.3}}
      hand: {at: [0.3, 0], Sprite: {sprite: disc, size: 0.15, color: "#00ff00"}})");
  const auto hand = figure->Find("hand");
  const auto lone = Spawn("{at: [1, 0.5], Sprite: {sprite: disc, size: 0.2, color: '#0080ff'}}");
  constexpr float kPixel = 0.01f;
  // Of eight frames, those in which what lies around a thing did not change.
  const auto heldOf = [&](const std::vector<Bitmap>& frames, const Rect& around) {
    int held = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
      bool isSame = true;
      for (int y = 0; y < frames[i].height && isSame; ++y) {
        for (int x = 0; x < frames[i].width && isSame; ++x) {
          if (!around.Contains(camera->ScreenToWorld(Vec2(x + 0.5f, frames[i].height - y - 0.5f)))) continue;
          isSame = frames[i].At(x, y) == frames[i - 1].At(x, y);
        }
      }
      held += isSame ? 1 : 0;
    }
    return held;
  };
  struct Motion {
    std::string_view what;
    float figure, hand, lone;  ///< In pixels a frame.
    /// Of the eight frames, those that show it as the frame before did: as many, or one more where it moves
    /// and is held.
    int figureHeld, loneHeld;
  };
  // The first frame of a glide shows where it is; then one that moves by 0.7 pixels a frame is shown where it
  // was in every other frame, and one that moves by 0.2 in three of every four, as the frames fall.
  for (const auto& [what, byFigure, byHand, byLone, figureHeld, loneHeld] :
       {Motion{"a figure that glides", 0.7f, 0, 0, 3, 8},
        Motion{"a figure that glides slowly", 0.2f, 0, 0, 5, 8},
        Motion{"a figure whose hand moves by more than a pixel", 0.7f, 1.5f, 0, 0, 8},
        Motion{"a picture that glides beside a quick figure", 2.5f, 0, 0.7f, 0, 3},
        Motion{"a picture that moves by more than a pixel", 0, 0, 1.2f, 8, 0}}) {
    Settle();
    std::vector<Bitmap> frames{Offscreen::CaptureAsWindow()};
    for (int frame = 0; frame < 8; ++frame) {
      figure->SetX(figure->Position().x + byFigure * kPixel);
      hand->SetLocalY(hand->LocalPosition().y + byHand * kPixel);
      lone->SetX(lone->Position().x + byLone * kPixel);
      StepFrames();
      auto [drawn, kept, whole] = Offscreen::CaptureBothWays();
      EXPECT_EQ(kept.pixels, whole.pixels) << what;
      frames.push_back(std::move(kept));
    }
    for (const auto& [which, around, least] :
         {std::tuple{"the figure's body", Rect::Around(figure->Position(), {0.34f, 0.34f}), figureHeld},
          std::tuple{"the lone picture", Rect::Around(lone->Position(), {0.3f, 0.3f}), loneHeld}}) {
      const int held = heldOf(frames, around);
      EXPECT_TRUE(held == least || (held == least + 1 && least > 0 && least < 8))
          << what << ": " << which << " held in " << held << " frames";
    }
  }
}

// Once something has moved in a few frames one after the other, and a new scene's first seconds have passed,
// what lies under all that moves is drawn into a picture of its own and copied into the frame where that
// changes: a frame draws only what moves. The
// picture may be kept upside down, as for a window whose rows run from the top: the frame is the same, but
// for the rounding of filtered pictures turned over.
TEST_F(KeptPicture, WhatLiesUnderAllThatMovesIsCopiedFromAPictureOfItsOwn) {
  Spawn(R"(
    children:
      back: {at: [0, 0, 1], Sprite: {sprite: swatches#halves, size: 4}}
      hole: {at: [1, 0.4], scale: 4, SpriteMask: disc,
             children: {masked: {Sprite: {sprite: square, color: "#ff0000"}}}}
      panel: {at: [0.2, -0.6], Sprite: {sprite: square, size: [0.6, 0.4], material: {cornerRadius: 40}}}
      turned: {at: [-1, -0.5], angle: 20, Sprite: {sprite: swatches#framed, size: 0.5}})");
  const auto mover = Spawn("{at: [-1, 0.5, -1], Sprite: {sprite: disc, size: 0.3, color: '#00ff00'}}");
  Settle();
  // Of the frames that draw: one that glides is shown where it was every other frame.
  const auto move = [&](std::string_view how) {
    std::vector<int> calls;
    for (int frame = 0; frame < 15; ++frame) {
      mover->SetX(mover->Position().x + 0.0037f);
      StepFrames();
      calls.push_back(ExpectWholePicture(how).drawCalls);
    }
    std::erase(calls, 0);
    return calls;
  };
  const std::vector<int> begun = move("as the scene begins");
  EXPECT_GT(begun.front(), 1) << "what lies under it is drawn with it at first";
  EXPECT_EQ(begun.back(), 1) << "begun once the scene's pictures are made, long before four seconds";
  for (int frame = 0; frame < 4 * 60; ++frame) Offscreen::DrawAsWindow();
  for (const bool isFromTheTop : {false, true}) {
    Offscreen::DrawAsAWindowFromTheTop(isFromTheTop);
    const std::vector<int> calls = move(isFromTheTop ? "from the top" : "from the bottom");
    EXPECT_GT(calls.front(), 1) << "what lies under it is drawn with it at first";
    EXPECT_EQ(calls.back(), 1) << "then only what moves";
  }
  StepFrames();
  const Bitmap fromTheTop = Offscreen::CaptureBothWays().whole;
  Offscreen::DrawAsAWindowFromTheTop(false);
  const Bitmap fromTheBottom = Offscreen::CaptureBothWays().whole;
  // Drawn whole without a picture under what moves.
  const Bitmap alone = Offscreen::Capture();
  for (const auto& [picture, other, how] :
       {std::tuple{&fromTheTop, &fromTheBottom, "a picture kept upside down is the same picture"},
        std::tuple{&fromTheTop, &alone, "what lies under, kept upside down, lands on its own pixels"},
        std::tuple{&fromTheBottom, &alone, "what lies under lands on its own pixels"}}) {
    int rounded = 0;
    int most = 0;
    for (std::size_t i = 0; i < picture->pixels.size(); ++i) {
      const Pixel a = picture->pixels[i];
      const Pixel b = other->pixels[i];
      const int by =
          std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      rounded += by > 0 ? 1 : 0;
      most = std::max(most, by);
    }
    EXPECT_LE(most, 2) << how;
    EXPECT_LT(rounded, static_cast<int>(picture->pixels.size()) / 100) << how;
  }
}

// Where what moves on top reaches over much more than what moves beneath it, as confetti and balloons over a
// level, all beneath it goes into the picture under it, moving or not: the frame draws only the top over
// what it covers, and the picture under is drawn again where what moves in it changes.
TEST_F(KeptPicture, WhatMovesBeneathALargeMovingTopGoesUnderIt) {
  Spawn(R"(
    children:
      back: {at: [0, 0, 1], Sprite: {sprite: swatches#halves, size: 4}}
      shelf: {at: [0.5, 0, -1], Sprite: {sprite: swatches#framed, size: 0.8}})");
  const auto beneath = Spawn("{at: [-1.2, -0.6, 0.5], Sprite: {sprite: disc, size: 0.2, color: '#0000ff'}}");
  const auto top = Spawn("{at: [0.3, 0, -2], Sprite: {sprite: square, size: 1.2, color: '#00ff0080'}}");
  Settle();
  for (int frame = 0; frame < 4 * 60; ++frame) Offscreen::DrawAsWindow();
  const auto step = [&](bool isBeneathMoving, std::string_view how) {
    if (isBeneathMoving) beneath->SetX(beneath->Position().x + 0.0037f);
    top->SetX(top->Position().x + 0.0037f);
    StepFrames();
    return ExpectWholePicture(how).drawCalls;
  };
  for (int frame = 0; frame < 45; ++frame) step(true, "both moving");
  std::vector<int> calls;
  for (int frame = 0; frame < 10; ++frame) calls.push_back(step(false, "the top alone moving"));
  // The top glides: the frames that show it where it was draw nothing.
  std::erase(calls, 0);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), 1) << "the shelf under the top comes from the picture under it";
}

// What moves wholly beneath an opaque picture changes no pixel, and the frame draws nothing for it.
TEST_F(KeptPicture, WhatMovesWhollyBeneathAnOpaquePictureDrawsNothing) {
  Spawn(R"(
    children:
      back: {at: [0, 0, 1], Sprite: {sprite: swatches#halves, size: 4}}
      cover: {at: [0.5, 0, -1], Sprite: {sprite: swatches#halves, size: 1.5}})");
  const auto beneath = Spawn("{at: [0.2, 0.1], Sprite: {sprite: disc, size: 0.2, color: '#00ff00'}}");
  Settle();
  const auto move = [&](float by, std::string_view how) {
    long pixels = 0;
    for (int frame = 0; frame < 20; ++frame) {
      beneath->SetX(beneath->Position().x + by);
      StepFrames();
      pixels = ExpectWholePicture(how).pixels;
    }
    return pixels;
  };
  EXPECT_EQ(move(0.0037f, "beneath"), 0) << "hidden";
  EXPECT_GT(move(0.06f, "out from beneath"), 0) << "a move out from beneath shows";
}

// A wall that runs behind two still opaque columns at the screen's edges, as a shop's shelf does: the tiles
// wholly behind a column keep their pixels, and the frame is still the one drawn whole.
TEST_F(KeptPicture, WhatRunsBehindStillOpaqueColumnsIsDrawnOnlyBetweenThem) {
  Spawn(R"(
    children:
      left: {at: [-1.6, 0, -1], scale: [0.3637, 1], Sprite: {sprite: swatches#halves, size: 2.2}}
      right: {at: [1.6, 0, -1], scale: [0.3637, 1], Sprite: {sprite: swatches#halves, size: 2.2}})");
  const auto wall = Spawn("{at: [0, 0, 1], Sprite: {sprite: swatches#halves, size: 4}}");
  Settle();
  // The first step draws the columns again: the wall leaves the call of their texture that it was in at rest.
  long most = 0;
  for (int frame = 0; frame < 20; ++frame) {
    wall->SetX(wall->Position().x + 0.023f);
    StepFrames();
    const long drawn = ExpectWholePicture("the wall runs").pixels;
    if (frame > 0) most = std::max(most, drawn);
  }
  // Of the seven columns of tiles, the first lies wholly behind the left column and the last two behind the
  // right one.
  EXPECT_EQ(most, (5 * 64 - 64) * 200);
}

/// What the heap and its own mappings hold, in bytes, the rasteriser's textures among them.
double Allocated() {
#ifdef MALL_SANITIZED_HEAP
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 counts = mallinfo2();
  return static_cast<double>(counts.uordblks + counts.hblkhd);
#endif
}

/// The most memory allocated above what was allocated before, in MiB, while `run` ran, sampled, however the
/// allocator reuses what is freed.
double PeakDuring(const std::function<void()>& run) {
  const double before = Allocated();
  std::atomic<bool> isRunning = true;
  double most = before;
  std::thread sampler([&] {
    while (isRunning) {
      most = std::max(most, Allocated());
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  });
  run();
  isRunning = false;
  sampler.join();
  return (most - before) / (1 << 20);
}

// Once nothing has moved for a while, what lay under all that moved is drawn with the rest again, but its
// picture, as large as the screen, is kept for the next move rather than made anew.
TEST_F(KeptPicture, ThePictureUnderAllThatMovesIsKeptForTheNextMove) {
  Screen::Open(2048, 1024);
  Spawn("{at: [0, 0, 1], Sprite: {sprite: swatches#halves, size: 4}}");
  const auto mover = Spawn("{at: [-1, 0.5, -1], Sprite: {sprite: disc, size: 0.3, color: '#00ff00'}}");
  Settle();
  for (int frame = 0; frame < 4 * 60; ++frame) Offscreen::DrawAsWindow();
  const auto frames = [&](int count, float by) {
    for (int frame = 0; frame < count; ++frame) {
      mover->SetX(mover->Position().x + by);
      StepFrames();
      Offscreen::DrawAsWindow();
    }
  };
  const auto drawCalls = [&](float by, std::string_view how) {
    mover->SetX(mover->Position().x + by);
    StepFrames();
    return ExpectWholePicture(how).drawCalls;
  };
  frames(15, 0.02f);
  EXPECT_EQ(drawCalls(0.02f, "moving"), 1) << "the back comes from the picture under";
  frames(40, 0);
  // The picture under takes 8 MiB.
  EXPECT_LT(PeakDuring([&] { frames(15, -0.02f); }), 4) << "not made anew";
  EXPECT_EQ(drawCalls(-0.02f, "moving again"), 1) << "the back from the picture under again";
}

/// A back and a shelf under a mover, in a scene whose pictures are made and whose picture under has had time
/// to begin and go.
class UnderACamera : public KeptPicture {
 protected:
  UnderACamera() {
    Spawn(R"(
    children:
      back: {at: [0, 0, 1], Sprite: {sprite: swatches#halves, size: 4}}
      shelf: {at: [0.5, -0.3, 0.5], Sprite: {sprite: swatches#framed, size: 0.8}})");
    Settle();
    for (int frame = 0; frame < 4 * 60; ++frame) Offscreen::DrawAsWindow();
  }

  /// Moves the mover and the camera by so much in each of so many frames, each checked against the frame
  /// drawn whole.
  std::vector<Offscreen::Frame> Frames(int count, float moverStep, float cameraStep, std::string_view how) {
    std::vector<Offscreen::Frame> drawn;
    for (int frame = 0; frame < count; ++frame) {
      mover->SetX(mover->Position().x + moverStep);
      camera->GetNode().SetX(camera->GetNode().Position().x + cameraStep);
      StepFrames();
      drawn.push_back(ExpectWholePicture(how));
    }
    return drawn;
  }

  // Within one row of tiles, whichever way they are counted.
  Ref<Node> mover = Spawn("{at: [-1, 0.6, -1], Sprite: {sprite: disc, size: 0.3, color: '#00ff00'}}");
};

// Under a camera that follows something, what lies under all that moves changes everywhere in every frame:
// the frame is drawn without its picture, which keeps what it held, and once the camera stops it is brought
// up to date from that and taken up again.
TEST_F(UnderACamera, ThePictureUnderWaitsUntilItStops) {
  for (const bool isFromTheTop : {false, true}) {
    Offscreen::DrawAsAWindowFromTheTop(isFromTheTop);
    mover->SetX(-1);
    const auto frames = [&](int count, float cameraStep, std::string_view how) {
      return Frames(count, 0.02f, cameraStep, how);
    };
    const std::string way = isFromTheTop ? ", from the top" : ", from the bottom";
    EXPECT_EQ(frames(15, 0, "the camera still" + way).back().drawCalls, 1) << "what lies under, apart";
    for (const Offscreen::Frame& frame : frames(8, 0.02f, "the camera moving" + way))
      EXPECT_EQ(frame.drawCallsUnder, 0) << "nothing is drawn apart" << way;
    const std::vector<Offscreen::Frame> stopped = frames(10, 0, "the camera stopped" + way);
    EXPECT_GT(stopped.front().drawCallsUnder, 0) << "what lies under is brought up to date" << way;
    EXPECT_EQ(stopped.back().drawCalls, 1) << "and taken up again" << way;
    camera->GetNode().SetX(0);
    frames(15, 0, "the camera back" + way);
  }
}

// Once a camera that followed something stops, and only what it followed moves on, the frames drawn in boxes
// would each draw again everything under it there: the picture under is begun after two frames, where it
// waits for ten after frames that were not drawn whole.
TEST_F(UnderACamera, AfterFramesDrawnWholeThePictureUnderIsBegunSooner) {
  const auto frames = [&](int count, float cameraStep, std::string_view how) {
    return Frames(count, 0.01f, cameraStep, how);
  };
  const auto firstUnder = [](const std::vector<Offscreen::Frame>& drawn) {
    return std::ranges::find_if(drawn,
                                [](const Offscreen::Frame& frame) { return frame.drawCallsUnder > 0; }) -
           drawn.begin();
  };
  // Longer than the frames that the picture under is kept over, so that none is.
  for (const Offscreen::Frame& frame : frames(40, 0.02f, "the camera following"))
    ASSERT_EQ(frame.drawCallsUnder, 0) << "nothing is drawn apart";
  // The frame in which the camera stops draws what it moved by: the back moves in it still.
  EXPECT_LE(firstUnder(frames(12, 0, "the camera stopped")), 2) << "begun within three frames";
  // Nothing moves for longer than the picture under is kept, then the mover alone moves.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    StepFrames();
    Offscreen::DrawAsWindow();
  }
  EXPECT_EQ(firstUnder(frames(12, 0, "the mover alone")), 9) << "begun in the tenth frame";
}

// A filtered picture is sent as the four corners of each of its quads and six indices, one on whole pixels as
// six vertices to a quad, for the rasteriser's quicker way for upright rectangles: each is whole in both
// triangles of every quad, before and after the other in the frame.
TEST_F(WindowFrames, APictureSentByTheCornersOfItsQuadsIsWholeInBothTrianglesOfEach) {
  Spawn("{at: [-1.3, 0], angle: 30, Sprite: {sprite: square, size: 0.9, color: '#00ff00'}}");
  Spawn<SpriteRenderer>("Sprite: {sprite: square}")->sprite = Sprite::FromPixels(Halves(60));
  Spawn("{at: [1.3037, 0.0021], angle: -20, Sprite: {sprite: swatches#framed, size: 0.8}}");
  Settle();
  // The camera's fill and the halves on whole pixels, a turned square and nine turned slices.
  EXPECT_EQ(Offscreen::DrawWholeAsWindow().vertices, 6 + 6 + 4 + 9 * 4);
  const auto inside = [](Vec2 middle, float degrees, Vec2 away) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return middle + Vec2{away.x * cos - away.y * sin, away.x * sin + away.y * cos};
  };
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    ExpectPicture({{inside({-1.3f, 0}, 30, corner * 0.35f), kGreen},
                   {{corner.x * 0.2f, corner.y * 0.05f}, corner.x < 0 ? kRed : kBlue},
                   {inside({1.3037f, 0.0021f}, -20, corner * 0.3f), kRed},
                   {inside({1.3037f, 0.0021f}, -20, corner * 0.1f), kBlue}});
  }
}

// The scene that was left lets go of its textures before the new one's are made: the rasteriser would hold
// what it last drew with until the new scene's first frame draws, and that frame would hold a large picture
// of each scene at once, beside the new one's raster.
TEST_F(WindowFrames, ANewScenesFirstFrameMakesItsTexturesOnceTheSceneBeforeHasLetGoOfItsOwn) {
  Screen::Open(2048, 1024);
  for (const char* name : {"before", "after"}) {
    Content::Provide(fmt::format("{}.svg", name), R"svg(<svg xmlns="http://www.w3.org/2000/svg">
      <g id="room"><rect x="-200" y="-100" width="400" height="200" fill="#0f0"/></g></svg>)svg");
  }
  // Each room's raster and texture take 8 MiB.
  const auto before = Spawn("{Sprite: {sprite: before#room, size: 4}}");
  Settle();
  before->Destroy();
  camera->GetNode().Destroy();
  camera = Spawn<Camera>("Camera: {background: '#000000', layers: Default}");
  Spawn("{Sprite: {sprite: after#room, size: 4}}");
  StepFrames();
  EXPECT_LT(PeakDuring([] { Offscreen::DrawAsWindow(); }), 12)
      << "the room's raster and texture, and no more";
  EXPECT_EQ(At(Offscreen::CaptureAsWindow(), {0, 0}), kGreen);
}

// The heap's top, kept for the draw calls of the frames that follow one another, goes back to the system as a
// new scene begins, before its pictures are made.
TEST_F(WindowFrames, ANewSceneGivesBackWhatTheHeapHoldsFree) {
#ifndef MALL_SYSTEM_HEAP
  GTEST_SKIP() << "the sanitizer's allocator stands in for the system's";
#else
  Spawn("{Sprite: {sprite: square, size: 1}}");
  Settle();
  constexpr std::size_t kFree = 3 << 20;
  std::vector<void*> blocks;
  blocks.reserve(1024);
  const std::size_t before = mallinfo2().arena;
  while (mallinfo2().arena < before + kFree && blocks.size() < blocks.capacity())
    blocks.push_back(std::malloc(64 << 10));
  for (void* block : blocks | std::views::reverse) std::free(block);
  const std::size_t held = mallinfo2().arena;
  ASSERT_GE(held, before + kFree) << "the heap keeps what lies free at its top";
  camera->GetNode().Destroy();
  camera = Spawn<Camera>("Camera: {background: '#000000', layers: Default}");
  StepFrames();
  Offscreen::DrawAsWindow();
  EXPECT_LT(mallinfo2().arena + kFree / 2, held);
#endif
}

// A picture that two scenes share is drawn in the second's first frame at once after the letting go of what
// the first drew with. Had the rasteriser still been drawing the letting go, it would have taken new storage
// for that frame, and in a window, whose frames are each waited for, never taken it up again: once the third
// scene had deleted the picture's texture, that storage would have kept it for as long as the game ran.
TEST_F(WindowFrames, WhatANewScenesFirstFrameDrewWithIsLetGoOfByTheSceneAfter) {
  Screen::Open(2048, 1024);
  Content::Provide("shared.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
      <g id="room"><rect x="-200" y="-100" width="400" height="200" fill="#0f0"/></g></svg>)svg");
  // The room's texture takes 8 MiB.
  std::vector<Ref<Node>> shown{Spawn("{Sprite: {sprite: shared#room, size: 4}}"),
                               Spawn("{Sprite: {sprite: square, size: 0.5}}")};
  const auto newScene = [&](const char* what) {
    for (const Ref<Node>& node : shown) node->Destroy();
    camera->GetNode().Destroy();
    camera = Spawn<Camera>("Camera: {background: '#000000', layers: Default}");
    shown = {Spawn(what)};
    StepFrames();
  };
  Settle();
  const double before = Allocated();
  {
    // On a busy host, where the rasteriser's threads are slow to wake.
    std::atomic<bool> isBusy = true;
    cpu_set_t usable;
    sched_getaffinity(0, sizeof usable, &usable);
    std::vector<std::jthread> others;
    for (int other = 0; other < CPU_COUNT(&usable); ++other) {
      others.emplace_back([&isBusy] {
        while (isBusy) {
        }
      });
    }
    newScene("{Sprite: {sprite: shared#room, size: 4}}");
    Offscreen::DrawAsWindow();
    isBusy = false;
  }
  Settle();
  newScene("{Sprite: {sprite: square, size: 0.5}}");
  Settle();
  EXPECT_LT((Allocated() - before) / (1 << 20), -6) << "the room's texture let go of";
}

// Within a scene, what the rasteriser's commands freed among what lives on goes back to the system within a
// second of frames, in the time that the window has to spare between them, though it lies below the heap's
// top.
TEST_F(WindowFrames, AHoleThatTheHeapHoldsFreeWithinASceneIsGivenBack) {
#ifndef MALL_SYSTEM_HEAP
  GTEST_SKIP() << "the sanitizer's allocator stands in for the system's";
#else
  Spawn("{Sprite: {sprite: square, size: 1}}");
  Settle();
  constexpr std::size_t kPage = 4096;
  constexpr std::size_t kBlock = 64 << 10;
  // Every other block lives on, so that those freed lie among what is in use, and at most one at the top.
  std::vector<char*> blocks;
  std::vector<char*> livingOn;
  for (int i = 0; i < 128; ++i) {
    auto* block = static_cast<char*>(std::malloc(kBlock));
    for (std::size_t offset = 0; offset < kBlock; offset += kPage) block[offset] = 1;
    (i % 2 ? livingOn : blocks).push_back(block);
  }
  for (char* block : blocks) std::free(block);
  // The pages of each block, clear of the allocator's own words at its ends.
  const auto resident = [&] {
    long pages = 0;
    for (char* block : blocks) {
      const auto first = (reinterpret_cast<std::uintptr_t>(block) + kPage) & ~(kPage - 1);
      std::vector<unsigned char> inCore(kBlock / kPage - 2);
      EXPECT_EQ(mincore(reinterpret_cast<void*>(first), inCore.size() * kPage, inCore.data()), 0);
      pages += std::ranges::count_if(inCore, [](unsigned char page) { return page & 1; });
    }
    return pages;
  };
  const long pages = static_cast<long>(blocks.size() * (kBlock / kPage - 2));
  ASSERT_GT(resident(), pages * 9 / 10) << "freed, the blocks stay resident";
  for (int frame = 0; frame < 60; ++frame) {
    Offscreen::DrawAsWindow();
    Offscreen::Idle();
  }
  EXPECT_LT(resident(), pages / 10);
  for (char* block : livingOn) std::free(block);
#endif
}

/// Noise of every colour on clear texels, of the alpha that `alphaAt(x, y, noise)` gives each texel: where it
/// gives 0 the texel stays clear.
template <class AlphaAt>
Bitmap NoiseOnClear(int width, int height, unsigned seed, const AlphaAt& alphaAt) {
  std::minstd_rand random(seed);
  Bitmap bitmap{width, height, std::vector<Pixel>(static_cast<std::size_t>(width * height))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto value = random();
      const std::uint8_t alpha = alphaAt(x, y, value);
      if (alpha == 0) continue;
      bitmap.pixels[y * width + x] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                      static_cast<std::uint8_t>(value >> 16), alpha};
    }
  }
  return bitmap;
}

/// Noise in an L and a soft disc, each texel of it opaque or half so: a wide margin, a clear corner and a
/// clear gap between the two.
Bitmap InkOnClear(unsigned seed) {
  return NoiseOnClear(150, 110, seed, [](int x, int y, auto) -> std::uint8_t {
    const bool isL = x >= 20 && x < 60 && y >= 15 && y < 95 && (x < 35 || y >= 80);
    const float disc = std::hypot(static_cast<float>(x - 110), static_cast<float>(y - 40)) / 25;
    if (!isL && disc >= 1) return 0;
    return isL || disc < 0.7f ? 255 : 128;
  });
}

/// Noise in a disc as wide as the raster, opaque within and half so towards its rim: its ink meets the
/// raster's four edges and leaves its corners clear, as a balloon's does.
Bitmap DiscOnClear(unsigned seed) {
  constexpr int kSide = 120;
  return NoiseOnClear(kSide, kSide, seed, [](int x, int y, auto) -> std::uint8_t {
    const float disc =
        std::hypot(static_cast<float>(x) + 0.5f - kSide / 2.0f, static_cast<float>(y) + 0.5f - kSide / 2.0f) /
        (kSide / 2.0f);
    if (disc >= 1) return 0;
    return disc < 0.8f ? 255 : 128;
  });
}

// A picture with clear parts is drawn only over its ink, and looks as if it were drawn whole over what lies
// under it: upright and turned, enlarged and made smaller, flipped, and off whole pixels. Turned, a round one
// is drawn over the outline around its ink, which meets the quad's edges where its ink does.
TEST_F(Drawing, APictureDrawnOnlyOverItsInkLooksAsIfDrawnWhole) {
  Spawn("{at: [0, 0, 1], Sprite: {sprite: swatches#halves, size: 4}}");
  const auto picture = Spawn<SpriteRenderer>("{at: [0.0037, 0.0021], Sprite: {sprite: square}}");
  struct Pose {
    std::string_view what;
    float degrees;
    Vec2 scale;
  };
  for (const auto& [what, degrees, scale] :
       {Pose{"upright", 0, {1, 1}}, Pose{"enlarged", 0, {1.7f, 1.7f}},
        Pose{"made smaller", 0, {0.45f, 0.45f}}, Pose{"stretched and flipped", 0, {-1.3f, 0.8f}},
        Pose{"turned", 23, {1, 1}}, Pose{"turned a quarter", 90, {1.2f, 1.2f}},
        Pose{"turned and flipped", -140, {0.9f, -1.1f}}, Pose{"round, turned", 31, {1, 1}},
        Pose{"round, turned, enlarged and stretched", -67, {2.1f, 1.6f}}}) {
    const bool isRound = what.starts_with("round");
    picture->sprite = Sprite::FromPixels(isRound ? DiscOnClear(9) : InkOnClear(7), 100);
    picture->GetNode().SetAngle(degrees);
    picture->GetNode().SetLocalScale(scale);
    Offscreen::DrawClearParts(true);
    const Bitmap whole = Offscreen::Capture();
    Offscreen::DrawClearParts(false);
    const Bitmap inked = Offscreen::Capture();
    int differing = 0;
    int most = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
      const Pixel a = whole.pixels[i];
      const Pixel b = inked.pixels[i];
      const int by = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      differing += by > 0 ? 1 : 0;
      most = std::max(most, by);
    }
    // Upright, its parts take the same texels to the same pixels; turned, the rasteriser interpolates a
    // part's texels a little otherwise than the whole quad's, here and there by 1 of 255: in 70 or 133 of the
    // 35,000 pixels that the largest covers, as one run or another (the latter more often on a busy
    // processor).
    const bool isUpright = std::fmod(degrees, 90.0f) == 0;
    EXPECT_LE(most, isUpright ? 0 : 1) << what;
    EXPECT_LT(differing, isUpright ? 1 : 400) << what;
  }
}

/// Sixteen spots of noise, four rows of four, on clear texels: sixteen runs of ink, more than a small picture
/// is cut into.
Bitmap SpotsOnClear(unsigned seed) {
  return NoiseOnClear(160, 160, seed, [](int x, int y, auto value) -> std::uint8_t {
    const auto inSpot = [](int at) { return at >= 16 && (at - 16) % 36 < 16; };
    if (!inSpot(x) || !inSpot(y)) return 0;
    return (value >> 24) % 2 ? 255 : 128;
  });
}

// Large and upright, a picture whose ink lies in many runs is drawn over each of them, and comes out the same
// to the bit as drawn whole.
TEST_F(Drawing, ALargeUprightPictureDrawnOverManyRunsOfInkLooksAsIfDrawnWhole) {
  Spawn("{at: [0, 0, 1], Sprite: {sprite: swatches#halves, size: 4}}");
  const auto picture = Spawn<SpriteRenderer>("{at: [0.0037, 0.0021], Sprite: {sprite: square}}");
  picture->sprite = Sprite::FromPixels(SpotsOnClear(5), 60);
  for (const Vec2 scale : {Vec2{1, 1}, Vec2{1.5f, 1.5f}, Vec2{-1.3f, 0.8f}}) {
    picture->GetNode().SetLocalScale(scale);
    Offscreen::DrawClearParts(true);
    const Bitmap whole = Offscreen::Capture();
    Offscreen::DrawClearParts(false);
    EXPECT_TRUE(Offscreen::Capture().pixels == whole.pixels) << "scaled by " << scale.x << ", " << scale.y;
  }
}

// The parts that a picture at rest is drawn over are kept from frame to frame only for the raster that it
// shows: another of the same size in its place, its ink elsewhere, is drawn over its own ink.
TEST_F(Drawing, APictureAtRestIsDrawnOverTheInkOfTheRasterThatItShowsNow) {
  Spawn("{at: [0, 0, 1], Sprite: {sprite: swatches#halves, size: 4}}");
  const auto picture = Spawn<SpriteRenderer>("{Sprite: {sprite: square}}");
  const Bitmap ink = InkOnClear(7);
  Bitmap mirrored = ink;
  for (int y = 0; y < ink.height; ++y) {
    const auto row = mirrored.pixels.begin() + static_cast<std::ptrdiff_t>(y) * ink.width;
    std::reverse(row, row + ink.width);
  }
  picture->sprite = Sprite::FromPixels(ink, 100);
  Offscreen::Capture();
  picture->sprite = Sprite::FromPixels(mirrored, 100);
  const Bitmap inked = Offscreen::Capture();
  Offscreen::DrawClearParts(true);
  const Bitmap whole = Offscreen::Capture();
  Offscreen::DrawClearParts(false);
  EXPECT_TRUE(inked.pixels == whole.pixels);
}

// What a picture changes as it moves is only around its ink: its clear margin is not drawn again.
TEST_F(KeptPicture, APictureThatMovesDrawsAgainOnlyAroundItsInk) {
  const auto picture = Spawn<SpriteRenderer>("{at: [-0.4, 0.1], scale: 1.5, Sprite: {sprite: square}}");
  picture->sprite = Sprite::FromPixels(InkOnClear(8), 100);
  std::vector<long> drawn;
  for (const bool isClearDrawn : {true, false}) {
    Offscreen::DrawClearParts(isClearDrawn);
    Settle();
    picture->GetNode().SetX(picture->Position().x + 0.0137f);
    StepFrames();
    drawn.push_back(ExpectWholePicture(isClearDrawn ? "drawn whole" : "drawn over its ink").pixels);
  }
  Offscreen::DrawClearParts(false);
  EXPECT_LT(drawn[1], drawn[0]);
  EXPECT_GT(drawn[1], 0);
}

// Two cameras that show one picture at rest each keep its parts where they show it: what changes under it in
// the view of one of them draws it again there.
TEST_F(KeptPicture, APictureAtRestThatTwoCamerasShowIsDrawnAgainWhereEachShowsIt) {
  Spawn("{at: [2, 0], Camera: {depth: 1, layers: [Default, Second]}}");
  const auto picture = Spawn<SpriteRenderer>("{at: [1.3, 0], Sprite: {sprite: square}}");
  picture->sprite = Sprite::FromPixels(InkOnClear(7), 100);
  const auto under = Spawn<SpriteRenderer>(
      "{layer: Second, at: [1.3, 0, 1], Sprite: {sprite: square, size: 0.5, color: '#ff0000'}}");
  Settle();
  ASSERT_EQ(ExpectWholePicture("at rest").pixels, 0);
  under->color = {0, 0, 1, 1};
  StepFrames();
  EXPECT_GT(ExpectWholePicture("what lies under it in the second view changes").pixels, 0);
}

// Turned, a picture whose ink lies along its diagonal is drawn over the rectangle around all of it, and
// reaches far over its clear corners: what it changes as it moves is only around its ink, in the tiles that
// the rasteriser draws in.
TEST_F(KeptPicture, ATurnedPictureThatMovesDrawsAgainOnlyTheTilesAroundItsInk) {
  constexpr int kSide = 120;
  constexpr int kTile = 64;
  Bitmap stroke{kSide, kSide, std::vector<Pixel>(kSide * kSide)};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (std::abs(x + y - (kSide - 1)) < 4) stroke.pixels[y * kSide + x] = kWhite;
    }
  }
  const auto picture = Spawn<SpriteRenderer>("{at: [0.0031, 0.0017], angle: -45, Sprite: {sprite: square}}");
  picture->sprite = Sprite::FromPixels(stroke, 100);
  // The tiles that hold what is not black, from the bottom left as the framebuffer's pixels are, with one
  // tile on every side where the ink comes within so many pixels of it.
  const auto tilesNear = [&](const Bitmap& frame, int reach) {
    std::set<std::pair<int, int>> tiles;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (frame.At(x, y) == kBlack) continue;
        const int up = frame.height - 1 - y;
        for (const int dx : {-reach, 0, reach}) {
          for (const int dy : {-reach, 0, reach}) {
            const int column = std::clamp(x + dx, 0, frame.width - 1) / kTile;
            const int row = std::clamp(up + dy, 0, frame.height - 1) / kTile;
            tiles.emplace(column, row);
          }
        }
      }
    }
    return tiles;
  };
  Settle();
  // Within a cell of 8 texels, turned, and the pixel left for rounding.
  constexpr int kReach = 14;
  std::set<std::pair<int, int>> near = tilesNear(Offscreen::CaptureAsWindow(), kReach);
  ASSERT_FALSE(near.empty());
  picture->GetNode().SetX(picture->Position().x + 0.0137f);
  StepFrames();
  const long drawn = ExpectWholePicture("a turned stroke moved").pixels;
  const std::set<std::pair<int, int>> after = tilesNear(Offscreen::CaptureAsWindow(), kReach);
  near.insert(after.begin(), after.end());
  EXPECT_GT(drawn, 0);
  EXPECT_LE(drawn, static_cast<long>(near.size()) * kTile * kTile);
}

// Each box of a frame draws again every call that reaches into it, and a software rasteriser takes memory for
// the frame for each call: changes whose boxes lie close together are drawn as the one box around them, once
// through each call, where that adds few pixels; a small change far from a large one keeps its own box.
TEST_F(KeptPicture, ChangesCloseTogetherAreDrawnInOneBoxThroughEachCallOnce) {
  Spawn("{Sprite: {sprite: square, size: [4, 2], color: '#333333'}}");
  // On the screen's tiles of 64 pixels, the wide square lies in 7 columns of 2 rows, and the other in the row
  // above: the narrow one in its first 5 columns, the small one in its sixth. The two are drawn in one call.
  struct Case {
    std::string_view change;
    Vec2 at;
    Vec2 size;
    long pixels;
    int drawCalls;
  };
  for (const auto& [change, at, size, pixels, drawCalls] : {
           Case{"two changes close together", {-0.4f, 0.6f}, {3, 0.44f}, 400 * 192, 2},
           Case{"a small change far from a large one", {1.52f, 0.6f}, {0.3f, 0.3f}, 400 * 128 + 64 * 64, 4},
       }) {
    const auto pair = Spawn(R"(
      children:
        wide: {at: [0, -0.36], Sprite: {sprite: square, size: [3.8, 1.08], color: "#ff000080"}}
        other: {Sprite: {sprite: square, color: "#0000ff80"}})");
    pair->Find("other")->SetPosition(at);
    pair->Find("other")->GetComponent<SpriteRenderer>()->SetSize(size);
    Settle();
    ASSERT_EQ(ExpectWholePicture(change).pixels, 0);
    pair->Find("wide")->GetComponent<SpriteRenderer>()->color = {1, 1, 0, 0.5f};
    StepFrames();
    const Offscreen::Frame frame = ExpectWholePicture(change);
    EXPECT_EQ(frame.pixels, pixels) << change;
    EXPECT_EQ(frame.drawCalls, drawCalls) << change;
    pair->SetActive(false);
  }
}

TEST_F(Drawing, TheReferenceSceneTakesFewDrawCalls) {
  World::Reset(1);
  Screen::Open(1280, 720);
  BuildReferenceScene();
  EXPECT_LE(MeasureDrawing(1).drawCalls, 10);
}

}  // namespace
