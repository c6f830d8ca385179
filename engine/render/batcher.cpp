#include "engine/render/batcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/shaders.h"

namespace {

/// Below this share of the view, sparing an opaque sprite the blending is not worth a draw call.
constexpr float kMinUnblendedShare = 0.1f;
constexpr GLint kMaskUnit = 1;

Color Premultiplied(const Color& color) {
  const float alpha = Clamp01(color.a);
  const auto channel = [alpha](float value) { return Clamp01(value) * alpha; };
  return {channel(color.r), channel(color.g), channel(color.b), alpha};
}

/// Rasters are stored top row first.
Affine ArtToUv(const Artwork& art, const Rect& uv) {
  return Mapping(art.Area(), {uv.x, uv.y + uv.height, uv.width, -uv.height});
}

float ScaleOf(const DrawList::Mesh& mesh, const Batcher::Target& target) {
  return mesh.unitsPerPixel * Magnification(target.worldToPixels);
}

float ScaleOf(const DrawList::Mask& mask, const Batcher::Target& target) {
  return Magnification(target.worldToPixels * mask.sourceToWorld);
}

bool HasEffects(const DrawList::Mesh& mesh) { return mesh.effect || mesh.clipping.mask; }

bool IsLargeAndSolid(std::span<const DrawList::Quad> quads, const Batcher::Target& target) {
  float area = 0;
  for (const auto& quad : quads) {
    if (std::ranges::any_of(quad, [](const auto& vertex) { return vertex.color.a < 1; })) return false;
    area += std::abs(Cross(quad[1].position - quad[0].position, quad[3].position - quad[0].position));
  }
  const float pixelsPerUnit = Magnification(target.worldToPixels);
  return area * pixelsPerUnit * pixelsPerUnit >=
         kMinUnblendedShare * target.viewport.width * target.viewport.height;
}

void Scissor(const DrawList::Clipping& clipping, const Batcher::Target& target) {
  Rect pixels = target.viewport;
  if (clipping.rect) pixels = Intersection(pixels, target.worldToPixels.Apply(*clipping.rect));
  const long left = std::lround(pixels.x);
  const long bottom = std::lround(pixels.y);
  glScissor(left, bottom, std::lround(pixels.x + pixels.width) - left,
            std::lround(pixels.y + pixels.height) - bottom);
}

void SetInverse(GLint uniform, const Affine& transform) {
  const auto [x, y, origin] = transform.Inverse().value_or(Affine{});
  const float columns[] = {x.x, x.y, y.x, y.y, origin.x, origin.y};
  glUniformMatrix3x2fv(uniform, 1, GL_FALSE, columns);
}

}  // namespace

Batcher::Batcher(TextureCache& textures)
    : _textures(textures), _plain(kVertexShader, kPlainShader), _effects(kVertexShader, kEffectsShader) {
  glBindBuffer(GL_ARRAY_BUFFER, _buffer.Name());
  const auto describe = [](GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
  };
  describe(0, 2, offsetof(Vertex, position));
  describe(1, 2, offsetof(Vertex, uv));
  describe(2, 4, offsetof(Vertex, color));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

int Batcher::Draw(const DrawList& list, const Target& target) {
  for (const DrawList::Mesh& mesh : list.Meshes()) {
    _textures.Request(mesh.art, ScaleOf(mesh, target));
    if (const auto& mask = mesh.clipping.mask) _textures.Request(mask->art, ScaleOf(*mask, target));
  }
  _vertices.clear();
  _batches.clear();
  for (const DrawList::Mesh& mesh : list.Meshes()) Append(list, mesh, target);

  glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
  glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
  for (const Batch& batch : _batches) Submit(batch, target);
  glDisable(GL_SCISSOR_TEST);
  return _batches.size();
}

void Batcher::Append(const DrawList& list, const DrawList::Mesh& mesh, const Target& target) {
  const auto [region, isOpaque] = _textures.Get(mesh.art, ScaleOf(mesh, target), target.waitsForSharpness);
  if (!region) return;
  const auto quads = list.QuadsOf(mesh);
  const bool blends = !isOpaque || HasEffects(mesh) || !IsLargeAndSolid(quads, target);

  const auto joins = [&](const Batch& last) {
    return last.texture == region->texture && last.blends == blends && !HasEffects(mesh) &&
           !HasEffects(*last.mesh) && last.mesh->clipping.rect == mesh.clipping.rect;
  };
  if (_batches.empty() || !joins(_batches.back())) {
    _batches.push_back({&mesh, region->texture, blends, static_cast<int>(_vertices.size())});
  }

  const Affine toClip = Mapping(target.viewport, {-1, -1, 2, 2}) * target.worldToPixels;
  const Affine toUv = ArtToUv(*mesh.art, region->uv);
  for (const DrawList::Quad& quad : quads) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      const auto& [position, source, color] = quad[corner];
      _vertices.push_back({toClip.Apply(position), toUv.Apply(source), Premultiplied(color)});
    }
  }
  _batches.back().vertexCount = _vertices.size() - _batches.back().firstVertex;
}

