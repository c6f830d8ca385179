#pragma once

#include <memory>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/cpu_page_store.h"
#include "engine/render/cpu_rasteriser.h"

/// Draws on the processor, with the engine's own rasteriser: its pictures and the pages of a `CpuPageStore`
/// are words in memory, and the window's picture is memory that the window lends it for each frame, rows from
/// the top. `Draw` returns when the picture is done, so that nothing drawn waits for `Flush` or `Finish`, and
/// a page may be written as soon as the frame that reads it is sent.
class CpuCanvas : public Canvas {
 public:
  explicit CpuCanvas(CpuPageStore& pages, int helpers = kHelpers);

  /// Draws from now on into these pixels where a call draws into the window's picture.
  void UseWindow(const CpuRasteriser::Pixels& window) { _window = window; }

  std::unique_ptr<Picture> MakePicture(Vec2 size) override;
  void Draw(Picture* target, bool isUpsideDown, std::span<const Vertex> vertices, std::span<const Call> calls,
            std::span<const Clip> clips) override;
  void Copy(const Picture& from, bool isFromUpsideDown, Picture* to, bool isToUpsideDown,
            std::span<const PixelBox> boxes) override;
  void Show(const Picture& picture) override;
  void Flush() override {}
  void Finish() override {}
  Bitmap ReadBack(const Picture& picture, bool isUpsideDown) override;
  /// Nothing is kept of the frames before.
  void LetGoOfStorage() override {}
  /// None: the effects are the rasteriser's own code.
  int Programs() const override { return 0; }
  void MakeUsualEffects() override {}

  /// The rasteriser's threads beside the drawing one.
  static constexpr int kHelpers = 3;

 private:
  class CpuPicture;

  /// The picture drawn into, or the window's, with its rows from the top or from the bottom.
  CpuRasteriser::Target TargetOf(const Picture* picture, bool isUpsideDown) const;
  CpuRasteriser::Pixels TexelsOf(unsigned texture) const;
  CpuRasteriser::Effects EffectsOf(const Call& call) const;

  CpuPageStore& _pages;
  CpuRasteriser _rasteriser;
  CpuRasteriser::Pixels _window;
  std::uint32_t _white = 0xffffffff;
  /// What a draw hands the rasteriser: a call for each clip, the effects of each call, and the boxes.
  std::vector<CpuRasteriser::Call> _calls;
  std::vector<CpuRasteriser::Effects> _effects;
  std::vector<PixelBox> _boxes;
};
