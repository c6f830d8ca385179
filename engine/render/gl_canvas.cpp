/*
 * Replays lists of draw calls through GL, into the window's framebuffer or into pictures held as
 * textures. Draw uploads the vertices and indices once, then submits a call for each clip that
 * names it, scissored to where the two overlap. Calls without effects use one of two fixed
 * programs; the others pick a program by its feature bits, compiled when first wanted. The methods
 * lean on shared GL state: the buffers bound in the constructor, unit 0 as the active texture
 * unit, and a `turn` uniform in each program that agrees with `_upsideDown`.
 */
#include "engine/render/gl_canvas.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/platform/screen.h"
#include "engine/render/shaders.h"

namespace {

constexpr GLint kMaskUnit = 1;

// Bits that add up to an index into the eight slots of `_effects`: shaped and masked together are
// slot 2 + 4 = 6.
enum Feature { kDesaturated = 1, kShaped = 2, kMasked = 4 };

/// The corners of a quad in the order of its two triangles, as a call that sends six vertices to a quad
/// sends them; a call of four corners to a quad sends the corners once each, and these as its indices.
constexpr std::array<int, 6> kTriangleCorners{0, 1, 2, 0, 2, 3};
constexpr int kCorners = 4;

// Sends the two axes and then the origin, column by column, of the transform's inverse. One that
// cannot be inverted sends a default Affine instead.
void SetInverse(GLint uniform, const Affine& transform) {
  const auto [x, y, origin] = transform.Inverse().value_or(Affine{});
  const float columns[] = {x.x, x.y, y.x, y.y, origin.x, origin.y};
  glUniformMatrix3x2fv(uniform, 1, GL_FALSE, columns);
}

}  // namespace

/// A framebuffer that holds a texture.
class GlCanvas::GlPicture : public Canvas::Picture {
 public:
  explicit GlPicture(Vec2 size) : _size(size), _texture(static_cast<int>(size.x), static_cast<int>(size.y)) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
  }
  Vec2 Size() const override { return _size; }
  GLuint Framebuffer() const { return _framebuffer.Name(); }

 private:
  Vec2 _size;
  // Declared before the framebuffer, so that it is made first, and destroyed only after the
  // framebuffer it is attached to.
  GlTexture _texture;
  GlFramebuffer _framebuffer;
};

GlCanvas::GlCanvas() : _plain(kVertexShader, kPlainShader), _texels(kVertexShader, kTexelShader) {
  constexpr std::uint32_t kWhiteTexel = 0xffffffff;
  _white.Write(0, 0, 1, 1, &kWhiteTexel);
  // Both buffers stay bound from here on: glVertexAttribPointer records the array buffer bound at
  // that moment, and Draw fills whichever buffers are bound without binding them again.
  glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
  const auto describe = [](GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
  };
  describe(0, 2, offsetof(Vertex, position));
  describe(1, 2, offsetof(Vertex, uv));
  describe(2, 4, offsetof(Vertex, color));
  // For colours already multiplied by their alpha: the source is added whole and only what lies
  // beneath is dimmed. At alpha 0.5, a source of 0.5 over 0.8 gives 0.5 + 0.8 * 0.5 = 0.9.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // After each compile the compiler may let go of what it keeps from one compile for the next: some
  // megabytes on a software rasteriser, and a few milliseconds to make again.
  glReleaseShaderCompiler();
  // A uniform is 0 once its program is linked, so `turn` needs a value before anything is drawn.
  TurnOver(false);
}

std::unique_ptr<Canvas::Picture> GlCanvas::MakePicture(Vec2 size) {
  return std::make_unique<GlPicture>(size);
}

void GlCanvas::Bind(const Picture* target) {
  // The cast is unchecked, so the picture must be one that MakePicture made. GL_FRAMEBUFFER binds
  // it for reading as well as for drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, target ? static_cast<const GlPicture*>(target)->Framebuffer() : 0);
}

