#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/math.h"
#include "engine/render/raster.h"

class InkMap;
class Sheet;

/// Sheets and text are drawn at this many pixels to the unit: a screen of 1080 px shows them one to one.
inline constexpr float kArtPixelsPerUnit = 540;

/// What a texture is made from: a drawing of a sheet, a strip of text or fixed pixels. It never changes, and
/// any thread may use it. Its space is measured in art pixels, y up.
class Artwork {
 public:
  virtual ~Artwork() = default;

  /// What it occupies.
  virtual Rect Box() const = 0;
  /// What its raster covers: the box, and a clear margin where ink would otherwise end in a jagged edge.
  virtual Rect Area() const { return Box(); }
  /// Whether it gets sharper when it is rasterised larger.
  virtual bool IsScalable() const { return true; }
  /// The scale at which it is expected to be shown, and so is rasterised first.
  virtual float UsualScale() const { return 1; }
  /// Whether it is worth smaller copies for showing it shrunk.
  virtual bool WantsMipmaps() const { return true; }
  /// The sheet that it is part of, if any.
  virtual const Sheet* Home() const { return nullptr; }
  virtual Raster Rasterise(float texelsPerPixel) const = 0;
  /// Whether `RasteriseRows` paints a band of rows alone, rather than the whole raster to copy them from.
  virtual bool PaintsInBands() const { return false; }
  /// The `count` rows from the `first` of what `Rasterise` gives, in a raster of their own whose frame
  /// repeats their edges, for a raster that is never to be held whole. Painted alone, a texel may be rounded
  /// otherwise than in the whole, by 2 in 255 at the most.
  virtual Raster RasteriseRows(float texelsPerPixel, int first, int count) const;

  /// Where its ink lies, measured on a small raster of its area the first time that it is asked, and again
  /// after it was let go.
  std::shared_ptr<const InkMap> Ink() const;
  /// Has that measured soon on a thread that serves nothing else, so that a frame which asks later finds it
  /// made, or waits only for the rest of it.
  static void MeasureInkAhead(const std::shared_ptr<const Artwork>& art);
  /// Frees what was measured of its ink, unless it is being measured: what asks for it later has it measured
  /// again.
  void LetGoOfInk() const;

 private:
  mutable std::mutex _inkMutex;
  mutable std::shared_ptr<const InkMap> _ink;
  mutable std::atomic<bool> _isInkOrdered = false;
};

using ArtworkPtr = std::shared_ptr<const Artwork>;

/// Converts between an artwork's space and that of SVG and cairo, where y points down.
inline Rect FlipY(const Rect& rect) { return {rect.x, -rect.y - rect.height, rect.width, rect.height}; }
