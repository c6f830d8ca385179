#include "engine/render/raster_workers.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <ranges>
#include <vector>

#include "tests/support/heap.h"

namespace {

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MALL_SANITIZED_HEAP
#endif
#endif

/// The rasteriser's memory of a frame of fifty draw calls, in its blocks, freed within a later frame: the
/// heap, set up so before `main`, keeps it at its top rather than giving it back to the system and faulting
/// it in again in the next frame.
TEST(Allocator, KeepsWhatAFrameFreesAtTheTopOfTheHeap) {
#ifdef MALL_SANITIZED_HEAP
  GTEST_SKIP() << "the sanitizer's allocator stands in for the system's";
#else
  constexpr std::size_t kBlock = 64 << 10;
  constexpr std::size_t kFrame = 3 << 20;
  const auto heap = [] { return mallinfo2().arena; };
  std::vector<void*> blocks;
  blocks.reserve(1024);
  const std::size_t before = heap();
  // Until the heap has grown by the frame's blocks, whatever it held free within.
  while (heap() < before + kFrame && blocks.size() < blocks.capacity()) blocks.push_back(std::malloc(kBlock));
  const std::size_t grown = heap();
  ASSERT_GE(grown, before + kFrame);
  for (void* block : blocks | std::views::reverse) std::free(block);
  EXPECT_EQ(heap(), grown);
#endif
}

}  // namespace
