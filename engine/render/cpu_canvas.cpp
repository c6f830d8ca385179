/*
 * Carries out the canvas's draws and copies on pictures that are plain arrays of 32-bit words. A
 * draw turns each call's effects into the rasteriser's terms, makes one rasteriser call for each
 * clip, and hands them over together. Coordinates count from the bottom, and a flag beside each
 * target says which way its rows lie in memory. The window's pixels have to be lent through
 * UseWindow before anything draws into or copies to the window.
 */
#include "engine/render/cpu_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

/// A transform's inverse, as the rasteriser takes it: its columns.
std::array<float, 6> InverseColumns(const Affine& transform) {
  // A transform that cannot be inverted gives the identity. Scaling by 2 with origin (10, 0) gives
  // {0.5, 0, 0, 0.5, -5, 0}.
  const auto [x, y, origin] = transform.Inverse().value_or(Affine{});
  return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

/// The pixel's row in memory, where the rows run from the top or from the bottom.
std::uint32_t* Row(const CpuRasteriser::Target& target, int y) {
  const CpuRasteriser::Pixels& pixels = target.pixels;
  // In a picture 10 rows high that runs from the top, y = 0 is row 9.
  const int row = target.isFromTheTop ? pixels.height - 1 - y : y;
  return pixels.pixels + static_cast<std::ptrdiff_t>(row) * pixels.stride;
}

}  // namespace

/// Words in memory, cleared.
class CpuCanvas::CpuPicture : public Canvas::Picture {
 public:
  // The size is cut to whole pixels. At least one word is allocated, since calloc may return null
  // for none, which would look like a failure here. The pixels are initialised from the width and
  // height, so those must stay declared before them.
  explicit CpuPicture(Vec2 size)
      : _width(static_cast<int>(size.x)),
        _height(static_cast<int>(size.y)),
        _pixels(static_cast<std::uint32_t*>(std::calloc(
            static_cast<std::size_t>(std::max(_width, 1)) * std::max(_height, 1), sizeof(std::uint32_t)))) {
    if (!_pixels) throw std::bad_alloc();
  }
  Vec2 Size() const override { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  CpuRasteriser::Pixels Pixels() const { return {_pixels.get(), _width, _width, _height}; }

 private:
  // Memory from calloc has to go back through free, not delete.
  struct Release {
    void operator()(std::uint32_t* pixels) const { std::free(pixels); }
  };
  int _width, _height;
  std::unique_ptr<std::uint32_t, Release> _pixels;
};

CpuCanvas::CpuCanvas(CpuPageStore& pages, int helpers) : _pages(pages), _rasteriser(helpers) {}

std::unique_ptr<Canvas::Picture> CpuCanvas::MakePicture(Vec2 size) {
  return std::make_unique<CpuPicture>(size);
}

// The picture must be one that MakePicture of this class made, as the cast is unchecked. For the
// window the flag passed in is ignored.
CpuRasteriser::Target CpuCanvas::TargetOf(const Picture* picture, bool isUpsideDown) const {
  // The window's picture keeps its rows from the top, as the display shows them.
  if (!picture) {
    if (!_window.pixels) throw std::logic_error("a canvas drawn into a window that it has not been lent");
    return {_window, true};
  }
  return {static_cast<const CpuPicture*>(picture)->Pixels(), isUpsideDown};
}

CpuRasteriser::Pixels CpuCanvas::TexelsOf(unsigned texture) const {
  // Pixels points to writable words, so the const that this method puts on the texel is cast away.
  // The pointer leads into the canvas itself.
  if (texture == kWhite) return {const_cast<std::uint32_t*>(&_white), 1, 1, 1};
  return _pages.Texels(texture);
}

CpuRasteriser::Effects CpuCanvas::EffectsOf(const Call& call) const {
  using Effects = CpuRasteriser::Effects;
  Effects effects;
  // Without an effect the defaults of Material apply. The shape below is read from the effect
  // without a further check, so those defaults must have neither a corner radius nor an outline.
  const Material material = call.effect ? call.effect->material : Material{};
  const bool isShaped = material.cornerRadius > 0 || material.outlineThickness > 0;
  effects.features = (material.saturation != 1 ? Effects::kDesaturated : 0) |
                     (isShaped ? Effects::kShaped : 0) | (call.mask ? Effects::kMasked : 0);
  effects.saturation = material.saturation;
  if (isShaped) {
    const Rect& shape = call.effect->shape;
    // Puts the origin at the shape's centre, so that the half sizes below reach equally far to
    // both sides.
    const Affine toPixels = call.worldToPixels * call.effect->shapeToWorld * Affine{.origin = shape.Center()};
    const float radius = material.cornerRadius;
    const Color outline = Premultiplied(material.outlineColor);
    effects.pixelToShape = InverseColumns(toPixels);
    effects.halfSize = {shape.width / 2, shape.height / 2};
    // Clockwise from the top left. A radius of 8 with the factors 1, 1, 0, 0 gives 8, 8, 0, 0:
    // round above, square below.
    effects.radii = {radius * material.roundTopLeft, radius * material.roundTopRight,
                     radius * material.roundBottomRight, radius * material.roundBottomLeft};
    effects.outlineThickness = material.outlineThickness;
    effects.outlineColor = {outline.r, outline.g, outline.b, outline.a};
    // One pixel measured in the shape's units: 0.5 where the shape is magnified twice.
    effects.pixelWidth = 1 / Magnification(toPixels);
  }
  if (call.mask) {
    const Mask& mask = *call.mask;
    // Takes a pixel back through the world and the mask's art to the unit square, the inverse of
    // the chain written here.
    effects.pixelToMask = InverseColumns(call.worldToPixels * mask.sourceToWorld * mask.unitToSource);
    effects.maskRegion = mask.region;
    effects.mask = TexelsOf(mask.texture);
  }
  return effects;
}

void CpuCanvas::Draw(Picture* target, bool isUpsideDown, std::span<const Vertex> vertices,
                     std::span<const Call> calls, std::span<const Clip> clips) {
  // Returns before the target is looked up, so an empty draw does not need a lent window.
  if (calls.empty() || clips.empty()) return;
  // The effects of each call once; the rasteriser's calls point at them.
  _effects.resize(calls.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].hasEffects) _effects[i] = EffectsOf(calls[i]);
  }
  _calls.clear();
  _boxes.clear();
  for (const Clip& clip : clips) {
    const Call& call = calls[clip.call];
    // As a GL viewport takes its place and size, in whole pixels.
    const int x = static_cast<int>(call.viewport.x), y = static_cast<int>(call.viewport.y);
    // A call named by several clips is pushed once for each, with its scissor narrowed to that
    // clip's box and its effects shared.
    _calls.push_back({.texture = TexelsOf(call.texture),
                      .isNearest = call.isNearest,
                      .blends = call.blends,
                      .viewport = {x, y, x + static_cast<int>(call.viewport.width),
                                   y + static_cast<int>(call.viewport.height)},
                      .scissor = call.scissor.Intersection(clip.box),
                      .first = call.first,
                      .count = call.count,
                      .isFourCorners = call.isFourCorners,
                      .effects = call.hasEffects ? &_effects[clip.call] : nullptr});
    // Several calls often share a box, so each distinct box is listed once.
    if (std::ranges::find(_boxes, clip.box) == _boxes.end()) _boxes.push_back(clip.box);
  }
  _rasteriser.Draw(vertices, {}, _calls, TargetOf(target, isUpsideDown), _boxes);
}

