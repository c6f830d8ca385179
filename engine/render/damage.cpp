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
/// again, whole, every call that reaches into it. Joining none drew a few hundredths fewer pixels in more
/// calls, for no less time; joining more drew more pixels.
constexpr long kJoinTiles = 1;
/// Changed tiles of a row with no more unchanged ones than this between them are drawn in one box.
constexpr int kGapTiles = 1;
/// Beyond so many boxes before they are joined, wider gaps are bridged: joining two by two costs the square
/// of their count a round.
constexpr std::ptrdiff_t kMostRuns = 96;

/// Adds to `out` what of `box` lies outside `cover`: up to four boxes, below, above, left and right of it.
void AddOutside(const PixelBox& box, const PixelBox& cover, std::vector<PixelBox>& out) {
  const PixelBox inside = box.Intersection(cover);
  if (inside.IsEmpty()) {
    out.push_back(box);
    return;
  }
  for (const PixelBox& part : {PixelBox{box.left, box.bottom, box.right, inside.bottom},
                               PixelBox{box.left, inside.top, box.right, box.top},
                               PixelBox{box.left, inside.bottom, inside.left, inside.top},
                               PixelBox{inside.right, inside.bottom, box.right, inside.top}}) {
    if (!part.IsEmpty()) out.push_back(part);
  }
}

/// Of the two lists, pieces that are alike in look and order in both are left alone; the others are returned.
/// A pixel that none of those covers is drawn by the same pieces, in the same order, in both. Nor is what of
/// a piece lies within what a piece alike in both, after it in both, covers: the pixels there are that
/// piece's and those of the pieces after it, whatever changed beneath. A shelf that runs behind still columns
/// changes none of the tiles wholly behind them.
std::vector<PixelBox> Differing(std::span<const Piece> before, std::span<const Piece> now) {
  const auto same = [](const Piece& a, const Piece& b) { return a.look == b.look && a.bounds == b.bounds; };
  std::size_t head = 0;
  while (head < before.size() && head < now.size() && same(before[head], now[head])) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         same(before[before.size() - 1 - tail], now[now.size() - 1 - tail])) {
    ++tail;
  }
  // What the pieces alike in both cover, with how many of those alike come before each: a piece that
  // differs, with so many alike before it, is hidden by those with as many before them or more.
  struct Cover {
    std::size_t alikeBefore;
    PixelBox pixels;
  };
  std::vector<Cover> covers;
  constexpr std::size_t kAfterAll = SIZE_MAX;
  for (const Piece& piece : now.last(tail)) {
    if (!piece.covers.IsEmpty()) covers.push_back({kAfterAll, piece.covers});
  }
  std::vector<PixelBox> changed;
  std::vector<PixelBox> shown;
  std::vector<PixelBox> uncovered;
  const auto differs = [&](const Piece& piece, std::size_t alikeBefore) {
    shown.assign(1, piece.bounds);
    for (const Cover& cover : covers) {
      if (cover.alikeBefore < alikeBefore || !cover.pixels.Overlaps(piece.bounds)) continue;
      uncovered.clear();
      for (const PixelBox& box : shown) AddOutside(box, cover.pixels, uncovered);
      shown.swap(uncovered);
      if (shown.empty()) return;
    }
    changed.insert(changed.end(), shown.begin(), shown.end());
  };
  before = before.subspan(head, before.size() - head - tail);
  now = now.subspan(head, now.size() - head - tail);

  if (before.size() * now.size() > kMostCompared * kMostCompared / 4 || before.size() > kMostCompared ||
      now.size() > kMostCompared) {
    for (const auto& piece : before) differs(piece, 0);
    for (const auto& piece : now) differs(piece, 0);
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
  // The walk goes through the pieces in the order of both lists: first the covers of those alike, then
  // those that differ, each with the number of pieces alike before it.
  struct Step {
    const Piece* piece;
    std::size_t alikeBefore;
    bool isAlike;
  };
  std::vector<Step> steps;
  std::size_t alike = 0;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < before.size() || j < now.size()) {
    if (i < before.size() && j < now.size() && same(before[i], now[j])) {
      steps.push_back({&now[j], alike++, true});
      ++i;
      ++j;
    } else if (j == now.size() || (i < before.size() && length(i + 1, j) >= length(i, j + 1))) {
      steps.push_back({&before[i++], alike, false});
    } else {
      steps.push_back({&now[j++], alike, false});
    }
  }
  for (const Step& step : steps) {
    if (step.isAlike && !step.piece->covers.IsEmpty())
      covers.push_back({step.alikeBefore, step.piece->covers});
  }
  for (const Step& step : steps) {
    if (!step.isAlike) differs(*step.piece, step.alikeBefore);
  }
  return changed;
}

/// The tiles of a screen that a frame draws again. Their rows begin at the bottom of the screen, or at its
/// top, where the lowest row of tiles is cut short.
class Tiles {
 public:
  Tiles(const PixelBox& screen, Damage::Rows rows)
      : _screen(screen),
        _shift(rows == Damage::Rows::FromTheTop ? (kTile - screen.top % kTile) % kTile : 0),
        _columns(Up(screen.right)),
        _rows(Up(screen.top + _shift)),
        _marked(static_cast<std::size_t>(_columns) * _rows) {}

