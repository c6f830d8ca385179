#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

class Artwork;
struct Bitmap;
class Sheet;
struct ContentValue;

/// The rim of a nine-sliced sprite that keeps its thickness when the middle stretches.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

/// How to make a sprite out of another one's pixels.
struct SpriteCut {
  std::optional<Rect> pixels = {};  ///< From the lower left corner; all of them if none.
  Vec2 pivot = {0.5f, 0.5f};        ///< (0, 0) is the lower left corner, (1, 1) the upper right one.
  float pixelsPerUnit = 100;
  SpriteBorder border = {};  ///< In pixels.
};

/// A shared handle to a picture with a size and a pivot. It is null by default, cheap to copy, equal only to
/// its copies, and belongs to no scene. Nothing here needs a window or rasterises anything.
class Sprite {
 public:
  Sprite() = default;

  /// By its name in the content folder, "halls/food/bakery/art#loaf", or one of the plain white shapes
  /// "square", "disc" and "star", which are 0.1 units across. Throws if there is no such sprite or its sheet
  /// is faulty.
  static Sprite Load(std::string_view name);
  /// From the bytes of a PNG or JPEG file, pivot in the middle. Null if Bitmap::Decode refuses them.
  static Sprite Decode(std::string_view bytes, float pixelsPerUnit = 100);
  static Sprite FromPixels(const Bitmap& bitmap, float pixelsPerUnit = 100);

  /// A new sprite that shows this one's pixels, or a rectangle of them. Null if this one is.
  Sprite Cut(const SpriteCut& cut) const;
  /// Shows a video's next frame in this sprite, its copies and its cuts. The bitmap is stretched to the size
  /// that the sprite has.
  void SetPixels(const Bitmap& bitmap) const;

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Its id in its sheet, else empty.
  const std::string& Name() const;
  /// In units, around the pivot. Like all measures, zero for the null sprite.
  Rect Bounds() const;
  Vec2 Size() const;
  /// (0, 0) is the lower left corner, (1, 1) the upper right one.
  Vec2 Pivot() const;
  /// In units.
  SpriteBorder Border() const;
  Vec2 PixelSize() const;
  float PixelsPerUnit() const;

  /// For renderers: what it shows, and which rectangle of that, without and with the clear margin.
  const std::shared_ptr<const Artwork>& Art() const;
  Rect Source() const;
  Rect SourceWithMargin() const;
  /// The sheet that its artwork is part of, if any.
  const Sheet* Home() const;

 private:
  friend class Sheet;
  struct Data;

  /// All of an artwork, whose origin is the pivot. The border is in pixels.
  Sprite(std::shared_ptr<const Artwork> art, std::string name, float pixelsPerUnit, SpriteBorder border = {});

  std::shared_ptr<const Data> _data;
};

/// `art#loaf` for a group of art.svg, a plain shape's name, or null.
void ReadContent(const ContentValue& value, Sprite& out);
