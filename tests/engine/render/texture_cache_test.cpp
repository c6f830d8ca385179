#include "engine/render/texture_cache.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/page_store.h"
#include "tests/engine/render/picture_test.h"

namespace {

/// A blank square that counts how often it is rasterised.
class Counted : public Artwork {
 public:
  Rect Box() const override { return {0, 0, 200, 200}; }
  float UsualScale() const override { return usualScale; }
  Raster Rasterise(float scale) const override {
    ++rasters;
    rasters.notify_all();
    return Raster::Paint(Box(), scale, [](cairo_t*) {});
  }

  float usualScale = 1;
  mutable std::atomic<int> rasters = 0;
};

class Textures : public PictureTest {
 protected:
  static constexpr int kKeptFrames = 5;

  Textures() { Offscreen::Draw(); }

  const Atlas::Region& ShowInNewFrame(const ArtworkPtr& shown, float scale) {
    cache.BeginFrame(1);
    cache.Request(shown, scale);
    return *cache.Get(shown, scale, TextureCache::Patience::UntilSharp).region;
  }

  /// A frame that shows it, and what is made once it is drawn; none if it has no texture.
  const Atlas::Region* ShowAndDraw(const ArtworkPtr& shown, float scale, TextureCache::Patience patience) {
    cache.BeginFrame(1);
    cache.Request(shown, scale);
    const Atlas::Region* region = cache.Get(shown, scale, patience).region;
    cache.AfterDraw();
    return region;
  }

  TextureCache cache{kKeptFrames};
  std::shared_ptr<Counted> art = std::make_shared<Counted>();
};

TEST_F(Textures, WhatIsMadeAheadIsSmallAndOneSharpRasterServesWobblingAndShrinkingUntilItIsUnused) {
  cache.BeginFrame(1);
  cache.Prefetch(art);
  while (!cache.HasTexture(art)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(art->rasters, 1);
  // Shown larger before it was uploaded, it shows as it was made until its sharper raster is done.
  cache.Request(art, 1.1f);
  const Atlas::Region* shown = cache.Get(art, 1.1f, TextureCache::Patience::None).region;
  ASSERT_NE(shown, nullptr);
  const float ahead = shown->uv.width;

  const float full = ShowInNewFrame(art, 1.1f).uv.width;
  EXPECT_FLOAT_EQ(full, 2 * ahead);
  EXPECT_FLOAT_EQ(ShowInNewFrame(art, 0.2f).uv.width, full / 4);
  EXPECT_EQ(art->rasters, 2);

  for (int i = 0; i <= kKeptFrames; ++i) cache.BeginFrame(1);
  EXPECT_FALSE(cache.HasTexture(art));
  ShowInNewFrame(art, 1);
  EXPECT_EQ(art->rasters, 3);
}

TEST_F(Textures, TakesARasterBegunEarlyAtTheScaleItWantsAndMakesItsOwnAtAnother) {
  const auto other = std::make_shared<Counted>();
  EarlyRasters::Begin({{art, 1.0f}, {other, 0.5f}});
  art->rasters.wait(0);
  other->rasters.wait(0);
  EXPECT_GT(ShowInNewFrame(art, 1).uv.width, 0);
  EXPECT_EQ(art->rasters, 1);

  ShowInNewFrame(other, 1);
  EXPECT_EQ(other->rasters, 2);
  EarlyRasters::Forget();
  EXPECT_EQ(EarlyRasters::Take(other, 0.5f), nullptr);
}

TEST_F(Textures, RunsRastersBegunEarlyOnThreadsStartedAhead) {
  EarlyRasters::StartThreads();
  // Those started before end without a job.
  EarlyRasters::StartThreads();
  EarlyRasters::Begin({{art, 1.0f}});
  art->rasters.wait(0);
  EXPECT_GT(ShowInNewFrame(art, 1).uv.width, 0);
  EXPECT_EQ(art->rasters, 1);
  // Threads that wait for rasters which never come end with the program.
  EarlyRasters::StartThreads();
}

/// Its rasters wait until they are let through.
class Held : public Counted {
 public:
  Raster Rasterise(float scale) const override {
    gate.wait(false);
    return Counted::Rasterise(scale);
  }
  void LetThrough() {
    gate = true;
    gate.notify_all();
  }

  mutable std::atomic<bool> gate = false;
};

TEST_F(Textures, OnlyAPatientFrameWaitsAndAnImpatientOneLeavesOutOrShowsWhatItHas) {
  using enum TextureCache::Patience;
  const auto held = std::make_shared<Held>();
  cache.BeginFrame(1);
  cache.Request(held, 1);
  EXPECT_EQ(cache.Get(held, 1, None).region, nullptr);
  EXPECT_FALSE(cache.HasTexture(held));
  EXPECT_EQ(cache.Waits(), 0);

  held->LetThrough();
  while (!cache.HasTexture(held)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  cache.BeginFrame(1);
  cache.Request(held, 1);
  ASSERT_NE(cache.Get(held, 1, None).region, nullptr);
  const float small = cache.Get(held, 1, None).region->uv.width;

  // Shown larger, it stays blurred until the sharper raster is done, unless the frame waits for sharpness.
  held->gate = false;
  cache.BeginFrame(1);
  cache.Request(held, 3);
  EXPECT_EQ(cache.Get(held, 3, None).region->uv.width, small);
  EXPECT_EQ(cache.Get(held, 3, UntilShown).region->uv.width, small);
  EXPECT_EQ(cache.Waits(), 0);
  std::jthread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    held->LetThrough();
  });
  EXPECT_GT(cache.Get(held, 3, UntilSharp).region->uv.width, 2 * small);
  EXPECT_EQ(cache.Waits(), 1);
}

TEST_F(Textures, AFrameThatWaitsForARasterTakesInTheOthersThatAreDoneMeanwhile) {
  const auto held = std::make_shared<Held>();
  const std::array others = {std::make_shared<Counted>(), std::make_shared<Counted>()};
  cache.BeginFrame(1);
  // Asked for before the held one, so that a single raster worker makes them first.
  for (const auto& other : others) cache.Request(other, 1);
  cache.Request(held, 1);
  for (const auto& other : others) other->rasters.wait(0);
  std::jthread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    held->LetThrough();
  });
  // They went onto the shelf while it waited, and so before it.
  const Atlas::Region waited = *cache.Get(held, 1, TextureCache::Patience::UntilShown).region;
  for (const auto& other : others) {
    const Atlas::Region& region = *cache.Get(other, 1, TextureCache::Patience::None).region;
    EXPECT_EQ(region.texture, waited.texture);
    EXPECT_LT(region.uv.x, waited.uv.x);
  }
}

