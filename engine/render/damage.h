#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Whole pixels of a framebuffer, from its lower left corner; the right and top edges are outside.
struct PixelBox {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  bool IsEmpty() const { return right <= left || top <= bottom; }
  long Area() const { return IsEmpty() ? 0 : static_cast<long>(right - left) * (top - bottom); }
  PixelBox Union(const PixelBox& other) const;
  /// Empty if they do not overlap.
  PixelBox Intersection(const PixelBox& other) const;
  bool Overlaps(const PixelBox& other) const { return !Intersection(other).IsEmpty(); }

  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// One thing that a frame draws: what it looks like, told by a hash of everything that goes into its pixels,
/// and the pixels that it can touch.
struct Piece {
  std::uint64_t look = 0;
  PixelBox bounds;
  /// Pixels that it paints whole, without blending, so that what lies beneath them does not show: empty for
  /// most pieces.
  PixelBox covers;
};

/// Remembers what the kept picture is made of, and tells which of its pixels a new frame changes.
class Damage {
 public:
  /// A frame draws the changed tiles in at most so many boxes; more are joined. From 16 to 64 they drew
  /// nearly the same pixels in the same time; at 8, a few hundredths more.
  static constexpr int kMostBoxes = 32;

  /// How the framebuffer drawn into keeps its rows in memory. A software rasteriser's tiles begin at its
  /// first row: with the rows from the top, they begin at the screen's top, and the boxes keep to those.
  enum class Rows { FromTheBottom, FromTheTop };

  /// Compares a frame's pieces, back to front, with the kept picture's, and takes them as the kept picture's.
  /// All of `screen` if the picture is new. Empty if the frame looks like the kept picture.
  std::vector<PixelBox> Update(std::span<const Piece> pieces, const PixelBox& screen, bool isNewPicture,
                               Rows rows = Rows::FromTheBottom);

 private:
  std::vector<Piece> _kept;
};
