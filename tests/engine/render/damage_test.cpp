#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr PixelBox kScreen{0, 0, 1280, 720};
constexpr int kTile = 64;

/// A tile's pixels that are on the screen.
PixelBox Tile(int column, int row) {
  return PixelBox{column * kTile, row * kTile, (column + 1) * kTile, (row + 1) * kTile}.Intersection(kScreen);
}

/// Fails unless the boxes keep to whole tiles, do not overlap, and hold every pixel of `changed`. The tiles'
/// rows run from the screen's bottom, or from its top.
void ExpectSoundBoxes(const std::vector<PixelBox>& boxes, const std::vector<PixelBox>& changed,
                      const std::string& what, const PixelBox& screen = kScreen,
                      Damage::Rows rows = Damage::Rows::FromTheBottom) {
  EXPECT_LE(std::ssize(boxes), Damage::kMostBoxes) << what;
  const bool isFromTheTop = rows == Damage::Rows::FromTheTop;
  const auto isTileRow = [&](int y) { return (isFromTheTop ? screen.top - y : y) % kTile == 0; };
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    const PixelBox& box = boxes[a];
    EXPECT_FALSE(box.IsEmpty()) << what;
    EXPECT_EQ(box.Intersection(screen), box) << what;
    EXPECT_TRUE(box.left % kTile == 0) << what;
    EXPECT_TRUE(box.right % kTile == 0 || box.right == screen.right) << what;
    EXPECT_TRUE(isTileRow(box.bottom) || box.bottom == screen.bottom) << what << ": " << box.bottom;
    EXPECT_TRUE(isTileRow(box.top) || box.top == screen.top) << what << ": " << box.top;
    for (std::size_t b = a + 1; b < boxes.size(); ++b) EXPECT_FALSE(box.Overlaps(boxes[b])) << what;
  }
  for (const PixelBox& piece : changed) {
    long covered = 0;
    for (const PixelBox& box : boxes) covered += box.Intersection(piece).Area();
    EXPECT_EQ(covered, piece.Intersection(screen).Area()) << what;
  }
}

long Area(const std::vector<PixelBox>& boxes) {
  long area = 0;
  for (const PixelBox& box : boxes) area += box.Area();
  return area;
}

/// The boxes of a frame that has `changed` where the one before had `kept`: the changes are pieces that move
/// from one box to another.
std::vector<PixelBox> Changes(const std::vector<PixelBox>& kept, const std::vector<PixelBox>& changed) {
  Damage damage;
  std::vector<Piece> before{{.look = 1, .bounds = kScreen}};
  std::vector<Piece> after = before;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    before.push_back({.look = 2 + i, .bounds = kept[i]});
    after.push_back({.look = 2 + i, .bounds = changed[i]});
  }
  damage.Update(before, kScreen, true);
  return damage.Update(after, kScreen, false);
}

TEST(Damage, ChangesApartAreDrawnInTheirOwnTilesAndNoTileTwice) {
  struct Case {
    std::string what;
    std::vector<PixelBox> kept;
    std::vector<PixelBox> changed;
    long mostArea;
  };
  std::vector<Case> cases{
      {"nothing", {{10, 10, 20, 20}}, {{10, 10, 20, 20}}, 0},
      {"a dot within a tile", {{10, 10, 11, 11}}, {{12, 10, 13, 11}}, kTile * kTile},
      {"a move across a tile's edge", {{60, 10, 63, 12}}, {{62, 10, 66, 12}}, 2 * kTile * kTile},
      {"two corners",
       {{0, 0, 10, 10}, {1270, 710, 1280, 720}},
       {{1, 0, 10, 10}, {1271, 710, 1280, 720}},
       kTile * kTile + kTile * (720 - 704)},
      {"overlapping pieces that leave an L",
       {{0, 0, 300, 60}, {0, 0, 60, 300}},
       {{0, 1, 300, 61}, {1, 0, 61, 300}},
       9 * kTile * kTile},
      {"off the screen", {{-100, -100, -50, -50}}, {{2000, 900, 2100, 1000}}, 0},
      {"confetti", {}, {}, 0},
  };
  // Flakes far apart, each drawn in its own tile.
  Case& confetti = cases.back();
  for (int flake = 0; flake < 24; ++flake) {
    const PixelBox tile = Tile(flake % 6 * 3 + 1, flake / 6 * 3);
    confetti.kept.push_back({tile.left + 20, tile.bottom + 20, tile.left + 30, tile.bottom + 30});
    confetti.changed.push_back({tile.left + 22, tile.bottom + 21, tile.left + 32, tile.bottom + 31});
    confetti.mostArea += kTile * kTile;
  }
  for (const auto& [what, kept, changed, mostArea] : cases) {
    const std::vector<PixelBox> boxes = Changes(kept, changed);
    std::vector<PixelBox> moved;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      if (kept[i] != changed[i]) moved.insert(moved.end(), {kept[i], changed[i]});
    }
    ExpectSoundBoxes(boxes, moved, what);
    EXPECT_LE(Area(boxes), mostArea) << what;
  }
}

