#pragma once

#include <array>
#include <memory>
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
    TextureCache::Patience patience = TextureCache::Patience::None;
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
    bool hasEffects;
    int firstVertex;
    int vertexCount = 0;
  };

  void Append(const DrawList& list, const DrawList::Mesh& mesh, const Target& target);
  void Append(const DrawList::Mesh& mesh, std::span<const DrawList::Quad> quads, bool hasEffects,
              const Atlas::Region& region, bool isOpaque, const Target& target);
  void Submit(const Batch& batch, const Target& target);
  void UseEffects(const DrawList::Mesh& mesh, const Target& target);
  /// Built when first wanted. `features` are the bits of `Feature` in `batcher.cpp`.
  const GlProgram& Effects(int features);

  TextureCache& _textures;
  GlProgram _plain;
  std::array<std::unique_ptr<GlProgram>, 8> _effects;
  GlBuffer _buffer;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
};
