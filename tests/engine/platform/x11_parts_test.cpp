#include "engine/platform/x11_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

long Area(const std::vector<PixelBox>& boxes) {
  long area = 0;
  for (const PixelBox& box : boxes) area += box.Area();
  return area;
}

}  // namespace

TEST(X11Parts, ChangedBoxesAreCopiedTogetherWhereARoundWithTheDisplayCostsMoreThanThePixelsAdded) {
  constexpr long kCost = X11Parts::kCopyPixels;
  constexpr long kPut = X11Parts::kPutPixels;
  struct Case {
    std::string what;
    std::vector<PixelBox> changed;
    std::vector<PixelBox> copies;
    long cost = kCost;
  };
  const std::vector<Case> cases{
      {"one box", {{0, 0, 64, 64}}, {{0, 0, 64, 64}}},
      {"side by side", {{0, 0, 64, 64}, {64, 0, 128, 64}}, {{0, 0, 128, 64}}},
      {"a few tiles apart", {{0, 0, 64, 64}, {320, 0, 384, 64}}, {{0, 0, 384, 64}}},
      // The box around them adds just under, then just over, a copy's cost.
      {"apart by a copy's cost less a row",
       {{0, 0, 100, 1}, {100 + kCost - 1, 0, 200 + kCost - 1, 1}},
       {{0, 0, 200 + kCost - 1, 1}}},
      {"apart by a copy's cost",
       {{0, 0, 100, 1}, {100 + kCost, 0, 200 + kCost, 1}},
       {{0, 0, 100, 1}, {100 + kCost, 0, 200 + kCost, 1}}},
      {"at opposite corners of a large screen",
       {{0, 0, 64, 64}, {2496, 1376, 2560, 1440}},
       {{0, 0, 64, 64}, {2496, 1376, 2560, 1440}}},
      // The two nearest are joined first, then the box around them with the third.
      {"three along a diagonal",
       {{0, 0, 64, 64}, {128, 128, 192, 192}, {64, 64, 128, 128}},
       {{0, 0, 192, 192}}},
      // Each pair is near, the two pairs far apart.
      {"two pairs apart",
       {{0, 0, 64, 64}, {2496, 0, 2560, 64}, {0, 128, 64, 192}, {2496, 128, 2560, 192}},
       {{0, 0, 64, 192}, {2496, 0, 2560, 192}}},
      // Memory put on the screen by the display costs far less a box than a round with it.
      {"side by side, put", {{0, 0, 64, 64}, {64, 0, 128, 64}}, {{0, 0, 128, 64}}, kPut},
      {"a few tiles apart, put",
       {{0, 0, 64, 64}, {320, 0, 384, 64}},
       {{0, 0, 64, 64}, {320, 0, 384, 64}},
       kPut},
      {"apart by a put's cost less a row",
       {{0, 0, 100, 1}, {100 + kPut - 1, 0, 200 + kPut - 1, 1}},
       {{0, 0, 200 + kPut - 1, 1}},
       kPut},
      {"apart by a put's cost",
       {{0, 0, 100, 1}, {100 + kPut, 0, 200 + kPut, 1}},
       {{0, 0, 100, 1}, {100 + kPut, 0, 200 + kPut, 1}},
       kPut},
  };
  for (const Case& test : cases) {
    const std::vector<PixelBox> copies = X11Parts::Copies(test.changed, test.cost);
    EXPECT_EQ(copies.size(), test.copies.size()) << test.what;
    for (const PixelBox& box : test.copies)
      EXPECT_NE(std::ranges::find(copies, box), copies.end()) << test.what;
  }
}

TEST(X11Parts, ChangesAllOverTheScreenAreCopiedInFewBoxesThatHoldThemAll) {
  // Tiles scattered over a 1280x720 screen, as a scene of many small moving things changes them.
  std::vector<PixelBox> changed;
  for (int column = 0; column < 20; column += 3) {
    for (int row = 0; row < 12; row += 4) {
      const int left = column * 64;
      const int bottom = row * 64 + column % 2 * 64;
      changed.push_back({left, bottom, left + 64, bottom + 64});
    }
  }
  const std::vector<PixelBox> copies = X11Parts::Copies(changed);
  EXPECT_LE(copies.size(), 2U);
  // No copy costs more than the copies that it stands for.
  EXPECT_LE(Area(copies) + static_cast<long>(copies.size()) * X11Parts::kCopyPixels,
            Area(changed) + static_cast<long>(changed.size()) * X11Parts::kCopyPixels);
  const PixelBox screen{0, 0, 1280, 720};
  for (const PixelBox& box : copies) EXPECT_EQ(box.Intersection(screen), box);
  for (const PixelBox& box : changed) {
    EXPECT_TRUE(
        std::ranges::any_of(copies, [&box](const PixelBox& copy) { return copy.Intersection(box) == box; }));
  }
}
