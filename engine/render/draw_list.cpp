/*
 * Gathers one frame's quads into meshes. BeginMesh opens a mesh under the clipping then in force,
 * and Add appends to the mesh opened last, so one must be open before the first quad. A mesh holds
 * just a start and a count into the shared quads, which therefore stay in the order added.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

void DrawList::Reset(const Rect& view, std::function<bool(const ArtworkPtr&)> hasTexture) {
  _view = view;
  _clipping = {};
  _meshes.clear();
  _quads.clear();
  _wanted.clear();
  _hasTexture = std::move(hasTexture);
}

void DrawList::BeginMesh(ArtworkPtr art, float unitsPerPixel, std::optional<Effect> effect) {
  _meshes.push_back({std::move(art), unitsPerPixel, _clipping, effect, _quads.size()});
}

void DrawList::Add(const Quad& quad) {
  _quads.push_back(quad);
  ++_meshes.back().quadCount;
}

void DrawList::Add(const Affine& toWorld, const Rect& local, const Rect& source, const Color& color) {
  const auto corner = [&](float x, float y) {
    return Vertex{toWorld.Apply(local.At({x, y})), source.At({x, y}), color};
  };
  Add({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
}

bool DrawList::Sees(const Rect& bounds) const { return _view.Overlaps(bounds); }

float Magnification(const Affine& transform) {
  return std::min(transform.xAxis.Length(), transform.yAxis.Length());
}

Affine Mapping(const Rect& from, const Rect& to) {
  const Vec2 scale = to.Size() / from.Size();
  return Affine::FromPose(to.Min() - from.Min() * scale, 0, scale);
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
  // Rectangles apart collapse to no size rather than a negative one: spans 0 to 2 and 5 to 8 give
  // 5 to 5.
  return Rect::Between(
      min, {std::max(min.x, std::min(a.Right(), b.Right())), std::max(min.y, std::min(a.Top(), b.Top()))});
}
