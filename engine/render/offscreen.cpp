#include "engine/render/offscreen.h"

#include <fstream>

#include "engine/platform/screen.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/painter.h"

namespace {

/// A framebuffer that follows the screen's size, and what draws into it.
class Easel {
 public:
  Offscreen::Frame Draw(Painter::Mode mode) {
    if (!_canvas || _size != Screen::Size()) {
      _size = Screen::Size();
      _canvas.emplace(Screen::Width(), Screen::Height());
      glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _canvas->Name(), 0);
    }
    Painter& painter = mode == Painter::Mode::Still ? _still : _live;
    const int waited = painter.TextureWaits();
    const int drawCalls = painter.Paint();
    glFinish();
    return {drawCalls, painter.TextureWaits() - waited};
  }

 private:
  OffscreenContext _context;
  GlFramebuffer _framebuffer;
  std::optional<GlTexture> _canvas;
  Vec2 _size;
  Painter _still{Painter::Mode::Still};
  Painter _live{Painter::Mode::RealTime};
};

Easel& TheEasel() {
  // Never destroyed: by then the driver's own exit handlers have run.
  static Easel& easel = *new Easel;
  return easel;
}

Bitmap ReadBack() {
  const int width = Screen::Width();
  const int height = Screen::Height();
  Bitmap picture{width, height, std::vector<Pixel>(width * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  const auto row = [&](int y) { return picture.pixels.begin() + y * width; };
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return picture;
}

}  // namespace

int Offscreen::Draw() { return TheEasel().Draw(Painter::Mode::Still).drawCalls; }

Offscreen::Frame Offscreen::DrawAsWindow() { return TheEasel().Draw(Painter::Mode::RealTime); }

Bitmap Offscreen::Capture() {
  Draw();
  return ReadBack();
}

Bitmap Offscreen::CaptureAsWindow() {
  DrawAsWindow();
  return ReadBack();
}

void Offscreen::Save(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << Capture().EncodePng() << std::flush))
    throw std::runtime_error("cannot write " + file.string());
}
