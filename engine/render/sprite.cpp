/*
 * Implements a sprite as a shared record that reaches its artwork through a second shared pointer.
 * Copies share the record; a cut has a record of its own but the same inner pointer, so an artwork
 * replaced through one shows in all. Measures take the source rectangle in artwork pixels,
 * subtract the origin and divide by the pixels per unit. Names lead to sheets, while bitmaps are
 * wrapped as artwork that does not scale.
 */
#include "engine/render/sprite.h"

#include <stdexcept>

#include "engine/content/value.h"
#include "engine/render/artwork.h"
#include "engine/render/bitmap.h"
#include "engine/render/sheet.h"

namespace {

// White, so that a renderer's colour tints them exactly. The square is painted one pixel past its
// box on each side, which keeps its soft edge out of sight. The star's path reaches 23 sideways
// and half its stroke adds 4, which makes 27 like the disc's radius.
constexpr std::string_view kShapes = R"(<svg xmlns="http://www.w3.org/2000/svg" fill="#fff">
  <g id="square" data-box="-27 -27 54 54"><rect x="-28" y="-28" width="56" height="56"/></g>
  <g id="disc"><circle r="27"/></g>
  <g id="star" stroke="#fff" stroke-width="8" stroke-linejoin="round">
    <path d="M0-24 7.3-10 23-7.4 11.8 3.8 14.1 19.4 0 12.4-14.1 19.4-11.8 3.8-23-7.4-7.3-10z"/>
  </g>
</svg>)";

/// A photograph or a video frame.
class FixedPixels : public Artwork {
 public:
  FixedPixels(const Bitmap& bitmap, const Rect& box, bool isStill)
      : _raster(bitmap.width, bitmap.height), _box(box), _isStill(isStill) {
    for (int y = 0; y < bitmap.height; ++y) {
      const Pixel* from = &bitmap.pixels[y * bitmap.width];
      std::uint32_t* to = _raster.Row(y);
      for (int x = 0; x < bitmap.width; ++x) to[x] = Premultiplied(from[x]);
    }
    _raster.RepeatEdges();
  }

  Rect Box() const override { return _box; }
  bool IsScalable() const override { return false; }
  bool WantsMipmaps() const override { return _isStill; }
  // The scale is ignored: the result is a copy at the bitmap's own size.
  Raster Rasterise(float) const override { return _raster; }

 private:
  // Alpha goes in the top byte, then red, green and blue. Division rounds down, so no channel
  // exceeds alpha: red 200 at alpha 128 becomes 100.
  static std::uint32_t Premultiplied(Pixel pixel) {
    const std::uint32_t alpha = pixel.a;
    return alpha << 24 | (pixel.r * alpha / 255) << 16 | (pixel.g * alpha / 255) << 8 | pixel.b * alpha / 255;
  }

  Raster _raster;
  Rect _box;
  bool _isStill;
};

// The copying loop in `FixedPixels` indexes by width and height unchecked, so a mismatch has to be
// caught before.
void RequireWhole(const Bitmap& bitmap) {
  if (bitmap.width > 0 && bitmap.height > 0 && std::ssize(bitmap.pixels) == bitmap.width * bitmap.height)
    return;
  throw std::invalid_argument("a bitmap is empty or its pixels do not match its size");
}

}  // namespace

struct Sprite::Data {
  std::shared_ptr<ArtworkPtr> art;  ///< Shared with cuts, which so follow a video.
  std::string name;
  float pixelsPerUnit;
  SpriteBorder border;         ///< In pixels.
  std::optional<Rect> source;  ///< All of the artwork if none.
  Vec2 origin;                 ///< The pivot, in the artwork.
  /// The artwork's, which a new one of pixels does not change: only a sheet's drawings have one.
  const Sheet* home = nullptr;
};

Sprite::Sprite(ArtworkPtr art, std::string name, float pixelsPerUnit, SpriteBorder border) {
  // Asked before the next statement moves `art` away.
  const Sheet* home = art ? art->Home() : nullptr;
  _data = std::make_shared<Data>(std::make_shared<ArtworkPtr>(std::move(art)), std::move(name), pixelsPerUnit,
                                 border, std::nullopt, Vec2{}, home);
}

Sprite Sprite::Load(std::string_view name) {
  static const Sheet shapes("the list of plain shapes", kShapes);
  // "halls/food/bakery/art#loaf" opens "halls/food/bakery/art.svg" and gets "loaf"; a name without
  // '#' is looked up among the plain shapes.
  const auto hash = name.find('#');
  if (hash == name.npos) return shapes.Get(name);
  return Sheet::Open(std::string(name.substr(0, hash)) + ".svg").Get(name.substr(hash + 1));
}