TEST_F(Textures, ArtThatIsUsuallyShrunkGetsASmallRasterUntilItIsShownLarge) {
  art->usualScale = 0.5f;
  const float small = ShowInNewFrame(art, 0.5f).uv.width;
  EXPECT_GT(ShowInNewFrame(art, 1).uv.width, 1.9f * small);
  EXPECT_EQ(art->rasters, 2);
}

TEST_F(Textures, WhatShowsSteadilySmallerIsRasterisedForItsScaleUntilItShowsLarger) {
  // Widths in texels; the usual raster is 200 texels square.
  const auto show = [&](float scale) {
    const Atlas::Region& shown = ShowInNewFrame(art, scale);
    return shown.uv.width * shown.texels.x;
  };
  const float usual = show(1);
  // A wobble about 0.7 of its usual size, for a while, drawn from the usual raster: then from one made for
  // what it shows at, with a little room, on a step of an eighth of an octave (2^-3/8 of 200 is 154.2).
  int frames = 0;
  float smaller = usual;
  for (; smaller == usual && frames < 10 * kKeptFrames; ++frames) smaller = show(frames % 2 ? 0.7f : 0.69f);
  EXPECT_GE(frames, kKeptFrames);
  EXPECT_LE(frames, 2 * kKeptFrames + 1);
  EXPECT_EQ(art->rasters, 2);
  EXPECT_NEAR(smaller, 154, 1);
  for (int frame = 0; frame < 3 * kKeptFrames; ++frame) EXPECT_FLOAT_EQ(show(0.7f), smaller);
  EXPECT_EQ(art->rasters, 2);
  // Shown larger, it has its usual raster again, and keeps it.
  EXPECT_FLOAT_EQ(show(0.8f), usual);
  for (int frame = 0; frame < 9 * kKeptFrames; ++frame) EXPECT_FLOAT_EQ(show(0.7f), usual);
  EXPECT_EQ(art->rasters, 3);
}

TEST_F(Textures, WhatAZoomMakesSmallerIsRasterisedForItsScaleOnlyOnceTheZoomStops) {
  const float usual = ShowInNewFrame(art, 1).uv.width;
  float scale = 0.9f;
  for (int frame = 0; frame < 6 * kKeptFrames; ++frame, scale *= 0.98f) {
    EXPECT_FLOAT_EQ(ShowInNewFrame(art, scale).uv.width, scale > 0.5f ? usual : usual / 2);
  }
  EXPECT_EQ(art->rasters, 1);
  for (int frame = 0; frame < 3 * kKeptFrames; ++frame) ShowInNewFrame(art, 0.7f);
  EXPECT_EQ(art->rasters, 2);
}

TEST_F(Textures, WhatShowsAtAboutAMipmapsScaleIsDrawnFromThatMipmap) {
  const float usual = ShowInNewFrame(art, 1).uv.width;
  for (int frame = 0; frame < 9 * kKeptFrames; ++frame)
    EXPECT_FLOAT_EQ(ShowInNewFrame(art, 0.45f).uv.width, usual / 2);
  EXPECT_EQ(art->rasters, 1);
}

TEST_F(Textures, WhatShowsSmallerOnlyForAWhileKeepsItsRaster) {
  const float usual = ShowInNewFrame(art, 1).uv.width;
  // Shown smaller in all but one frame of every few, then not at all for two frames, and smaller again for
  // fewer frames than a texture is kept.
  for (int frame = 0; frame < 12 * kKeptFrames; ++frame) {
    EXPECT_FLOAT_EQ(ShowInNewFrame(art, frame % (kKeptFrames - 1) ? 0.7f : 1).uv.width, usual);
  }
  for (int frame = 0; frame < 2; ++frame) cache.BeginFrame(1);
  for (int frame = 0; frame < kKeptFrames - 1; ++frame)
    EXPECT_FLOAT_EQ(ShowInNewFrame(art, 0.7f).uv.width, usual);
  EXPECT_EQ(art->rasters, 1);
}

TEST_F(Textures, WhatHasNotShownForAWhileGoesBackToTheSizeMadeAhead) {
  // As a window's frame: what shows is asked for first, what may show later after drawing.
  const auto showAndKeepAhead = [&](std::optional<float> shownAt) {
    cache.BeginFrame(1);
    float width = 0;
    if (shownAt) {
      cache.Request(art, *shownAt);
      width = cache.Get(art, *shownAt, TextureCache::Patience::UntilSharp).region->uv.width;
    }
    cache.Prefetch(art);
    return width;
  };
  const float sharp = showAndKeepAhead(1);
  for (int i = 0; i <= kKeptFrames; ++i) showAndKeepAhead({});
  EXPECT_EQ(art->rasters, 1);
  // Shown again, it is blurred until its sharp raster is made once more.
  cache.BeginFrame(1);
  cache.Request(art, 1);
  EXPECT_FLOAT_EQ(cache.Get(art, 1, TextureCache::Patience::None).region->uv.width, sharp / 2);
}