void GlCanvas::MakeUsualEffects() {
  // Compiled together, before a level is likely to show them, so that the compiler lets go once. Each
  // program that the software rasteriser has compiled holds about a megabyte for as long as it lives: a
  // greyed picture, which is rare, and a mix of effects, rarer still, are compiled when a frame first wants
  // one.
  bool isCompiled = false;
  for (const int features : {kShaped, kMasked}) {
    std::unique_ptr<GlProgram>& program = _effects.at(features);
    if (program) continue;
    program = MakeEffects(features);
    isCompiled = true;
  }
  if (isCompiled) glReleaseShaderCompiler();
}

std::unique_ptr<GlProgram> GlCanvas::MakeEffects(int features) const {
  // GLSL wants the version line ahead of all else, so it is written here and the defines go
  // between it and the shared body.
  std::string source = "#version 300 es\n";
  if (features & kDesaturated) source += "#define DESATURATED\n";
  if (features & kShaped) source += "#define SHAPED\n";
  if (features & kMasked) source += "#define MASKED\n";
  auto program = std::make_unique<GlProgram>(kVertexShader, (source + kEffectsShader).c_str());
  program->Use();
  // TurnOver reaches only programs that exist already. One compiled in the middle of an
  // upside-down draw takes the direction in force here.
  glUniform1f(program->Uniform("turn"), _upsideDown > 0 ? -1 : 1);
  return program;
}

void GlCanvas::LetGoOfStorage() {
  // Three equal vertices make a triangle without area, and the empty scissor box lets no pixel
  // through besides.
  const std::array<Vertex, 3> none{};
  glBufferData(GL_ARRAY_BUFFER, sizeof none, none.data(), GL_STREAM_DRAW);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  _texels.Use();
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0 + kMaskUnit);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _white.Name());
  glBindSampler(0, _nearest.Name());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(none.size()));
  // Again with both units, each with its texture and sampler: the rasteriser's storage holds the textures
  // that the frame bound, and the program of fills samples only the first.
  const GlProgram& masked = Effects(kMasked);
  masked.Use();
  glUniform1i(masked.Uniform("mask"), kMaskUnit);
  glActiveTexture(GL_TEXTURE0 + kMaskUnit);
  glBindTexture(GL_TEXTURE_2D, _white.Name());
  glBindSampler(kMaskUnit, _nearest.Name());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(none.size()));
  // UseEffects binds a mask's texture to this unit but no sampler, so one left here would override
  // the filtering of later masks.
  glBindSampler(kMaskUnit, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_SCISSOR_TEST);
  glFinish();
}

void GlCanvas::Draw(Picture* target, bool isUpsideDown, std::span<const Vertex> vertices,
                    std::span<const Call> calls, std::span<const Clip> clips) {
  if (calls.empty() || clips.empty()) return;
  Bind(target);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  _indices.clear();
  // One entry for each call, at the call's own index, so that a clip can find it by `clip.call`.
  // Calls drawn without indices keep a 0 that is not read.
  _firstIndices.assign(calls.size(), 0);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const Call& call = calls[i];
    if (!call.isFourCorners) continue;
    _firstIndices[i] = static_cast<int>(_indices.size());
    for (int quad = call.first; quad < call.first + call.count; quad += kCorners) {
      // A quad whose corners begin at vertex 8 gives 8, 9, 10 and 8, 10, 11.
      for (const int corner : kTriangleCorners) _indices.push_back(static_cast<GLuint>(quad + corner));
    }
  }
  if (!_indices.empty()) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, _indices.size() * sizeof(GLuint), _indices.data(), GL_STREAM_DRAW);
  }
  if (isUpsideDown) TurnOver(true);
  glEnable(GL_SCISSOR_TEST);
  // Goes by the order of the clips, not of the calls; a call named by several clips is drawn once
  // for each.
  for (const Clip& clip : clips) Submit(calls[clip.call], _firstIndices[clip.call], clip.box);
  // Blits obey the scissor test too, so leaving it on would cut what Copy and Show write.
  glDisable(GL_SCISSOR_TEST);
  if (isUpsideDown) TurnOver(false);
}

