#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl_objects.h"
#include "engine/render/texture_cache.h"

/// Turns a draw list into as few GL draw calls as its order allows.
class Batcher {
 public:
  /// Where a list goes, in pixels from the framebuffer's lower left corner.
  struct Target {
    Rect viewport;
    Affine worldToPixels;
    bool waitsForSharpness = false;
  };

  explicit Batcher(TextureCache& textures);

  /// Returns the number of draw calls.
  int Draw(const DrawList& list, const Target& target);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;  ///< Premultiplied.
  };

  struct Batch {
    const DrawList::Mesh* mesh;  ///< The first one; the others are clipped alike.
    GLuint texture;
    bool blends;
    int firstVertex;
    int vertexCount = 0;
  };

  void Append(const DrawList& list, const DrawList::Mesh& mesh, const Target& target);
  void Submit(const Batch& batch, const Target& target);
  void UseEffects(const DrawList::Mesh& mesh, const Target& target);

  TextureCache& _textures;
  GlProgram _plain;
  GlProgram _effects;
  GlBuffer _buffer;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
};