TEST_F(Textures, WhatIsMadeAheadInTurnIsKeptWhileAskedForAndWhatComesWhereOneThatWentLayIsMadeToo) {
  // Artworks made in one place in memory, one after another.
  alignas(Counted) std::array<std::byte, sizeof(Counted)> place;
  const auto madeThere = [&] {
    return std::shared_ptr<Counted>(new (place.data()) Counted, [](Counted* made) { made->~Counted(); });
  };
  std::shared_ptr<Counted> other = madeThere();
  std::vector<ArtworkPtr> ahead = {art, other};
  const auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      cache.BeginFrame(1);
      cache.Prefetch(ahead);
    }
  };
  const auto madeSoon = [&](const ArtworkPtr& made) {
    for (int i = 0; i < 2000 && !cache.HasTexture(made); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      frames(1);
    }
    return cache.HasTexture(made);
  };
  frames(1);
  ASSERT_TRUE(madeSoon(art));
  ASSERT_TRUE(madeSoon(other));
  frames(2 * kKeptFrames);
  EXPECT_TRUE(cache.HasTexture(art));
  EXPECT_TRUE(cache.HasTexture(other));
  EXPECT_EQ(art->rasters, 1);
  EXPECT_EQ(other->rasters, 1);

  // Let go of, it goes, and another takes its place in memory and in turn.
  ahead = {art};
  other.reset();
  frames(1);
  EXPECT_EQ(cache.Count(), 1);
  const auto next = madeThere();
  ahead = {art, next};
  EXPECT_TRUE(madeSoon(next));
  EXPECT_EQ(next->rasters, 1);
  // What is no longer asked for goes once it has been kept so long.
  ahead = {next};
  frames(kKeptFrames + 1);
  EXPECT_FALSE(cache.HasTexture(art));
  EXPECT_TRUE(cache.HasTexture(next));
  EXPECT_EQ(art->rasters, 1);
  ahead.clear();
  frames(kKeptFrames + 1);
  EXPECT_EQ(cache.Count(), 0);
}

bool Exists(unsigned page) { return PageStore::Shared().Exists(page); }

TEST(Atlas, ARasterThatLeavesMakesRoomOnItsShelfForAnotherOfItsHeight) {
  Offscreen::Draw();
  Atlas atlas;
  const auto raster = [](float width) { return Raster::Paint({0, 0, width, 40}, 1, [](cairo_t*) {}); };
  std::optional<Atlas::Region> first = atlas.Add(raster(100));
  const Atlas::Region second = atlas.Add(raster(100));
  const float firstLeft = first->uv.x;
  first.reset();
  const Atlas::Region narrower = atlas.Add(raster(60));
  EXPECT_EQ(narrower.texture, second.texture);
  EXPECT_FLOAT_EQ(narrower.uv.x, firstLeft);
  EXPECT_FLOAT_EQ(narrower.uv.y, second.uv.y);
}

TEST(Atlas, AHeldPageThatNoRasterIsLeftOnTakesWhatFindsNoRoomElsewhereAndGoesOnceLetGo) {
  Offscreen::Draw();
  Atlas atlas;
  const auto raster = [](int side) { return Raster(side, side); };
  // Sixteen to a page.
  std::vector<std::optional<Atlas::Region>> full;
  for (int i = 0; i < 16; ++i) full.emplace_back(atlas.Add(raster(250)));
  std::optional<Atlas::Region> alone = atlas.Add(raster(250));
  const unsigned first = full[0]->texture;
  const unsigned second = alone->texture;
  ASSERT_EQ(full[15]->texture, first);
  ASSERT_NE(second, first);
  std::shared_ptr<const void> held = atlas.HoldPage(*alone);
  alone.reset();
  ASSERT_TRUE(Exists(second));

  full[0].reset();
  full[0] = atlas.Add(raster(250));
  EXPECT_EQ(full[0]->texture, first) << "a page with room comes first";
  alone = atlas.Add(raster(250));
  EXPECT_EQ(alone->texture, second) << "then the held page, rather than a new one";
  held.reset();
  EXPECT_TRUE(Exists(second)) << "what is on it keeps it";
  held = atlas.HoldPage(*alone);
  alone.reset();
  held.reset();
  EXPECT_FALSE(Exists(second)) << "let go of with nothing on it, it goes";
  EXPECT_EQ(atlas.HoldPage(atlas.Add(raster(600))), nullptr) << "a texture of its own takes no other raster";
}

/// A raster whose every texel differs from its neighbours, so that any texel out of place shows.
Raster OfDistinctTexels(int width, int height) {
  Raster raster(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) raster.Row(y)[x] = 0xff000000 | (x * 0x10203 + y * 0x30201);
  }
  raster.RepeatEdges();
  return raster;
}

/// The texels of a region's raster, as its texture holds them.
std::vector<std::uint32_t> Texels(const Atlas::Region& region, int width, int height) {
  const float texelsPerUv = width / region.uv.width;
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(width) * height);
  PageStore::Shared().Read(region.texture, static_cast<int>(std::lround(region.uv.x * texelsPerUv)),
                           static_cast<int>(std::lround(region.uv.y * texelsPerUv)), width, height,
                           texels.data());
  return texels;
}