Sprite Sprite::Decode(std::string_view bytes, float pixelsPerUnit) {
  const auto bitmap = Bitmap::Decode(bytes);
  return bitmap ? FromPixels(*bitmap, pixelsPerUnit) : Sprite();
}

Sprite Sprite::FromPixels(const Bitmap& bitmap, float pixelsPerUnit) {
  RequireWhole(bitmap);
  const float width = bitmap.width;
  const float height = bitmap.height;
  // The artwork's origin is the pivot, so a box around it puts the pivot in the middle: 200 by 100
  // pixels start at (-100, -50).
  const Rect centred{-width / 2, -height / 2, width, height};
  return {std::make_shared<FixedPixels>(bitmap, centred, true), "", pixelsPerUnit};
}

// The rectangle counts from the corner of what this sprite shows, so cuts of cuts nest. With a
// source at (-100, -50), cutting {20, 10, 50, 40} gives a source at (-80, -40), and a centred
// pivot puts the origin at (-55, -20). Scale and border come from the cut and are not inherited.
Sprite Sprite::Cut(const SpriteCut& cut) const {
  if (!_data) return {};
  Data data{_data->art, _data->name, cut.pixelsPerUnit, cut.border, _data->source, {}, _data->home};
  Rect source = Source();
  if (cut.pixels) {
    source = {source.x + cut.pixels->x, source.y + cut.pixels->y, cut.pixels->width, cut.pixels->height};
    data.source = source;
  }
  data.origin = source.Min() + cut.pivot * source.Size();
  Sprite sprite;
  sprite._data = std::make_shared<Data>(std::move(data));
  return sprite;
}

// Const because only the artwork behind the shared pointer is replaced, not the record. The old
// box carries over, so `Bounds` stays as it was whatever the new bitmap's size.
void Sprite::SetPixels(const Bitmap& bitmap) const {
  RequireWhole(bitmap);
  if (!_data || Art()->IsScalable()) throw std::logic_error("only a sprite made of pixels can take new ones");
  *_data->art = std::make_shared<FixedPixels>(bitmap, Art()->Box(), false);
}

const std::string& Sprite::Name() const {
  static const std::string none;
  return _data ? _data->name : none;
}

Rect Sprite::Bounds() const {
  if (!_data) return {};
  const Rect source = Source();
  const float pixels = _data->pixelsPerUnit;
  // For a source at (-80, -40) of 50 by 40, an origin at (-55, -20) and 100 pixels per unit, this
  // is (-0.25, -0.2) with size 0.5 by 0.4.
  return {(source.x - _data->origin.x) / pixels, (source.y - _data->origin.y) / pixels, source.width / pixels,
          source.height / pixels};
}

Vec2 Sprite::Size() const { return Bounds().Size(); }

Vec2 Sprite::Pivot() const {
  const Rect bounds = Bounds();
  if (bounds.width <= 0 || bounds.height <= 0) return {};
  return -bounds.Min() / bounds.Size();
}

SpriteBorder Sprite::Border() const {
  if (!_data) return {};
  const auto [left, bottom, right, top] = _data->border;
  const float pixels = _data->pixelsPerUnit;
  return {left / pixels, bottom / pixels, right / pixels, top / pixels};
}

Vec2 Sprite::PixelSize() const { return Source().Size(); }

float Sprite::PixelsPerUnit() const { return _data ? _data->pixelsPerUnit : 0; }

const Sheet* Sprite::Home() const { return _data ? _data->home : nullptr; }

// The reference is to the shared slot and follows `SetPixels`; a copy of the pointer keeps the old
// artwork.
const ArtworkPtr& Sprite::Art() const {
  static const ArtworkPtr none;
  return _data ? *_data->art : none;
}

Rect Sprite::Source() const {
  if (!_data) return {};
  return _data->source ? *_data->source : Art()->Box();
}

Rect Sprite::SourceWithMargin() const {
  if (!_data) return {};
  // A cut gets no margin, since the pixels around it may belong to its neighbours.
  return _data->source ? *_data->source : Art()->Area();
}

void ReadContent(const ContentValue& value, Sprite& out) {
  // Cleared first, so that a failed load leaves no earlier sprite behind.
  out = {};
  if (value.IsNull()) return;
  std::string name = value.Text();
  // Only the file part is resolved; the names of plain shapes have no '#' and pass as they are.
  if (const auto hash = name.find('#'); hash != name.npos) {
    name.replace(0, hash, value.ResolveFile(name.substr(0, hash)));
  }
  try {
    out = Sprite::Load(name);
  } catch (const ContentError& error) {
    value.Fail(error.what());
  }
}
