#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/page_store.h"
#include "engine/render/vertex.h"

/// The colour with its channels multiplied by its opacity, as vertices and outlines are drawn.
inline Color Premultiplied(const Color& color) {
  const float alpha = Clamp01(color.a);
  const auto channel = [alpha](float value) { return Clamp01(value) * alpha; };
  return {channel(color.r), channel(color.g), channel(color.b), alpha};
}

/// Where the batcher's draw calls become pixels: the window's picture and pictures of the painter's own, in
/// pixels from their lower left corner, drawn from the pages of `PageStore::Shared()`.
class Canvas {
 public:
  using Vertex = ::Vertex;

  /// Where a picture shows through a mask, and the mask's texels.
  struct Mask {
    Affine sourceToWorld;
    /// From the unit square onto the part of the mask's art that it takes.
    Affine unitToSource;
    /// The unit square's place in the texture: its corner and its size, upside down.
    std::array<float, 4> region{};
    unsigned texture = 0;
  };

  /// Quads of vertices drawn with one texture in one state.
  struct Call {
    /// A page of the store, or `kWhite`.
    unsigned texture = 0;
    /// Over what lies beneath, with the premultiplied blend; else in its place.
    bool blends = false;
    /// Samples the nearest texel, else filters linearly.
    bool isNearest = false;
    /// Each quad is its four corners, else its two triangles of three vertices each.
    bool isFourCorners = false;
    /// Where the vertices' positions from -1 to 1 lie, in pixels.
    Rect viewport;
    /// Where the world lies in pixels, for the effects.
    Affine worldToPixels;
    /// Nothing beyond it is drawn.
    PixelBox scissor;
    /// Its vertices.
    int first = 0;
    int count = 0;
    /// Draws the effects at all, even none of them.
    bool hasEffects = false;
    std::optional<DrawList::Effect> effect;
    std::optional<Mask> mask;
  };

  /// A call, drawn only into a box of pixels.
  struct Clip {
    int call = 0;
    PixelBox box;
  };

  /// A picture of the canvas's own.
  class Picture {
   public:
    virtual ~Picture() = default;
    virtual Vec2 Size() const = 0;
  };

  /// One white texel, for fills and pictures of one colour.
  static constexpr unsigned kWhite = 0;

  /// How a process draws: through GL, or on the processor by the engine's own rasteriser.
  enum class Way { Gl, Processor };
  /// The way that this process draws, chosen once, before its first canvas or page: by `Choose`, or else by
  /// the environment's `MALL_DRAWING`, "gl" or "processor"; through GL where neither says.
  static Way TheWay();
  /// The way that the environment's `MALL_DRAWING` asks for, if any.
  static std::optional<Way> Asked();
  /// Chooses the way that this process draws, unless it was chosen already. Whether it draws so.
  static bool Choose(Way way);

  /// One that draws the process's way: through GL in the context current on this thread, or on the
  /// processor.
  static std::unique_ptr<Canvas> Make();

  virtual ~Canvas() = default;

  /// A picture of so many pixels, whose pixels are not yet known.
  virtual std::unique_ptr<Picture> MakePicture(Vec2 size) = 0;
  /// Draws the clipped calls, in their order, into the picture, or into the window's where there is none;
  /// the right way up, or upside down in a picture that keeps its rows from the top.
  virtual void Draw(Picture* target, bool isUpsideDown, std::span<const Vertex> vertices,
                    std::span<const Call> calls, std::span<const Clip> clips) = 0;
  /// Copies these pixels of one picture into the same pixels of another, or of the window's.
  virtual void Copy(const Picture& from, bool isFromUpsideDown, Picture* to, bool isToUpsideDown,
                    std::span<const PixelBox> boxes) = 0;
  /// Copies the picture into the window's.
  virtual void Show(const Picture& picture) = 0;
  /// Starts drawing what has been sent, without waiting for it.
  virtual void Flush() = 0;
  /// Waits until all that has been sent is drawn.
  virtual void Finish() = 0;
  /// The picture from its top row, with its rows kept from the top or from the bottom.
  virtual Bitmap ReadBack(const Picture& picture, bool isUpsideDown) = 0;
  /// Lets go of what the drawing keeps of the textures that the frames before drew with, and waits for it.
  virtual void LetGoOfStorage() = 0;
  /// The programs compiled so far, where the canvas compiles any.
  virtual int Programs() const = 0;
  /// Makes ahead what drawing the effects that most levels show takes.
  virtual void MakeUsualEffects() = 0;
};