TEST(Atlas, APageThatIsMostlyEmptyIsEmptiedIntoAnotherWithRoomAndGoes) {
  Offscreen::Draw();
  Atlas atlas;
  constexpr int kSide = 250;
  const auto raster = [](std::uint32_t seed) {
    Raster raster(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x)
        raster.Row(y)[x] = 0xff000000 | (seed * 0x10101 + x * 0x203 + y * 0x30507);
    }
    raster.RepeatEdges();
    return raster;
  };
  // Sixteen to a page.
  std::vector<std::optional<Atlas::Region>> regions;
  for (std::uint32_t i = 0; i < 17; ++i) regions.emplace_back(atlas.Add(raster(i)));
  const unsigned first = regions[0]->texture;
  const unsigned second = regions[16]->texture;
  ASSERT_EQ(regions[15]->texture, first);
  ASSERT_NE(second, first);
  EXPECT_FALSE(atlas.CloseSparsestPage()) << "the full page has no room for what is on the other";

  for (int i = 1; i < 16; ++i) regions[i].reset();
  const std::vector<std::uint32_t> texels = Texels(*regions[0], kSide, kSide);
  ASSERT_TRUE(atlas.CloseSparsestPage());
  EXPECT_TRUE(atlas.IsClosing(*regions[0]));
  EXPECT_FALSE(atlas.IsClosing(*regions[16]));
  const std::optional<Atlas::Region> moved = atlas.Move(*regions[0]);
  atlas.EndClosing();
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->texture, second);
  EXPECT_NE(moved->serial, regions[0]->serial);
  EXPECT_EQ(Texels(*moved, kSide, kSide), texels);
  regions[0] = moved;
  EXPECT_FALSE(Exists(first));
  EXPECT_FALSE(atlas.CloseSparsestPage()) << "one page is left";
}

TEST(Atlas, APageWhoseRastersFindNoRoomIsNotChosenAgainUntilWhatThePagesHoldChanges) {
  Offscreen::Draw();
  Atlas atlas;
  // Shelves of one height, two rasters to each, cover a page, with room at their ends too narrow for more.
  std::vector<std::optional<Atlas::Region>> wide;
  for (int i = 0; i < 16; ++i) wide.emplace_back(atlas.Add(Raster(480, 100)));
  std::optional<Atlas::Region> alone = atlas.Add(Raster(100, 100));
  const unsigned page = alone->texture;
  ASSERT_NE(page, wide[0]->texture);
  const auto empty = [&] {
    if (!atlas.CloseSparsestPage()) return false;
    EXPECT_TRUE(atlas.IsClosing(*alone));
    if (auto moved = atlas.Move(*alone)) alone = *std::move(moved);
    atlas.EndClosing();
    return true;
  };
  ASSERT_TRUE(empty());
  EXPECT_EQ(alone->texture, page) << "it finds no room";
  EXPECT_FALSE(atlas.CloseSparsestPage()) << "nothing has changed since";
  wide[5].reset();
  ASSERT_TRUE(empty()) << "a raster has left the full page";
  EXPECT_EQ(alone->texture, wide[0]->texture);
  EXPECT_FALSE(Exists(page));
}

TEST(Atlas, APageWhoseRastersFindNoRoomIsPassedOverForTheNextLeastFullWhoseRastersDo) {
  Offscreen::Draw();
  Atlas atlas;
  // Low shelves, three rasters to each, cover a page; a taller raster finds no room there.
  std::vector<std::optional<Atlas::Region>> low;
  for (int i = 0; i < 24; ++i) low.emplace_back(atlas.Add(Raster(300, 100)));
  std::optional<Atlas::Region> taller = atlas.Add(Raster(200, 200));
  const unsigned page = low[0]->texture;
  ASSERT_EQ(low[23]->texture, page);
  ASSERT_NE(taller->texture, page);
  // One is left on each shelf: the page is sparse, but fuller than the taller one's.
  for (int i = 0; i < 24; ++i) {
    if (i % 3) low[i].reset();
  }

  ASSERT_TRUE(atlas.CloseSparsestPage());
  EXPECT_TRUE(atlas.IsClosing(*taller));
  EXPECT_FALSE(atlas.Move(*taller)) << "no shelf of the low page is tall enough, nor is a gap";
  atlas.EndClosing();
  ASSERT_TRUE(atlas.CloseSparsestPage()) << "the next least full";
  for (auto& region : low) {
    if (!region) continue;
    EXPECT_TRUE(atlas.IsClosing(*region));
    std::optional<Atlas::Region> moved = atlas.Move(*region);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->texture, taller->texture);
    region = std::move(moved);
  }
  atlas.EndClosing();
  EXPECT_FALSE(Exists(page));
  EXPECT_FALSE(atlas.CloseSparsestPage()) << "one page is left";
}

TEST(Atlas, ARasterTooLargeToShareAPageGoesOnTheTextureMadeForItAheadWhereThatIsItsSize) {
  Offscreen::Draw();
  Atlas atlas;
  const Raster raster(600, 400);
  ASSERT_TRUE(Atlas::IsOwn(raster.FramedWidth(), raster.FramedHeight()));
  Atlas::Own made = atlas.MakeOwn(raster.FramedWidth(), raster.FramedHeight());
  const unsigned texture = made.Texture();
  EXPECT_EQ(atlas.Add(raster, {}, std::move(made)).texture, texture);
  Atlas::Own other = atlas.MakeOwn(raster.FramedWidth() + 1, raster.FramedHeight());
  const Atlas::Region region = atlas.Add(raster, {}, other);
  EXPECT_NE(region.texture, other.Texture());
  EXPECT_FLOAT_EQ(region.texels.x, raster.FramedWidth());
}

