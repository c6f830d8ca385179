#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/gl_objects.h"

/// Draws through GL: the window's picture is its framebuffer 0, a picture of its own is a framebuffer that
/// holds a texture, and the pages are textures.
class GlCanvas : public Canvas {
 public:
  GlCanvas();

  std::unique_ptr<Picture> MakePicture(Vec2 size) override;
  void Draw(Picture* target, bool isUpsideDown, std::span<const Vertex> vertices, std::span<const Call> calls,
            std::span<const Clip> clips) override;
  void Copy(const Picture& from, bool isFromUpsideDown, Picture* to, bool isToUpsideDown,
            std::span<const PixelBox> boxes) override;
  void Show(const Picture& picture) override;
  void Flush() override;
  void Finish() override;
  Bitmap ReadBack(const Picture& picture, bool isUpsideDown) override;
  /// The rasteriser keeps what a frame drew with, even once it is deleted, in that frame's storage of its
  /// own, until it takes that storage up for a later frame: the first of its storages that it has done, or a
  /// new one if it is still drawing into all of them. This draws nothing, so that the storage of the frame
  /// before is taken up and lets go of what the scene that was left drew with now, before the new scene's
  /// textures are made; and waits until that is done, so that the frame's own draws take up the same storage
  /// again rather than new. A window's frames are each waited for, and never take up a second storage again:
  /// what a first frame drew into one would be kept for as long as the game ran. It draws once in the state
  /// of a fill and once with the program of masked pictures, which samples both units, each in a state of its
  /// own that the rasteriser compiles once.
  void LetGoOfStorage() override;
  int Programs() const override;
  /// Compiles the programs of the effects that most levels show, a rounded panel and a mask, if no frame has
  /// yet: after the first picture, which seldom shows either and waits for what is compiled before it.
  void MakeUsualEffects() override;

 private:
  class GlPicture;

  /// Binds the picture's framebuffer, or the window's.
  static void Bind(const Picture* target);
  void Submit(const Call& call, int firstIndex, const PixelBox& box);
  void UseEffects(const Call& call);
  /// Every program draws upside down, or the right way up.
  void TurnOver(bool isUpsideDown);
  /// `features` are the bits of `Feature` in `gl_canvas.cpp`. Compiles the program if it has none yet.
  const GlProgram& Effects(int features);
  std::unique_ptr<GlProgram> MakeEffects(int features) const;

  GlProgram _plain;
  /// For the pictures sampled the nearest way.
  GlProgram _texels;
  GlNearestSampler _nearest;
  std::array<std::unique_ptr<GlProgram>, 8> _effects;
  GlBuffer _buffer;
  GlBuffer _indexBuffer;
  /// The indices of the calls drawn by index, laid out anew for each draw, and where each call's begin.
  std::vector<GLuint> _indices;
  std::vector<int> _firstIndices;
  GlTexture _white{1, 1};
  /// The framebuffer's height while the frame is drawn upside down, else 0.
  int _upsideDown = 0;
};