TEST(Damage, ManyScatteredChangesAreJoinedIntoFewBoxesThatDoNotOverlap) {
  // Every other tile of every other row, and then a few that bridge them: more boxes than a frame draws.
  std::vector<PixelBox> kept;
  std::vector<PixelBox> changed;
  for (int row = 0; row < 12; row += 2) {
    for (int column = 0; column < 20; column += 3) {
      const PixelBox tile = Tile(column, row);
      kept.push_back({tile.left + 5, tile.bottom + 5, tile.left + 9, tile.bottom + 9});
      changed.push_back({tile.left + 6, tile.bottom + 5, tile.left + 10, tile.bottom + 9});
    }
  }
  kept.push_back({100, 100, 700, 500});
  changed.push_back({101, 100, 701, 500});
  const std::vector<PixelBox> boxes = Changes(kept, changed);
  std::vector<PixelBox> all = kept;
  all.insert(all.end(), changed.begin(), changed.end());
  ExpectSoundBoxes(boxes, all, "scattered");
  EXPECT_LT(Area(boxes), kScreen.Area()) << "what is far from every change is not drawn";
}

TEST(Damage, ChangesAllOverAWideScreenAreCoveredInFewBoxes) {
  // A flake in every third tile, one column on from the row below: too many runs to join two by two.
  constexpr PixelBox wide{0, 0, 2560, 1440};
  std::vector<Piece> before{{.look = 1, .bounds = wide}};
  std::vector<Piece> after = before;
  std::vector<PixelBox> moved;
  for (int row = 0; row < 23; ++row) {
    for (int column = row % 3; column < 40; column += 3) {
      const PixelBox flake{column * kTile + 30, row * kTile + 30, column * kTile + 34, row * kTile + 34};
      const auto look = static_cast<std::uint64_t>(before.size() + 1);
      before.push_back({.look = look, .bounds = flake});
      after.push_back({.look = look + 1000, .bounds = flake});
      moved.push_back(flake);
    }
  }
  Damage damage;
  damage.Update(before, wide, true);
  ExpectSoundBoxes(damage.Update(after, wide, false), moved, "flakes all over", wide);
}

// A framebuffer that keeps its rows from the top, as a window's does, is drawn in tiles whose rows begin at
// the screen's top: a box whose edge cut one of them could draw it otherwise than a whole frame does.
TEST(Damage, BoxesKeepToTheTilesOfTheRowsAsTheFramebufferKeepsThem) {
  for (const int height : {720, 768, 1080}) {
    const PixelBox screen{0, 0, 1280, height};
    for (const Damage::Rows rows : {Damage::Rows::FromTheBottom, Damage::Rows::FromTheTop}) {
      const std::string what =
          std::to_string(height) + (rows == Damage::Rows::FromTheTop ? " from the top" : "");
      std::vector<Piece> before{{.look = 1, .bounds = screen}};
      std::vector<Piece> after = before;
      std::vector<PixelBox> moved;
      // Flakes along the screen's bottom and top and between, and a band that moves across a row's edge.
      for (int flake = 0; flake < 40; ++flake) {
        const int x = flake * 31 % 1270;
        const int y = flake * 97 % (height - 6);
        const auto look = static_cast<std::uint64_t>(before.size() + 1);
        before.push_back({.look = look, .bounds = {x, y, x + 4, y + 4}});
        after.push_back({.look = look, .bounds = {x + 1, y + 2, x + 5, y + 6}});
        moved.insert(moved.end(), {before.back().bounds, after.back().bounds});
      }
      before.push_back({.look = 999, .bounds = {200, height - 70, 900, height - 60}});
      after.push_back({.look = 999, .bounds = {200, height - 66, 900, height - 56}});
      moved.insert(moved.end(), {before.back().bounds, after.back().bounds});
      Damage damage;
      damage.Update(before, screen, true, rows);
      const std::vector<PixelBox> boxes = damage.Update(after, screen, false, rows);
      ExpectSoundBoxes(boxes, moved, what, screen, rows);
      EXPECT_LT(Area(boxes), screen.Area() / 2) << what;
    }
  }
}

TEST(Damage, ANewPictureIsDrawnWholeAndAFrameAlikeNotAtAll) {
  Damage damage;
  const std::vector<Piece> pieces{{.look = 1, .bounds = kScreen}, {.look = 2, .bounds = {5, 5, 50, 50}}};
  EXPECT_EQ(damage.Update(pieces, kScreen, true), std::vector{kScreen});
  EXPECT_TRUE(damage.Update(pieces, kScreen, false).empty());
  const std::vector<Piece> recoloured{{.look = 1, .bounds = kScreen}, {.look = 3, .bounds = {5, 5, 50, 50}}};
  EXPECT_EQ(damage.Update(recoloured, kScreen, false), std::vector{Tile(0, 0)});
}