TEST(Atlas, ARasterWithNoShelfOfItsHeightGoesOnATallerOneRatherThanANewPage) {
  Offscreen::Draw();
  Atlas atlas;
  const auto raster = OfDistinctTexels;
  // Shelves of one height, two rasters to each and room at its end, cover the page.
  std::vector<Atlas::Region> wide;
  for (int i = 0; i < 16; ++i) wide.push_back(atlas.Add(raster(480, 100)));
  ASSERT_EQ(wide.back().texture, wide.front().texture);
  ASSERT_NE(atlas.Add(raster(480, 100)).texture, wide.front().texture) << "the page has no room for more";

  const Atlas::Region small = atlas.Add(raster(40, 40));
  EXPECT_EQ(small.texture, wide.front().texture);
  Atlas alone;
  EXPECT_EQ(Texels(small, 40, 40), Texels(alone.Add(raster(40, 40)), 40, 40));
}

TEST(Atlas, LowRastersOnATallerShelfAreStackedInAColumnOfItThatGivesItsRoomBackWithTheirLast) {
  Offscreen::Draw();
  Atlas atlas;
  const auto raster = OfDistinctTexels;
  // A full low shelf and two tall ones cover the page: the first tall one with room at its end for one more.
  std::vector<Atlas::Region> full;
  for (int i = 0; i < 10; ++i) full.push_back(atlas.Add(raster(100, 100)));
  std::optional<Atlas::Region> left = atlas.Add(raster(500, 500));
  full.push_back(atlas.Add(raster(500, 500)));
  for (int i = 0; i < 3; ++i) full.push_back(atlas.Add(raster(338, 300)));
  const unsigned page = full[0].texture;
  ASSERT_TRUE(std::ranges::all_of(full, [&](const auto& region) { return region.texture == page; }));
  left.reset();

  // Low ones, of two heights, go there: each beside and beneath the others, not each in a column of the
  // shelf's height.
  std::vector<Atlas::Region> low;
  for (int i = 0; i < 60; ++i) {
    low.push_back(atlas.Add(raster(40, i % 2 ? 40 : 20)));
    ASSERT_EQ(low.back().texture, page) << i;
  }
  Atlas alone;
  EXPECT_EQ(Texels(low[1], 40, 40), Texels(alone.Add(raster(40, 40)), 40, 40));
  EXPECT_EQ(Texels(low[2], 40, 20), Texels(alone.Add(raster(40, 20)), 40, 20));

  low.clear();
  EXPECT_EQ(atlas.Add(raster(500, 500)).texture, page) << "what the low ones took is the shelf's again";
}

TEST(Atlas, ATallRasterThatFindsNoRoomHasATextureOfItsSizeUntilTheTallOnesOnTheirOwnTakeAPage) {
  Offscreen::Draw();
  Atlas atlas;
  const auto raster = [](int side) { return OfDistinctTexels(side, side); };
  // A low shelf and a tall one of two fill a page for tall rasters.
  const Atlas::Region low = atlas.Add(raster(100));
  std::vector<std::optional<Atlas::Region>> tall;
  for (int i = 0; i < 2; ++i) tall.emplace_back(atlas.Add(raster(500)));
  const unsigned page = low.texture;
  ASSERT_EQ(tall[1]->texture, page);

  // Four of their own take nearly a page's texels.
  for (int i = 2; i < 6; ++i) {
    tall.emplace_back(atlas.Add(raster(500)));
    EXPECT_NE(tall[i]->texture, page) << i;
    EXPECT_FLOAT_EQ(tall[i]->texels.x, 502) << i;
    EXPECT_FLOAT_EQ(tall[i]->texels.y, 502) << i;
  }
  EXPECT_EQ(atlas.HoldPage(*tall[2]), nullptr) << "it takes no other raster";
  Atlas alone;
  EXPECT_EQ(Texels(*tall[2], 500, 500), Texels(alone.Add(raster(500)), 500, 500));

  tall.emplace_back(atlas.Add(raster(500)));
  EXPECT_FLOAT_EQ(tall[6]->texels.x, 1024) << "five would take more: a page, for it and those to come";
  EXPECT_EQ(atlas.Add(raster(500)).texture, tall[6]->texture);

  const unsigned own = tall[2]->texture;
  tall[2].reset();
  EXPECT_FALSE(Exists(own));
  tall[0].reset();
  EXPECT_EQ(atlas.Add(raster(500)).texture, page) << "what a raster leaves on a page comes first";
}

TEST_F(Textures, PassingPicturesLeaveTheirRoomInTheAtlas) {
  const unsigned page = ShowInNewFrame(art, 1).texture;
  for (int i = 0; i < 100; ++i) {
    ShowInNewFrame(art, 1);
    ASSERT_EQ(ShowInNewFrame(std::make_shared<Counted>(), 1).texture, page) << i;
  }
}

// The rasteriser holds a texture that is let go of until it next draws: a larger raster that takes the
// place of the only one on its page goes on that page, rather than on a new one beside it.
TEST_F(Textures, ALargerRasterTakesThePageThatItsSmallerOneLeavesEmpty) {
  const unsigned page = ShowInNewFrame(art, 1).texture;
  const Atlas::Region& larger = ShowInNewFrame(art, 1.5f);
  EXPECT_EQ(art->rasters, 2);
  EXPECT_EQ(larger.texture, page);
}

