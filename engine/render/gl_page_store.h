#pragma once

#include "engine/render/page_store.h"

/// Pages as GL textures, named by their textures' names. It needs the GL context current on its thread.
class GlPageStore : public PageStore {
 public:
  unsigned Make(int width, int height) override;
  void Write(unsigned page, int x, int y, int width, int height, const std::uint32_t* texels) override;
  void Read(unsigned page, int x, int y, int width, int height, std::uint32_t* texels) override;
  void Copy(unsigned from, int x, int y, int width, int height, unsigned to, int toX, int toY) override;
  bool Exists(unsigned page) const override;
  void Free(unsigned page) override;
};