/// Pieces before and now, and the boxes that must be drawn again, by what they are.
struct CoverCase {
  std::string what;
  std::vector<Piece> before;
  std::vector<Piece> now;
  std::vector<PixelBox> drawn;
};

// A piece that an unblended one after it covers wholly changes no pixel, however it changes beneath.
TEST(Damage, WhatChangesWhollyUnderAPieceThatCoversItIsNotDrawn) {
  constexpr PixelBox kCover{100, 100, 400, 400};
  const Piece back{.look = 1, .bounds = kScreen, .covers = kScreen};
  const Piece cover{.look = 2, .bounds = {99, 99, 401, 401}, .covers = kCover};
  const Piece moved{.look = 4, .bounds = {200, 200, 230, 230}};
  const Piece beneath{.look = 3, .bounds = {150, 150, 180, 180}};
  const std::vector<CoverCase> cases{
      {"a move beneath", {back, beneath, cover}, {back, moved, cover}, {}},
      {"a piece that comes beneath", {back, cover}, {back, moved, cover}, {}},
      {"among others alike", {back, beneath, back, cover, back}, {back, moved, back, cover, back}, {}},
      {"a move out from beneath, drawn only where it is out",
       {back, beneath, cover},
       {back, {.look = 4, .bounds = {380, 200, 420, 230}}, cover},
       {Tile(6, 3)}},
      {"a move over it", {back, cover, beneath}, {back, cover, moved}, {Tile(2, 2), Tile(3, 3)}},
      {"the cover itself moves",
       {back, beneath, cover},
       {back, beneath, {.look = 5, .bounds = {99, 99, 401, 401}, .covers = kCover}},
       {{64, 64, 448, 448}}},
      {"the cover goes under it", {back, beneath, cover}, {back, cover, beneath}, {Tile(2, 2)}},
      {"a blended piece over it does not cover",
       {back, beneath, {.look = 2, .bounds = kCover}},
       {back, moved, {.look = 2, .bounds = kCover}},
       {Tile(2, 2), Tile(3, 3)}},
  };
  for (const auto& [what, before, now, drawn] : cases) {
    Damage damage;
    damage.Update(before, kScreen, true);
    std::vector<PixelBox> boxes = damage.Update(now, kScreen, false);
    long area = 0;
    for (const PixelBox& box : drawn) area += box.Area();
    EXPECT_EQ(Area(boxes), area) << what;
    for (const PixelBox& box : drawn) {
      EXPECT_TRUE(std::ranges::any_of(boxes, [&](const PixelBox& b) { return b.Intersection(box) == box; }))
          << what;
    }
  }
}

// A wall that runs behind two still columns in front of it, as a shelf does: the tiles wholly behind either
// column keep their pixels, those that a column only cuts are drawn again.
TEST(Damage, WhatChangesBehindStillPiecesThatCoverPartOfItIsDrawnOnlyWhereItShows) {
  const Piece wall{.look = 1, .bounds = kScreen, .covers = kScreen};
  const Piece ran{.look = 2, .bounds = kScreen, .covers = kScreen};
  const Piece left{.look = 3, .bounds = {-1, -1, 181, 721}, .covers = {0, 0, 180, 720}};
  const Piece right{.look = 4, .bounds = {1099, -1, 1281, 721}, .covers = {1100, 0, 1280, 720}};
  const Piece toy{.look = 5, .bounds = {150, 300, 260, 420}};
  const Piece toyOn{.look = 5, .bounds = {1050, 300, 1160, 420}};
  const Piece leftMoved{.look = 6, .bounds = left.bounds, .covers = left.covers};
  const std::vector<CoverCase> cases{
      {"behind one column", {wall, left}, {ran, left}, {{128, 0, 1280, 720}}},
      {"behind two", {wall, left, right}, {ran, left, right}, {{128, 0, 1152, 720}}},
      {"with a toy that goes behind one",
       {wall, toy, left, right},
       {ran, toyOn, left, right},
       {{128, 0, 1152, 720}}},
      {"behind a column that changes too", {wall, left, right}, {ran, leftMoved, right}, {{0, 0, 1152, 720}}},
      {"with a toy that comes in front of a column",
       {wall, left, right},
       {ran, left, right, toyOn},
       {{128, 0, 1152, 720}, {1152, 256, 1216, 448}}},
  };
  for (const auto& [what, before, now, drawn] : cases) {
    Damage damage;
    damage.Update(before, kScreen, true);
    const std::vector<PixelBox> boxes = damage.Update(now, kScreen, false);
    ExpectSoundBoxes(boxes, drawn, what);
    EXPECT_EQ(Area(boxes), Area(drawn)) << what;
  }
}

}  // namespace