TEST_F(Textures, ALargeRasterMadeForShowingEnlargedGoesOnceShownOnlyAtItsUsualSizeOrSmallerForAWhile) {
  // 600 texels square at its usual size, 900 enlarged; the other, 200 and 300. Widths in texels.
  art->usualScale = 3;
  const auto small = std::make_shared<Counted>();
  const auto show = [&](float scale) {
    cache.BeginFrame(1);
    cache.Request(small, scale);
    cache.Request(art, 3 * scale);
    cache.Get(small, scale, TextureCache::Patience::UntilSharp);
    const Atlas::Region& shown = *cache.Get(art, 3 * scale, TextureCache::Patience::UntilSharp).region;
    return shown.uv.width * shown.texels.x;
  };
  const float usual = show(1);
  const float larger = show(1.6f);
  EXPECT_GT(larger, 1.4f * usual);
  // Enlarged again within the frames that a texture is kept, and shown shrunk between, it keeps the larger.
  for (const float scale : {1.0f, 0.3f, 1.1f, 0.5f}) show(scale);
  show(1.6f);
  for (int i = 0; i < kKeptFrames; ++i) EXPECT_FLOAT_EQ(show(i % 2 ? 1 : 0.5f), i % 2 ? larger : larger / 2);
  EXPECT_EQ(art->rasters, 2);

  // Then it shows what a first showing at that size shows; enlarged once more, it is rasterised once more.
  EXPECT_FLOAT_EQ(show(1), usual);
  EXPECT_EQ(art->rasters, 3);
  EXPECT_FLOAT_EQ(show(1.6f), larger);
  EXPECT_EQ(art->rasters, 4);
  // A small one keeps its larger raster while it shows.
  EXPECT_EQ(small->rasters, 2);
}

TEST_F(Textures, AMipmapIsMadeAfterAFrameIsDrawnAsItsPictureNearsItsScaleSoManyTexelsAFrame) {
  using enum TextureCache::Patience;
  // 800 texels square: each alone reads more than a frame's share.
  const std::array shown = {std::make_shared<Counted>(), std::make_shared<Counted>()};
  for (const auto& picture : shown) picture->usualScale = 4;
  const auto marker = std::make_shared<Counted>();
  const auto show = [&](float scale) {
    cache.BeginFrame(1);
    for (const auto& picture : shown) cache.Request(picture, scale);
    std::vector<std::uint64_t> serials;
    for (const auto& picture : shown) serials.push_back(cache.Get(picture, scale, UntilSharp).region->serial);
    cache.AfterDraw();
    return serials;
  };
  show(4);
  // Nearer than a quarter of a level to half the scale: the first's is made after the frame, the second's
  // after the next.
  show(2.2f);
  // A frame that first shows them at less than half finds the first's made, and makes the second's.
  cache.BeginFrame(1);
  cache.Request(marker, 1);
  const std::uint64_t before = cache.Get(marker, 1, UntilSharp).region->serial;
  const std::vector<std::uint64_t> serials = show(1.9f);
  EXPECT_LT(serials[0], before);
  EXPECT_GT(serials[1], before);
  // Shown steadily further from the next, nothing more is made ahead.
  const std::vector<std::uint64_t> steady = show(1.9f);
  EXPECT_EQ(steady, serials);
}

TEST_F(Textures, ALargeRasterThatReplacesOneShownHasItsTextureMadeAfterAFrameIsDrawnWhileItIsMade) {
  using enum TextureCache::Patience;
  const auto held = std::make_shared<Held>();
  const auto show = [&](float scale, TextureCache::Patience patience) {
    const Atlas::Region* region = ShowAndDraw(held, scale, patience);
    return region ? region->uv.width * region->texels.x : 0;
  };
  // 1,000 texels square at its usual size, and 1,500 enlarged. Not for a first raster.
  held->usualScale = 5;
  EXPECT_EQ(show(5, None), 0);
  EXPECT_EQ(cache.OwnMadeAhead(), 0);
  held->LetThrough();
  EXPECT_FLOAT_EQ(show(5, UntilSharp), 1000);

  held->gate = false;
  EXPECT_FLOAT_EQ(show(8, None), 1000);
  EXPECT_EQ(cache.OwnMadeAhead(), 1);
  EXPECT_FLOAT_EQ(show(8, None), 1000);
  EXPECT_EQ(cache.OwnMadeAhead(), 1);
  held->LetThrough();
  EXPECT_FLOAT_EQ(show(8, UntilSharp), 1500);

  // Nor for one of less than a million texels: 600 square, enlarged to 900.
  const auto smaller = std::make_shared<Held>();
  smaller->usualScale = 3;
  smaller->LetThrough();
  cache.BeginFrame(1);
  cache.Request(smaller, 3);
  cache.Get(smaller, 3, UntilSharp);
  smaller->gate = false;
  cache.BeginFrame(1);
  cache.Request(smaller, 4.8f);
  cache.Get(smaller, 4.8f, None);
  cache.AfterDraw();
  EXPECT_EQ(cache.OwnMadeAhead(), 1);
  smaller->LetThrough();
}

/// A square of texels that differ from one to the next and from one seed to the next, without mipmaps.
class Patterned : public Artwork {
 public:
  explicit Patterned(std::uint32_t seed) : _seed(seed) {}
  Rect Box() const override { return {0, 0, 240, 240}; }
  bool WantsMipmaps() const override { return false; }
  Raster Rasterise(float scale) const override {
    Raster raster(std::lround(240 * scale), std::lround(240 * scale));
    for (int y = 0; y < raster.Height(); ++y) {
      for (int x = 0; x < raster.Width(); ++x)
        raster.Row(y)[x] = 0xff000000 | (_seed * 0x10101 + x * 0x203 + y * 0x30507);
    }
    raster.RepeatEdges();
    return raster;
  }