// Uniforms belong to their program, so each program is made current in turn to be told. The last
// one stays current, which does no harm to Submit, as it chooses its own.
void GlCanvas::TurnOver(bool isUpsideDown) {
  _upsideDown = isUpsideDown ? Screen::Height() : 0;
  for (const GlProgram* program : {&_plain, &_texels}) {
    program->Use();
    glUniform1f(program->Uniform("turn"), isUpsideDown ? -1 : 1);
  }
  for (const auto& program : _effects) {
    if (!program) continue;
    program->Use();
    glUniform1f(program->Uniform("turn"), isUpsideDown ? -1 : 1);
  }
}

void GlCanvas::Submit(const Call& call, int firstIndex, const PixelBox& box) {
  PixelBox scissor = call.scissor.Intersection(box);
  Rect viewport = call.viewport;
  if (_upsideDown > 0) {
    // Top and bottom change places as they are mirrored: in a framebuffer 600 high, rows 100 to
    // 250 become 350 to 500. The viewport, kept as a corner and a height, comes to the same 600 -
    // 100 - 150 = 350.
    scissor = {scissor.left, _upsideDown - scissor.top, scissor.right, _upsideDown - scissor.bottom};
    viewport.y = static_cast<float>(_upsideDown) - viewport.y - viewport.height;
  }
  glScissor(scissor.left, scissor.bottom, scissor.right - scissor.left, scissor.top - scissor.bottom);
  if (call.hasEffects) {
    UseEffects(call);
  } else {
    (call.isNearest ? _texels : _plain).Use();
  }
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  (call.blends ? glEnable : glDisable)(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, call.texture == kWhite ? _white.Name() : call.texture);
  // Sampler 0 means none, which leaves the filtering to the texture's own parameters.
  glBindSampler(0, call.isNearest ? _nearest.Name() : 0);
  if (call.isFourCorners) {
    // Six indices for four corners: a call of 8 vertices draws 8 / 4 * 6 = 12.
    const auto indices = static_cast<GLsizei>(call.count / kCorners * std::ssize(kTriangleCorners));
    // The range names the first and last vertex that the indices may reach, both included. The
    // last argument is an offset in bytes into the bound index buffer: index 12 lies at byte 48.
    glDrawRangeElements(GL_TRIANGLES, call.first, call.first + call.count - 1, indices, GL_UNSIGNED_INT,
                        reinterpret_cast<void*>(static_cast<std::size_t>(firstIndex) * sizeof(GLuint)));
  } else {
    glDrawArrays(GL_TRIANGLES, call.first, call.count);
  }
}

const GlProgram& GlCanvas::Effects(int features) {
  // A reference to the slot, so that the new program is kept there. If compiling throws, the slot
  // stays empty.
  std::unique_ptr<GlProgram>& program = _effects.at(features);
  if (!program) {
    program = MakeEffects(features);
    glReleaseShaderCompiler();
  }
  return *program;
}

int GlCanvas::Programs() const {
  return 2 + static_cast<int>(
                 std::ranges::count_if(_effects, [](const auto& program) { return program != nullptr; }));
}

