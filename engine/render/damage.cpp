#include "engine/render/damage.h"

#include <algorithm>

namespace {

/// Beyond so many pieces that differ, finding the fewest that changed is not worth its time.
constexpr std::size_t kMostCompared = 600;
/// A software rasteriser draws in tiles of this side, and may take other paths through one that is cut by a
/// scissor than through one that is drawn whole: the boxes keep to whole tiles, so that every pixel is drawn
/// as a whole frame draws it.
constexpr int kTile = 64;
/// Two boxes are drawn as one where that adds no more tiles than this to those of the two: each box draws
/// every batch that reaches into it, which costs about as much as a tile's pixels.
constexpr long kJoinTiles = 1;
/// Changed tiles of a row with no more unchanged ones than this between them are drawn in one box.
constexpr int kGapTiles = 1;

/// Of the two lists, pieces that are alike in look and order in both are left alone; the others are returned.
/// A pixel that none of those covers is drawn by the same pieces, in the same order, in both.
std::vector<PixelBox> Differing(std::span<const Piece> before, std::span<const Piece> now) {
  const auto same = [](const Piece& a, const Piece& b) { return a.look == b.look && a.bounds == b.bounds; };
  std::size_t head = 0;
  while (head < before.size() && head < now.size() && same(before[head], now[head])) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         same(before[before.size() - 1 - tail], now[now.size() - 1 - tail])) {
    ++tail;
  }
  before = before.subspan(head, before.size() - head - tail);
  now = now.subspan(head, now.size() - head - tail);

  std::vector<PixelBox> changed;
  if (before.size() * now.size() > kMostCompared * kMostCompared / 4 || before.size() > kMostCompared ||
      now.size() > kMostCompared) {
    for (const auto& piece : before) changed.push_back(piece.bounds);
    for (const auto& piece : now) changed.push_back(piece.bounds);
    return changed;
  }
  // The longest common subsequence, from the ends: lengths[i][j] is that of before[i..] and now[j..].
  const std::size_t columns = now.size() + 1;
  std::vector<std::uint16_t> lengths((before.size() + 1) * columns);
  const auto length = [&](std::size_t i, std::size_t j) -> std::uint16_t& {
    return lengths[i * columns + j];
  };
  for (std::size_t i = before.size(); i-- > 0;) {
    for (std::size_t j = now.size(); j-- > 0;) {
      length(i, j) =
          same(before[i], now[j]) ? length(i + 1, j + 1) + 1 : std::max(length(i + 1, j), length(i, j + 1));
    }
  }
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < before.size() || j < now.size()) {
    if (i < before.size() && j < now.size() && same(before[i], now[j])) {
      ++i;
      ++j;
    } else if (j == now.size() || (i < before.size() && length(i + 1, j) >= length(i, j + 1))) {
      changed.push_back(before[i++].bounds);
    } else {
      changed.push_back(now[j++].bounds);
    }
  }
  return changed;
}

/// The tiles of a screen that a frame draws again.
class Tiles {
 public:
  explicit Tiles(const PixelBox& screen)
      : _screen(screen), _columns(Up(screen.right)), _rows(Up(screen.top)), _marked(_columns * _rows) {}

  void Mark(const PixelBox& pixels) {
    const PixelBox box = pixels.Intersection(_screen);
    for (int row = box.bottom / kTile; row < Up(box.top); ++row) {
      for (int column = box.left / kTile; column < Up(box.right); ++column)
        _marked[row * _columns + column] = true;
    }
  }