 private:
  std::uint32_t _seed;
};

/// Texels that differ from one to the next, on odd sides, so that halving meets the frame.
class Speckled : public Artwork {
 public:
  Rect Box() const override { return {0, 0, 75, 41}; }
  Raster Rasterise(float scale) const override {
    Raster raster(std::lround(75 * scale), std::lround(41 * scale));
    for (int y = 0; y < raster.Height(); ++y) {
      for (int x = 0; x < raster.Width(); ++x) raster.Row(y)[x] = (x * 0x9e3779b1u) ^ (y * 0x85ebca77u);
    }
    raster.RepeatEdges();
    return raster;
  }
};

/// The texels inside the frame.
std::vector<std::uint32_t> Inside(const Raster& raster) {
  std::vector<std::uint32_t> texels;
  for (int y = 0; y < raster.Height(); ++y)
    texels.insert(texels.end(), raster.Row(y), raster.Row(y) + raster.Width());
  return texels;
}

TEST(Raster, HalvedABandOfRowsAtATimeIsHalvedWhole) {
  for (const auto [width, height] : {std::pair{75, 41}, {300, 131}, {9, 64}}) {
    Raster raster(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) raster.Row(y)[x] = (x * 0x9e3779b1u) ^ (y * 0x85ebca77u);
    }
    raster.RepeatEdges();
    const Raster banded = Raster::Halved(width, height, [&](int first, int count, std::uint32_t* texels) {
      std::copy_n(raster.FramedTexels() + first * raster.FramedWidth(), count * raster.FramedWidth(), texels);
    });
    const Raster whole = raster.Halved();
    ASSERT_EQ(banded.Height(), whole.Height());
    EXPECT_TRUE(std::equal(banded.FramedTexels(),
                           banded.FramedTexels() + banded.FramedWidth() * banded.FramedHeight(),
                           whole.FramedTexels()))
        << width << "x" << height;
  }
}

TEST_F(Textures, AMipmapMadeWhenFirstShownSmallOrGoneBackToTheSizeAheadIsTheRasterHalvedTexelForTexel) {
  using enum TextureCache::Patience;
  const auto speckled = std::make_shared<Speckled>();
  const Raster raster = speckled->Rasterise(1);
  const Raster half = raster.Halved();
  const Raster quarter = half.Halved();
  const auto show = [&](float scale) {
    cache.BeginFrame(1);
    cache.Request(speckled, scale);
    const Atlas::Region& region = *cache.Get(speckled, scale, UntilSharp).region;
    cache.Prefetch(speckled);
    return region;
  };
  EXPECT_EQ(Texels(show(1), raster.Width(), raster.Height()), Inside(raster));
  EXPECT_EQ(Texels(show(0.25f), quarter.Width(), quarter.Height()), Inside(quarter));
  EXPECT_EQ(Texels(show(0.5f), half.Width(), half.Height()), Inside(half));

  // Not shown, it keeps only what is made ahead at half the scale: the mipmap below the sharp one.
  const auto other = std::make_shared<Speckled>();
  const auto keepAhead = [&] {
    cache.BeginFrame(1);
    cache.Prefetch(other);
  };
  cache.BeginFrame(1);
  cache.Request(other, 1);
  cache.Get(other, 1, UntilSharp);
  for (int i = 0; i <= kKeptFrames; ++i) keepAhead();
  cache.BeginFrame(1);
  cache.Request(other, 1);
  EXPECT_EQ(Texels(*cache.Get(other, 1, None).region, half.Width(), half.Height()), Inside(half));
}

TEST_F(Textures, ANewSceneGathersWhatStaysOnAsFewPagesAsTakeItBeforeItMakesItsOwn) {
  using enum TextureCache::Patience;
  // Sixteen to a page: a scene of forty-eight fills three.
  std::vector<ArtworkPtr> scene;
  for (std::uint32_t i = 0; i < 48; ++i) scene.push_back(std::make_shared<Patterned>(i));
  // One after another, so that they land on the pages in this order.
  cache.BeginFrame(1);
  std::vector<unsigned> pages;
  for (const ArtworkPtr& shown : scene) {
    cache.Request(shown, 1);
    pages.push_back(cache.Get(shown, 1, UntilSharp).region->texture);
  }
  ASSERT_EQ(pages[15], pages[0]);
  ASSERT_EQ(pages[31], pages[16]);
  ASSERT_EQ(pages[47], pages[32]);
  ASSERT_NE(pages[16], pages[0]);
  ASSERT_NE(pages[32], pages[16]);

  // The next scene keeps one picture of each page.
  const std::vector<ArtworkPtr> kept = {scene[0], scene[16], scene[32]};
  std::vector<std::vector<std::uint32_t>> texels;
  for (const ArtworkPtr& stays : kept) texels.push_back(Texels(*cache.Get(stays, 1, None).region, 240, 240));
  cache.BeginFrame(1);
  for (const ArtworkPtr& stays : kept) cache.Keep(stays);
  cache.DropUnwanted();

  const unsigned page = cache.Get(kept[0], 1, None).region->texture;
  EXPECT_EQ(std::ranges::count_if(std::array{pages[0], pages[16], pages[32]}, Exists), 1);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const Atlas::Region& region = *cache.Get(kept[i], 1, None).region;
    EXPECT_EQ(region.texture, page) << i;
    EXPECT_EQ(Texels(region, 240, 240), texels[i]) << i;
  }
}

