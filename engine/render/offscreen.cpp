#include "engine/render/offscreen.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/platform/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/painter.h"

namespace {

/// Whether the easel draws as a window whose rows run from the top.
bool isFromTheTop = false;

/// A framebuffer that follows the screen's size, and what draws into it.
class Easel {
 public:
  Easel() {
    if (isFromTheTop) FromTheTop(true);
  }

  Offscreen::Frame Draw(Painter::Mode mode, bool whole = false) {
    Painter& painter = mode == Painter::Mode::Still ? _still : _live;
    const int waited = painter.TextureWaits();
    const Painter::Frame frame = painter.Paint(whole);
    painter.Finish();
    return {frame.drawCalls,        frame.drawCallsUnder, painter.TextureWaits() - waited,
            painter.TextureCount(), frame.pixels,         painter.Programs(),
            frame.vertices};
  }

  void Idle() { _live.GiveBackFreedHeap(); }

  void StopRasterising() {
    _still.StopRasterising();
    _live.StopRasterising();
  }

  void FromTheTop(bool isFromTheTop) { _live.DrawFromTheTop(isFromTheTop); }

  void DrawClearParts(bool isDrawn) {
    _still.DrawClearParts(isDrawn);
    _live.DrawClearParts(isDrawn);
  }

  /// The window's picture as it was last drawn, drawn again whole.
  void DrawAgainWhole() {
    _live.PaintAgainWhole();
    _live.Finish();
  }

  /// The picture that the painter drew last, or drew again whole, from its top row.
  Bitmap ReadBack(Painter::Mode mode, bool isWhole = false) const {
    return (mode == Painter::Mode::Still ? _still : _live).ReadBack(isWhole);
  }

 private:
  /// GL's, where the process draws through it.
  std::optional<OffscreenContext> _context =
      Canvas::TheWay() == Canvas::Way::Gl ? std::make_optional<OffscreenContext>() : std::nullopt;
  Painter _still{Painter::Mode::Still};
  Painter _live{Painter::Mode::RealTime};
};

Easel* easel = nullptr;

Easel& TheEasel() {
  // Never destroyed: by then the driver's own exit handlers have run. Its raster workers are stopped before
  // the libraries that they use are taken down.
  if (!easel) {
    easel = new Easel;
    std::atexit([] { TheEasel().StopRasterising(); });
  }
  return *easel;
}

}  // namespace

int Offscreen::Draw() { return TheEasel().Draw(Painter::Mode::Still).drawCalls; }

Offscreen::Frame Offscreen::DrawAsWindow() { return TheEasel().Draw(Painter::Mode::RealTime); }

Offscreen::Frame Offscreen::DrawWholeAsWindow() { return TheEasel().Draw(Painter::Mode::RealTime, true); }

void Offscreen::Idle() { TheEasel().Idle(); }

Bitmap Offscreen::Capture() {
  Draw();
  return TheEasel().ReadBack(Painter::Mode::Still);
}

Bitmap Offscreen::CaptureAsWindow() {
  DrawAsWindow();
  return TheEasel().ReadBack(Painter::Mode::RealTime);
}

Offscreen::Pair Offscreen::CaptureBothWays() {
  Pair pair{.frame = DrawAsWindow(), .kept = TheEasel().ReadBack(Painter::Mode::RealTime)};
  TheEasel().DrawAgainWhole();
  pair.whole = TheEasel().ReadBack(Painter::Mode::RealTime, true);
  return pair;
}

void Offscreen::DrawAsAWindowFromTheTop(bool fromTheTop) {
  isFromTheTop = fromTheTop;
  if (easel) easel->FromTheTop(fromTheTop);
}

void Offscreen::DrawClearParts(bool isDrawn) { TheEasel().DrawClearParts(isDrawn); }

void Offscreen::Save(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << Capture().EncodePng() << std::flush))
    throw std::runtime_error("cannot write " + file.string());
}
