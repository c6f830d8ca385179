/*
 * Keeps pages as bare texture names that no object owns, so each lasts until Free is called with
 * it. Reading and copying attach pages to framebuffers made for that one call, then restore the
 * framebuffer bindings they changed. Make and Write leave the page bound to the active texture
 * unit.
 */
#include "engine/render/gl_page_store.h"

#include "engine/render/gl_objects.h"

namespace {

/// Binds a framebuffer of the page for reading, and the one bound before again once it goes.
class ReadingFrom {
 public:
  explicit ReadingFrom(unsigned page) {
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_before);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page, 0);
  }
  // Runs before the members are destroyed, so the framebuffer is no longer bound for reading when
  // it is deleted.
  ~ReadingFrom() { glBindFramebuffer(GL_READ_FRAMEBUFFER, _before); }
  ReadingFrom(const ReadingFrom&) = delete;
  ReadingFrom& operator=(const ReadingFrom&) = delete;

 private:
  GLint _before = 0;
  GlFramebuffer _framebuffer;
};

}  // namespace

unsigned GlPageStore::Make(int width, int height) {
  GLuint name = 0;
  glGenTextures(1, &name);
  GlTexture::Allocate(name, width, height);
  return name;
}

void GlPageStore::Write(unsigned page, int x, int y, int width, int height, const std::uint32_t* texels) {
  GlTexture::Write(page, x, y, width, height, texels);
}

void GlPageStore::Read(unsigned page, int x, int y, int width, int height, std::uint32_t* texels) {
  const ReadingFrom reading(page);
  GlTexture::Read(x, y, width, height, texels);
}

void GlPageStore::Copy(unsigned from, int x, int y, int width, int height, unsigned to, int toX, int toY) {
  const ReadingFrom reading(from);
  GLint drawing = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);
  // A blit is cut by the scissor box, which would be left from other drawing and has nothing to do
  // with the page.
  glDisable(GL_SCISSOR_TEST);
  const GlFramebuffer target;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Name());
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, to, 0);
  glBlitFramebuffer(x, y, x + width, y + height, toX, toY, toX + width, toY + height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  // Bound again before `target` goes at the end of the scope, as deleting a bound framebuffer
  // would bind framebuffer 0 instead.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
  if (isScissored) glEnable(GL_SCISSOR_TEST);
}

bool GlPageStore::Exists(unsigned page) const { return glIsTexture(page) == GL_TRUE; }

void GlPageStore::Free(unsigned page) { glDeleteTextures(1, &page); }