  /// Boxes of whole tiles that do not overlap, at most `most` of them, and cover every marked tile.
  std::vector<PixelBox> Cover(int most) const {
    std::vector<PixelBox> boxes;  // In tiles.
    for (int row = 0; row < _rows; ++row) {
      for (int column = 0; column < _columns;) {
        if (!IsMarked(column, row)) {
          ++column;
          continue;
        }
        const int left = column;
        int right = column + 1;
        for (int next = right; next < _columns && next - right < kGapTiles + 1; ++next) {
          if (IsMarked(next, row)) right = next + 1;
        }
        column = right;
        // A run as wide as one just below goes on its box.
        const auto below = std::ranges::find_if(boxes, [&](const PixelBox& box) {
          return box.left == left && box.right == right && box.top == row;
        });
        if (below != boxes.end()) {
          below->top = row + 1;
        } else {
          boxes.push_back({left, row, right, row + 1});
        }
      }
    }
    Join(boxes, most);
    std::vector<PixelBox> pixels;
    for (const PixelBox& box : boxes) {
      pixels.push_back(
          PixelBox{box.left * kTile, box.bottom * kTile, box.right * kTile, box.top * kTile}.Intersection(
              _screen));
    }
    return pixels;
  }

 private:
  static int Up(int pixels) { return (pixels + kTile - 1) / kTile; }
  bool IsMarked(int column, int row) const { return _marked[row * _columns + column]; }

  /// Joins the pair that adds the fewest tiles and overlaps no other box, while that is cheap or the boxes
  /// are too many; beyond that many, the cheapest pair swallows all that it overlaps.
  static void Join(std::vector<PixelBox>& boxes, int most) {
    while (boxes.size() > 1) {
      long cheapest = -1;
      std::size_t first = 0;
      std::size_t second = 0;
      long cheapestAtAll = -1;
      std::size_t firstAtAll = 0;
      std::size_t secondAtAll = 0;
      for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
          const PixelBox both = boxes[a].Union(boxes[b]);
          const long added = both.Area() - boxes[a].Area() - boxes[b].Area();
          if (cheapestAtAll < 0 || added < cheapestAtAll) {
            cheapestAtAll = added;
            firstAtAll = a;
            secondAtAll = b;
          }
          if (cheapest >= 0 && added >= cheapest) continue;
          const bool isClear = std::ranges::none_of(boxes, [&](const PixelBox& other) {
            return &other != &boxes[a] && &other != &boxes[b] && other.Overlaps(both);
          });
          if (!isClear) continue;
          cheapest = added;
          first = a;
          second = b;
        }
      }
      const bool isTooMany = std::ssize(boxes) > most;
      if (cheapest >= 0 && (cheapest <= kJoinTiles || isTooMany)) {
        boxes[first] = boxes[first].Union(boxes[second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
        continue;
      }
      if (!isTooMany) return;
      PixelBox all = boxes[firstAtAll].Union(boxes[secondAtAll]);
      for (bool grew = true; grew;) {
        grew = false;
        for (const PixelBox& box : boxes) {
          if (box.Overlaps(all) && box.Union(all) != all) {
            all = all.Union(box);
            grew = true;
          }
        }
      }
      std::erase_if(boxes, [&](const PixelBox& box) { return box.Overlaps(all); });
      boxes.push_back(all);
    }
  }

  PixelBox _screen;
  int _columns;
  int _rows;
  std::vector<bool> _marked;
};

}  // namespace

PixelBox PixelBox::Union(const PixelBox& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
          std::max(top, other.top)};
}

PixelBox PixelBox::Intersection(const PixelBox& other) const {
  const PixelBox both{std::max(left, other.left), std::max(bottom, other.bottom),
                      std::min(right, other.right), std::min(top, other.top)};
  return both.IsEmpty() ? PixelBox{} : both;
}

std::vector<PixelBox> Damage::Update(std::span<const Piece> pieces, const PixelBox& screen,
                                     bool isNewPicture) {
  std::vector<PixelBox> changed{screen};
  if (!isNewPicture) {
    Tiles tiles(screen);
    for (const PixelBox& box : Differing(_kept, pieces)) tiles.Mark(box);
    changed = tiles.Cover(kMostBoxes);
  }
  _kept.assign(pieces.begin(), pieces.end());
  return changed;
}
