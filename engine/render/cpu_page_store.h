#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "engine/render/cpu_rasteriser.h"
#include "engine/render/page_store.h"

/// Pages in memory, as the engine's own rasteriser samples them.
class CpuPageStore : public PageStore {
 public:
  unsigned Make(int width, int height) override;
  void Write(unsigned page, int x, int y, int width, int height, const std::uint32_t* texels) override;
  void Read(unsigned page, int x, int y, int width, int height, std::uint32_t* texels) override;
  void Copy(unsigned from, int x, int y, int width, int height, unsigned to, int toX, int toY) override;
  bool Exists(unsigned page) const override;
  void Free(unsigned page) override;

  /// The page's texels; throws if there is no such page.
  CpuRasteriser::Pixels Texels(unsigned page) const;

 private:
  struct Release {
    void operator()(std::uint32_t* texels) const { std::free(texels); }
  };
  struct Page {
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint32_t, Release> texels;
  };

  std::unordered_map<unsigned, Page> _pages;
  unsigned _last = 0;
};
