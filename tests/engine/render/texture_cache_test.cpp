#include "engine/render/texture_cache.h"

#include <atomic>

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
    return *cache.Get(shown, scale, true).region;
  }

  TextureCache cache{kKeptFrames};
  std::shared_ptr<Counted> art = std::make_shared<Counted>();
};

TEST_F(Textures, OnePrefetchedRasterServesWobblingAndShrinkingUntilItIsUnused) {
  cache.BeginFrame(1);
  cache.Prefetch(art);
  art->rasters.wait(0);
  const float full = ShowInNewFrame(art, 1.1f).uv.width;
  EXPECT_FLOAT_EQ(ShowInNewFrame(art, 0.2f).uv.width, full / 4);
  EXPECT_EQ(art->rasters, 1);

  for (int i = 0; i <= kKeptFrames; ++i) cache.BeginFrame(1);
  ShowInNewFrame(art, 1);
  EXPECT_EQ(art->rasters, 2);
}

TEST_F(Textures, ArtThatIsUsuallyShrunkGetsASmallRasterUntilItIsShownLarge) {
  art->usualScale = 0.5f;
  const float small = ShowInNewFrame(art, 0.5f).uv.width;
  EXPECT_GT(ShowInNewFrame(art, 1).uv.width, 1.9f * small);
  EXPECT_EQ(art->rasters, 2);
}

TEST_F(Textures, PassingPicturesLeaveTheirRoomInTheAtlas) {
  const unsigned page = ShowInNewFrame(art, 1).texture;
  for (int i = 0; i < 100; ++i) {
    ShowInNewFrame(art, 1);
    ASSERT_EQ(ShowInNewFrame(std::make_shared<Counted>(), 1).texture, page) << i;
  }
}

}  // namespace