void GlCanvas::UseEffects(const Call& call) {
  // A call with a mask alone has no effect to read. The default Material must have neither
  // rounding nor outline, since a shaped one goes on to read `call.effect`.
  const Material material = call.effect ? call.effect->material : Material{};
  const bool isShaped = material.cornerRadius > 0 || material.outlineThickness > 0;
  const Mask* mask = call.mask ? &*call.mask : nullptr;
  const GlProgram& effects = Effects((material.saturation != 1 ? kDesaturated : 0) |
                                     (isShaped ? kShaped : 0) | (mask ? kMasked : 0));
  effects.Use();
  // A uniform that the program lacks has location -1, and GL ignores what is sent there.
  glUniform1f(effects.Uniform("saturation"), material.saturation);
  // The shaders find their pixel from where it lies in the framebuffer.
  const Affine worldToPixels =
      _upsideDown > 0 ? Affine{{1, 0}, {0, -1}, {0, static_cast<float>(_upsideDown)}} * call.worldToPixels
                      : call.worldToPixels;
  if (isShaped) {
    const Rect& shape = call.effect->shape;
    // Applied from right to left: from an offset about the shape's centre to the shape, the world
    // and the pixels. Its inverse thus gives the shader positions measured from the centre, to
    // match `halfSize`.
    const Affine toPixels = worldToPixels * call.effect->shapeToWorld * Affine{.origin = shape.Center()};
    const float radius = material.cornerRadius;
    const Color outline = Premultiplied(material.outlineColor);
    SetInverse(effects.Uniform("pixelToShape"), toPixels);
    glUniform2f(effects.Uniform("halfSize"), shape.width / 2, shape.height / 2);
    glUniform4f(effects.Uniform("radii"), radius * material.roundTopLeft, radius * material.roundTopRight,
                radius * material.roundBottomRight, radius * material.roundBottomLeft);
    glUniform1f(effects.Uniform("outlineThickness"), material.outlineThickness);
    glUniform4f(effects.Uniform("outlineColor"), outline.r, outline.g, outline.b, outline.a);
    // The size of a pixel in the shape's units: enlarged by 2 one way and 4 the other, the lesser
    // counts, and a pixel is 0.5.
    glUniform1f(effects.Uniform("pixelWidth"), 1 / Magnification(toPixels));
  }

  if (mask) {
    SetInverse(effects.Uniform("pixelToMask"), worldToPixels * mask->sourceToWorld * mask->unitToSource);
    glUniform4f(effects.Uniform("maskRegion"), mask->region[0], mask->region[1], mask->region[2],
                mask->region[3]);
    glUniform1i(effects.Uniform("mask"), kMaskUnit);
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, mask->texture);
    // Submit binds the call's own texture after this without choosing a unit, so unit 0 must be
    // active again.
    glActiveTexture(GL_TEXTURE0);
  }
}

void GlCanvas::Copy(const Picture& from, bool isFromUpsideDown, Picture* to, bool isToUpsideDown,
                    std::span<const PixelBox> boxes) {
  // Must come before the read binding, which it would otherwise replace with `to`.
  Bind(to);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<const GlPicture&>(from).Framebuffer());
  // Mirrors the rows of both sides, so a target that is upside down has to be as high as `from`.
  const int height = static_cast<int>(from.Size().y);
  // Where only the picture copied from is upside down, as for a window, its rows are turned over as they are
  // copied; where both are, they are copied as they are.
  const auto rows = [height](const PixelBox& box, bool isUpsideDown) {
    return isUpsideDown ? std::pair{height - box.top, height - box.bottom} : std::pair{box.bottom, box.top};
  };
  for (const PixelBox& box : boxes) {
    auto [fromBottom, fromTop] = rows(box, isFromUpsideDown);
    const auto [toBottom, toTop] = rows(box, isToUpsideDown);
    // Ends given in reverse make the blit flip: at height 100, rows 10 to 30 lie at 70 to 90 in an
    // upside-down source, and are read from 90 down to 70.
    if (isFromUpsideDown != isToUpsideDown) std::swap(fromBottom, fromTop);
    glBlitFramebuffer(box.left, fromBottom, box.right, fromTop, box.left, toBottom, box.right, toTop,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  Bind(to);
}

void GlCanvas::Show(const Picture& picture) {
  const int width = static_cast<int>(picture.Size().x);
  const int height = static_cast<int>(picture.Size().y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<const GlPicture&>(picture).Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Leaves the picture bound for reading and drawing, not the window.
  Bind(&picture);
}

void GlCanvas::Flush() { glFlush(); }

void GlCanvas::Finish() { glFinish(); }

Bitmap GlCanvas::ReadBack(const Picture& picture, bool isUpsideDown) {
  Bind(&picture);
  const int width = static_cast<int>(picture.Size().x);
  const int height = static_cast<int>(picture.Size().y);
  Bitmap read{width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.pixels.data());
  // GL reads from the bottom row up, so a picture drawn upside down already arrives with its top
  // row first.
  if (isUpsideDown) return read;
  const auto row = [&](int y) { return read.pixels.begin() + y * width; };
  // Swaps rows from the two ends inwards. Of 5 rows, 0 and 4 then 1 and 3 change places, and the
  // middle one stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return read;
}
