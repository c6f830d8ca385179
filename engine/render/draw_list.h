#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/artwork.h"
#include "engine/render/material.h"

/// What one camera shows, back to front, as quads in the world. Renderers fill it; it knows nothing of GL.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 source;  ///< In the artwork.
    Color color;
  };
  /// Its corners in order around it.
  using Quad = std::array<Vertex, 4>;

  /// An artwork whose alpha says where a mesh shows.
  struct Mask {
    ArtworkPtr art;
    Rect source;
    Affine sourceToWorld;
  };

  /// A material and the rectangle whose corners it rounds.
  struct Effect {
    Material material;
    Rect shape;  ///< In the sprite's pixels.
    Affine shapeToWorld;
  };

  struct Clipping {
    std::optional<Rect> rect;  ///< In the world.
    std::optional<Mask> mask;
  };

  /// Quads of one artwork.
  struct Mesh {
    ArtworkPtr art;
    float unitsPerPixel = 0;  ///< How large an art pixel is in the world.
    Clipping clipping;
    std::optional<Effect> effect;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    /// May be moved by less than half a pixel onto whole pixels: it is at rest, or moves by a pixel or more
    /// a frame.
    bool mayStep = false;
    /// Every corner has moved by a pixel or more since the frame before, the same part of its art shown.
    bool isQuick = false;
    /// Its corners have moved on the screen, or in its art, since the frame before: it is drawn in calls
    /// apart from the pictures at rest, so that theirs stay as they were and they are not drawn again with
    /// it.
    bool isMoving = false;
    /// Moves, by a pixel or more somewhere, or is new: it is drawn again in this frame, and in the next if it
    /// moves on so, whatever call it is in. Not what glides, which may be held where it was in the next
    /// frame.
    bool isRedrawn = false;
  };

  /// An artwork to have ready for a later frame, without showing it yet.
  struct Wish {
    ArtworkPtr art;
    float unitsPerPixel = 0;
  };

  /// Starts a list for a camera that sees `view`. Where drawing does not wait for textures, `hasTexture`
  /// tells which artworks can be shown at once.
  void Reset(const Rect& view, std::function<bool(const ArtworkPtr&)> hasTexture = {});
  /// Holds for the meshes begun from now on.
  void SetClipping(Clipping clipping) { _clipping = std::move(clipping); }
  void BeginMesh(ArtworkPtr art, float unitsPerPixel, std::optional<Effect> effect = std::nullopt);
  void Add(const Quad& quad);
  /// Shows the artwork's `source` in `local`.
  void Add(const Affine& toWorld, const Rect& local, const Rect& source, const Color& color);

  bool Sees(const Rect& bounds) const;
  /// Whether the artwork would show in this frame; a renderer may show an older picture until it does.
  bool HasTexture(const ArtworkPtr& art) const { return !_hasTexture || _hasTexture(art); }
  void Want(ArtworkPtr art, float unitsPerPixel) { _wanted.push_back({std::move(art), unitsPerPixel}); }
  const std::vector<Mesh>& Meshes() const { return _meshes; }
  /// The meshes begun since there were `first`.
  std::span<Mesh> MeshesSince(std::size_t first) { return std::span(_meshes).subspan(first); }
  const std::vector<Wish>& Wanted() const { return _wanted; }
  std::span<const Quad> QuadsOf(const Mesh& mesh) const {
    return {_quads.data() + mesh.firstQuad, mesh.quadCount};
  }
  std::size_t QuadCount() const { return _quads.size(); }
  /// The quads added since there were `first`.
  std::span<const Quad> QuadsSince(std::size_t first) const { return std::span(_quads).subspan(first); }
  std::span<Quad> QuadsSince(std::size_t first) { return std::span(_quads).subspan(first); }

 private:
  Rect _view;
  Clipping _clipping;
  std::vector<Mesh> _meshes;
  std::vector<Quad> _quads;
  std::vector<Wish> _wanted;
  std::function<bool(const ArtworkPtr&)> _hasTexture;
};

/// The lesser of the two factors by which a transform enlarges. What is stretched one way only is a bar or a
/// cover, which gains nothing from a larger raster.
float Magnification(const Affine& transform);
/// Takes one rectangle onto another.
Affine Mapping(const Rect& from, const Rect& to);
/// Empty if they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);