void Batcher::Submit(const Batch& batch, const Target& target) {
  HasEffects(*batch.mesh) ? UseEffects(*batch.mesh, target) : _plain.Use();
  Scissor(batch.mesh->clipping, target);
  (batch.mesh->clipping.rect ? glEnable : glDisable)(GL_SCISSOR_TEST);
  (batch.blends ? glEnable : glDisable)(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, batch.texture);
  glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
}

void Batcher::UseEffects(const DrawList::Mesh& mesh, const Target& target) {
  _effects.Use();
  const Material material = mesh.effect ? mesh.effect->material : Material{};
  glUniform1f(_effects.Uniform("saturation"), material.saturation);

  const bool isShaped = material.cornerRadius > 0 || material.outlineThickness > 0;
  glUniform1i(_effects.Uniform("isShaped"), isShaped);
  if (isShaped) {
    const Rect& shape = mesh.effect->shape;
    const Affine toPixels =
        target.worldToPixels * mesh.effect->shapeToWorld * Affine{.origin = shape.Center()};
    const float radius = material.cornerRadius;
    const Color outline = Premultiplied(material.outlineColor);
    SetInverse(_effects.Uniform("pixelToShape"), toPixels);
    glUniform2f(_effects.Uniform("halfSize"), shape.width / 2, shape.height / 2);
    glUniform4f(_effects.Uniform("radii"), radius * material.roundTopLeft, radius * material.roundTopRight,
                radius * material.roundBottomRight, radius * material.roundBottomLeft);
    glUniform1f(_effects.Uniform("outlineThickness"), material.outlineThickness);
    glUniform4f(_effects.Uniform("outlineColor"), outline.r, outline.g, outline.b, outline.a);
    glUniform1f(_effects.Uniform("pixelWidth"), 1 / Magnification(toPixels));
  }

  const auto& mask = mesh.clipping.mask;
  const Atlas::Region* region =
      mask ? _textures.Get(mask->art, ScaleOf(*mask, target), target.waitsForSharpness).region : nullptr;
  glUniform1i(_effects.Uniform("isMasked"), region != nullptr);
  if (region) {
    const Affine unitToSource = Mapping({0, 0, 1, 1}, mask->source);
    const Affine unitToUv = ArtToUv(*mask->art, region->uv) * unitToSource;
    SetInverse(_effects.Uniform("pixelToMask"), target.worldToPixels * mask->sourceToWorld * unitToSource);
    glUniform4f(_effects.Uniform("maskRegion"), unitToUv.origin.x, unitToUv.origin.y, unitToUv.xAxis.x,
                unitToUv.yAxis.y);
    glUniform1i(_effects.Uniform("mask"), kMaskUnit);
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, region->texture);
    glActiveTexture(GL_TEXTURE0);
  }
}