/// Texels that differ from one to the next, clear in the top left quarter, painted whole at once or a band of
/// rows at a time as far as it is let, counting the bands.
class Banded : public Artwork {
 public:
  Rect Box() const override { return {0, 0, 200, 200}; }
  float UsualScale() const override { return 5; }
  bool PaintsInBands() const override { return true; }
  Raster Rasterise(float scale) const override { return Rows(scale, 0, Raster::SideFor(200 * scale)); }
  Raster RasteriseRows(float scale, int first, int count) const override {
    const int band = begun++;
    for (int let = allowed; let <= band; let = allowed) allowed.wait(let);
    Raster rows = Rows(scale, first, count);
    {
      const std::scoped_lock lock(mutex);
      bands.emplace_back(first, count);
    }
    ++painted;
    painted.notify_all();
    return rows;
  }
  void Allow(int count) {
    allowed = count;
    allowed.notify_all();
  }
  /// Waits a while for so many to be painted: up to ten seconds, which a sanitized build on a busy machine
  /// may take.
  bool Painted(int count) const {
    for (int i = 0; i < 10'000 && painted < count; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return painted == count;
  }

  mutable std::atomic<int> begun = 0;
  mutable std::atomic<int> allowed = 0;
  mutable std::atomic<int> painted = 0;
  mutable std::mutex mutex;
  /// The first row and the count of each band painted.
  mutable std::vector<std::pair<int, int>> bands;

 private:
  static Raster Rows(float scale, int first, int count) {
    const int side = Raster::SideFor(200 * scale);
    Raster rows(side, count);
    for (int y = 0; y < count; ++y) {
      for (int x = 0; x < side; ++x) {
        const int row = first + y;
        rows.Row(y)[x] =
            x < side / 2 && row < side / 2 ? 0 : 0x80000000 | ((x * 0x203 + row * 0x30507) & 0x7f7f7f);
      }
    }
    rows.RepeatEdges();
    return rows;
  }
};

/// Every texel of the region's texture.
std::vector<std::uint32_t> WholeTexture(const Atlas::Region& region) {
  const int width = static_cast<int>(region.texels.x);
  const int height = static_cast<int>(region.texels.y);
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(width) * height);
  PageStore::Shared().Read(region.texture, 0, 0, width, height, texels.data());
  return texels;
}

/// Every texel of a raster, the frame too, as `WholeTexture` reads them back.
std::vector<std::uint32_t> Framed(const Raster& raster) {
  Raster framed(raster.FramedWidth(), raster.FramedHeight());
  for (int y = 0; y < framed.Height(); ++y) {
    std::copy_n(raster.FramedTexels() + y * raster.FramedWidth(), framed.Width(), framed.Row(y));
  }
  return Inside(framed);
}

TEST_F(Textures, ALargeRasterThatReplacesOneShownIsPaintedInBandsIntoItsTextureWhileTheOneBeforeShows) {
  using enum TextureCache::Patience;
  const auto banded = std::make_shared<Banded>();
  const auto show = [&](float scale, TextureCache::Patience patience) {
    return *ShowAndDraw(banded, scale, patience);
  };
  // 1,000 texels square at its usual size, painted whole; 1,500 enlarged, in bands of 174 rows, about a
  // megabyte each.
  EXPECT_FLOAT_EQ(show(5, UntilSharp).uv.width * 1002, 1000);
  EXPECT_EQ(banded->begun, 0);
  EXPECT_FLOAT_EQ(show(8, None).uv.width * 1002, 1000);

  // With no frame to take them, two bands are painted and held, and no more.
  banded->Allow(100);
  EXPECT_TRUE(banded->Painted(2));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(banded->painted, 2);
  // Each frame takes what is painted; until the last band is in, frames show the raster before.
  int frames = 0;
  for (; frames < 100; ++frames) {
    banded->Painted(std::min(2 * (frames + 1), 9));
    const Atlas::Region shown = show(8, None);
    if (shown.texels.x == 1502) break;
    EXPECT_FLOAT_EQ(shown.uv.width * shown.texels.x, 1000);
  }
  EXPECT_LE(frames, 5);
  std::vector<std::pair<int, int>> bands = banded->bands;
  ASSERT_EQ(bands.size(), 9);
  std::ranges::sort(bands);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].first, static_cast<int>(i) * 174);
    EXPECT_EQ(bands[i].second, i + 1 < bands.size() ? 174 : 1500 - 8 * 174);
  }
  // Its texture holds what the bands painted, in the frame too, and knows its ink as the whole would.
  const Raster whole = banded->Rasterise(7.5f);
  const Atlas::Region region = show(8, None);
  ASSERT_EQ(region.texels, (Vec2{1502, 1502}));
  EXPECT_EQ(WholeTexture(region), Framed(whole));
  const InkCells ink(whole);
  ASSERT_TRUE(region.ink.IsKnown());
  for (int row = 0; row < ink.Rows(); ++row) EXPECT_EQ(region.ink.Row(row), ink.Row(row)) << row;
  EXPECT_EQ(region.ink.Reach().least, ink.Reach().least);
  EXPECT_EQ(region.ink.Reach().most, ink.Reach().most);

  // A frame that waits for the sharpest takes every band at once, painting what is left itself.
  const auto patient = std::make_shared<Banded>();
  patient->Allow(100);
  cache.BeginFrame(1);
  cache.Request(patient, 5);
  cache.Get(patient, 5, UntilSharp);
  cache.BeginFrame(1);
  cache.Request(patient, 8);
  const Atlas::Region& sharp = *cache.Get(patient, 8, UntilSharp).region;
  EXPECT_EQ(patient->painted, 9);
  EXPECT_EQ(WholeTexture(sharp), Framed(whole));
}

}  // namespace
