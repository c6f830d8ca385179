#pragma once

#include <cstdint>

/// Holds the texels of the atlas's pages and of the textures of their own: premultiplied words 0xAARRGGBB,
/// cairo's order, in rows from row 0, each page known by an id that is never 0. Texels are sampled from a
/// page filtered linearly and clamped to its edge.
class PageStore {
 public:
  virtual ~PageStore() = default;

  /// A page of so many texels, whose texels are not yet known.
  virtual unsigned Make(int width, int height) = 0;
  /// Writes rows of `width` texels into the box from (x, y).
  virtual void Write(unsigned page, int x, int y, int width, int height, const std::uint32_t* texels) = 0;
  /// Reads the box from (x, y) into rows of `width` texels.
  virtual void Read(unsigned page, int x, int y, int width, int height, std::uint32_t* texels) = 0;
  /// Copies the box from (x, y) of one page to (toX, toY) of another.
  virtual void Copy(unsigned from, int x, int y, int width, int height, unsigned to, int toX, int toY) = 0;
  /// Whether the page is made and not yet freed.
  virtual bool Exists(unsigned page) const = 0;
  virtual void Free(unsigned page) = 0;

  /// The store of the engine's textures.
  static PageStore& Shared();
};
