#pragma once

/// The colour comes before the texture coordinates, so that the two get slots of their own: packed into one
/// slot, they are read wrongly by the software rasteriser's fast path for upright rectangles, which then
/// draws wrong colours.
/// `turn` is -1 where the frame is drawn upside down.
inline constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform float turn;
out vec4 color;
out vec2 uv;
void main() {
  gl_Position = vec4(position.x, position.y * turn, 0.0, 1.0);
  uv = vertexUv;
  color = vertexColor;
})";

/// Nearly every pixel goes through this one, often on a machine without a GPU: keep it this small. Its
/// sampler is `highp`: the software rasteriser then hands over the filtered texels as they are, where for a
/// `lowp` one (the default) it converts them to half floats and back, a twentieth of a filtered pixel's time.
/// It reads level 0 by name (`textureLod`; the textures have no other), which keeps filtered pictures off the
/// rasteriser's fast path for upright rectangles: that path filters in eight bits a channel and is chosen
/// tile by tile from what a tile holds, which depends on the box that it is drawn in, so filtered pictures on
/// it would come out of the kept picture otherwise than out of a frame drawn whole.
inline constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D art;
in vec4 color;
in vec2 uv;
out vec4 pixel;
void main() { pixel = textureLod(art, uv, 0.0) * color; })";

/// The same for pictures whose texels fall on whole pixels, sampled the nearest way, with a `highp` sampler:
/// the software rasteriser's fast path runs this one on upright rectangles, a row of pixels at a time in a
/// third of the time or less, and draws what its general path draws but for a few pixels along outlines, by
/// 1 of 255.
inline constexpr const char* kTexelShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D art;
in vec4 color;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(art, uv) * color; })";

/// Masks and materials. The batcher builds one program for each mix of the three effects, so that a pixel
/// runs only what its mesh asks for: a rounded panel fetches no mask, and a mask measures no corner. The
/// samplers are `highp` as the plain program's is, so that the plain slices of a rounded panel filter as its
/// corners do.
inline constexpr const char* kEffectsShader = R"(
precision highp float;
uniform highp sampler2D art;
uniform float saturation;

uniform mat3x2 pixelToShape;  // The shape's centre is the origin.
uniform vec2 halfSize;
uniform vec4 radii;  // Top left, top right, bottom right, bottom left.
uniform float outlineThickness;
uniform vec4 outlineColor;
uniform float pixelWidth;

uniform highp sampler2D mask;
uniform mat3x2 pixelToMask;  // The mask spans 0..1.
uniform vec4 maskRegion;

in vec2 uv;
in vec4 color;
out vec4 pixel;

float DistanceOutside(vec2 point) {
  vec2 pair = point.y > 0.0 ? radii.xy : radii.wz;
  float radius = min(point.x < 0.0 ? pair.x : pair.y, min(halfSize.x, halfSize.y));
  vec2 corner = abs(point) - halfSize + radius;
  return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

float Coverage(float distanceOutside) { return clamp(0.5 - distanceOutside / pixelWidth, 0.0, 1.0); }

void main() {
  vec3 place = vec3(gl_FragCoord.xy, 1.0);
  pixel = texture(art, uv);
#ifdef DESATURATED
  pixel.rgb = mix(vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), pixel.rgb, saturation);
#endif
  pixel *= color;
#ifdef SHAPED
  float outside = DistanceOutside(pixelToShape * place);
  if (outlineThickness > 0.0) pixel = mix(outlineColor * color.a, pixel, Coverage(outside + outlineThickness));
  pixel *= Coverage(outside);
#endif
#ifdef MASKED
  vec2 point = pixelToMask * place;
  vec2 inside = clamp(point, 0.0, 1.0);
  pixel *= texture(mask, maskRegion.xy + inside * maskRegion.zw).a * float(point == inside);
#endif
})";