  void Mark(const PixelBox& pixels) {
    const PixelBox box = pixels.Intersection(_screen);
    if (box.IsEmpty()) return;
    for (int row = (box.bottom + _shift) / kTile; row < Up(box.top + _shift); ++row) {
      for (int column = box.left / kTile; column < Up(box.right); ++column)
        _marked[Index(column, row)] = true;
    }
  }

  /// Boxes of whole tiles that do not overlap, at most `most` of them, and cover every marked tile.
  std::vector<PixelBox> Cover(int most) const {
    int gap = kGapTiles;
    std::vector<PixelBox> boxes = Runs(gap);
    while (std::ssize(boxes) > kMostRuns && gap < _columns) {
      gap = gap * 2 + 1;
      boxes = Runs(gap);
    }
    Join(boxes, most);
    std::vector<PixelBox> pixels;
    pixels.reserve(boxes.size());
    for (const PixelBox& box : boxes) {
      pixels.push_back(
          PixelBox{box.left * kTile, box.bottom * kTile - _shift, box.right * kTile, box.top * kTile - _shift}
              .Intersection(_screen));
    }
    return pixels;
  }

 private:
  static int Up(int pixels) { return (pixels + kTile - 1) / kTile; }

  /// The marked tiles of each row in runs, with no more than `gap` unmarked tiles within a run, in tiles;
  /// runs alike in the rows above one another make one box.
  std::vector<PixelBox> Runs(int gap) const {
    std::vector<PixelBox> boxes;
    for (int row = 0; row < _rows; ++row) {
      for (int column = 0; column < _columns;) {
        if (!_marked[Index(column, row)]) {
          ++column;
          continue;
        }
        const int left = column;
        int right = column + 1;
        for (int next = right; next < _columns && next - right <= gap; ++next) {
          if (_marked[Index(next, row)]) right = next + 1;
        }
        column = right;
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
    return boxes;
  }
  std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row) * _columns + column; }

  /// Joins the pair that adds the fewest tiles and overlaps no other box, while that is cheap or the boxes
  /// are too many. Where every such pair overlaps another box, the cheapest pair takes in all that it
  /// overlaps.
  static void Join(std::vector<PixelBox>& boxes, int most) {
    // The tiles that joining two boxes adds, kept from round to round; a box that is taken in is left empty.
    const std::size_t count = boxes.size();
    std::vector<long> added(count * count);
    const auto price = [&](std::size_t a) {
      for (std::size_t b = 0; b < count; ++b) {
        added[a * count + b] = added[b * count + a] =
            boxes[a].Union(boxes[b]).Area() - boxes[a].Area() - boxes[b].Area();
      }
    };
    for (std::size_t a = 0; a < count; ++a) price(a);
    const auto overlapsAnother = [&](std::size_t a, std::size_t b, const PixelBox& box) {
      for (std::size_t other = 0; other < count; ++other) {
        if (other != a && other != b && boxes[other].Overlaps(box)) return true;
      }
      return false;
    };
    for (std::ptrdiff_t left = std::ssize(boxes); left > 1;) {
      const bool isTooMany = left > most;
      long cheapest = -1;
      std::size_t first = 0;
      std::size_t second = 0;
      long cheapestAtAll = -1;
      std::size_t firstAtAll = 0;
      std::size_t secondAtAll = 0;
      for (std::size_t a = 0; a < count; ++a) {
        if (boxes[a].IsEmpty()) continue;
        for (std::size_t b = a + 1; b < count; ++b) {
          const long cost = added[a * count + b];
          if (boxes[b].IsEmpty()) continue;
          if (cheapestAtAll < 0 || cost < cheapestAtAll) {
            cheapestAtAll = cost;
            firstAtAll = a;
            secondAtAll = b;
          }
          if ((cheapest >= 0 && cost >= cheapest) || (!isTooMany && cost > kJoinTiles)) continue;
          if (overlapsAnother(a, b, boxes[a].Union(boxes[b]))) continue;
          cheapest = cost;
          first = a;
          second = b;
        }
      }
      if (cheapest < 0 && !isTooMany) break;
      if (cheapest >= 0) {
        boxes[first] = boxes[first].Union(boxes[second]);
        boxes[second] = {};
        --left;
      } else {
        first = firstAtAll;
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
        for (PixelBox& box : boxes) {
          if (box.Overlaps(all)) {
            box = {};
            --left;
          }
        }
        boxes[first] = all;
        ++left;
      }
      price(first);
    }
    std::erase_if(boxes, &PixelBox::IsEmpty);
  }

  PixelBox _screen;
  /// The rows of pixels below the screen that the lowest row of tiles would hold.
  int _shift;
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

std::vector<PixelBox> Damage::Update(std::span<const Piece> pieces, const PixelBox& screen, bool isNewPicture,
                                     Rows rows) {
  std::vector<PixelBox> changed{screen};
  if (!isNewPicture) {
    Tiles tiles(screen, rows);
    for (const PixelBox& box : Differing(_kept, pieces)) tiles.Mark(box);
    changed = tiles.Cover(kMostBoxes);
  }
  _kept.assign(pieces.begin(), pieces.end());
  return changed;
}
