#include "engine/render/offscreen.h"

#include <fstream>

#include "engine/platform/screen.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/painter.h"

namespace {

/// A framebuffer that follows the screen's size, and what draws into it.
class Easel {
 public:
  int Draw() {
    if (!_canvas || _size != Screen::Size()) {
      _size = Screen::Size();
      _canvas.emplace(Screen::Width(), Screen::Height());
      glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _canvas->Name(), 0);
    }
    const int drawCalls = _painter.Paint();
    glFinish();
    return drawCalls;
  }

 private:
  OffscreenContext _context;
  GlFramebuffer _framebuffer;
  std::optional<GlTexture> _canvas;
  Vec2 _size;
  Painter _painter{Painter::Mode::Still};
};

}  // namespace

int Offscreen::Draw() {
  // Never destroyed: by then the driver's own exit handlers have run.
  static Easel& easel = *new Easel;
  return easel.Draw();
}

Bitmap Offscreen::Capture() {
  Draw();
  const int width = Screen::Width();
  const int height = Screen::Height();
  Bitmap picture{width, height, std::vector<Pixel>(width * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  const auto row = [&](int y) { return picture.pixels.begin() + y * width; };
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return picture;
}

void Offscreen::Save(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << Capture().EncodePng() << std::flush))
    throw std::runtime_error("cannot write " + file.string());
}