void CpuCanvas::Copy(const Picture& from, bool isFromUpsideDown, Picture* to, bool isToUpsideDown,
                     std::span<const PixelBox> boxes) {
  const CpuRasteriser::Target source = TargetOf(&from, isFromUpsideDown);
  const CpuRasteriser::Target target = TargetOf(to, isToUpsideDown);
  // Only the area that both pictures have is copied, so a box reaching beyond either one is cut
  // instead of touching memory outside.
  const PixelBox whole{0, 0, std::min(source.pixels.width, target.pixels.width),
                       std::min(source.pixels.height, target.pixels.height)};
  for (const PixelBox& box : boxes) {
    const PixelBox inside = box.Intersection(whole);
    // Row is asked separately for each side, so pictures with opposite row orders still match: y =
    // 0 may be the first row of one and the last of the other.
    for (int y = inside.bottom; y < inside.top; ++y)
      std::copy(Row(source, y) + inside.left, Row(source, y) + inside.right, Row(target, y) + inside.left);
  }
}

void CpuCanvas::Show(const Picture& picture) {
  const CpuRasteriser::Pixels pixels = static_cast<const CpuPicture&>(picture).Pixels();
  // Reads the picture as kept from the bottom, so one drawn upside down would show flipped.
  Copy(picture, false, nullptr, true, std::array{PixelBox{0, 0, pixels.width, pixels.height}});
}

Bitmap CpuCanvas::ReadBack(const Picture& picture, bool isUpsideDown) {
  const CpuRasteriser::Target source = TargetOf(&picture, isUpsideDown);
  const int width = source.pixels.width, height = source.pixels.height;
  Bitmap read{width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
  auto pixel = read.pixels.begin();
  // Goes from the highest y down, because a Bitmap starts with its top row.
  for (int y = height - 1; y >= 0; --y) {
    // A word holds alpha in its top byte, then red, green and blue: 0x80402010 becomes r 0x40, g
    // 0x20, b 0x10, a 0x80.
    for (const std::uint32_t* word = Row(source, y); word != Row(source, y) + width; ++word) {
      *pixel++ = {static_cast<std::uint8_t>(*word >> 16), static_cast<std::uint8_t>(*word >> 8),
                  static_cast<std::uint8_t>(*word), static_cast<std::uint8_t>(*word >> 24)};
    }
  }
  return read;
}
