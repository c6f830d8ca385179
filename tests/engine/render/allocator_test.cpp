#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <vector>

#include "tests/support/heap.h"

namespace {

constexpr std::size_t kPage = 4096;
/// The rasteriser's commands are taken in blocks of this size, below the size that is mapped on its own.
constexpr std::size_t kBlock = 64 << 10;

long PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

/// Takes and writes blocks as the rasteriser does for a frame's commands, then frees them all.
void DrawAFrame(std::size_t blocks) {
  std::vector<void*> taken;
  for (std::size_t i = 0; i < blocks; ++i) {
    auto* block = static_cast<volatile char*>(std::malloc(kBlock));
    for (std::size_t offset = 0; offset < kBlock; offset += kPage) block[offset] = 1;
    taken.push_back(const_cast<char*>(block));
  }
  for (void* block : taken) std::free(block);
}

}  // namespace

// A frame of a few hundred calls over many boxes takes megabytes of commands: the next frame finds the pages
// that it freed still there, and does not touch them anew.
TEST(Allocator, KeepsWhatAFrameFreed) {
#ifndef MALL_SYSTEM_HEAP
  GTEST_SKIP() << "the sanitizer's allocator stands in for the system's";
#endif
  constexpr std::size_t kBlocks = 96;  // 6 MiB
  DrawAFrame(kBlocks);
  const long before = PageFaults();
  DrawAFrame(kBlocks);
  EXPECT_LT(PageFaults() - before, static_cast<long>(kBlocks * kBlock / kPage / 10));
}
