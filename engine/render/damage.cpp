#include "engine/render/damage.h"

#include <algorithm>

namespace {

/// Beyond so many pieces that differ, finding the fewest that changed is not worth its time.
constexpr std::size_t kMostCompared = 600;
/// Two boxes are drawn as one where that adds no more pixels than this to those of the two.
constexpr long kJoinSlack = 32 * 32;
/// A software rasteriser draws in tiles of this side, and may take other paths through one that is cut by a
/// scissor than through one that is drawn whole: the boxes keep to whole tiles, so that every pixel is drawn
/// as a whole frame draws it.
constexpr int kTile = 64;
/// Beyond so many boxes, they are all drawn as one.
constexpr std::size_t kMostJoined = 48;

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
  std::vector<PixelBox> changed;
  if (isNewPicture) {
    changed.push_back(screen);
  } else {
    const auto down = [](int value) {
      return value >= 0 ? value / kTile * kTile : -((-value + kTile - 1) / kTile * kTile);
    };
    for (const PixelBox& box : Differing(_kept, pieces)) {
      if (box.Intersection(screen).IsEmpty()) continue;
      changed.push_back(
          {down(box.left), down(box.bottom), down(box.right + kTile - 1), down(box.top + kTile - 1)});
    }
  }
  _kept.assign(pieces.begin(), pieces.end());
  changed = Joined(std::move(changed), kMostBoxes);
  // No tile is drawn twice: the rasteriser might draw it otherwise with twice as much in it.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t a = 0; a < changed.size() && !joined; ++a) {
      for (std::size_t b = a + 1; b < changed.size() && !joined; ++b) {
        if (!changed[a].Overlaps(changed[b])) continue;
        changed[a] = changed[a].Union(changed[b]);
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(b));
        joined = true;
      }
    }
  }
  for (PixelBox& box : changed) box = box.Intersection(screen);
  return changed;
}

std::vector<PixelBox> Joined(std::vector<PixelBox> boxes, int most) {
  std::erase_if(boxes, &PixelBox::IsEmpty);
  if (boxes.size() > kMostJoined) {
    PixelBox all;
    for (const PixelBox& box : boxes) all = all.Union(box);
    return {all};
  }
  const auto cost = [](const PixelBox& a, const PixelBox& b) {
    return a.Union(b).Area() - a.Area() - b.Area() + a.Intersection(b).Area();
  };
  // The pair that costs the fewest pixels goes together, until few enough are left and every further pair
  // would cost more than it saves in draw calls.
  while (boxes.size() > 1) {
    std::size_t first = 0;
    std::size_t second = 1;
    long cheapest = cost(boxes[0], boxes[1]);
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        if (const long added = cost(boxes[a], boxes[b]); added < cheapest) {
          cheapest = added;
          first = a;
          second = b;
        }
      }
    }
    if (cheapest > kJoinSlack && std::ssize(boxes) <= most) break;
    boxes[first] = boxes[first].Union(boxes[second]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
  }
  return boxes;
}
