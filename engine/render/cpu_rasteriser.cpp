#include "engine/render/cpu_rasteriser.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

using std::int64_t;
using std::uint32_t;

/// A texel coordinate's unit in 32.32 fixed point.
constexpr int64_t kTexel = int64_t{1} << 32;
constexpr uint32_t kWhite = 0xffffffffu;

int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if (a % b != 0 && (a < 0) != (b < 0)) --q;
  return q;
}

/// The batcher writes the corners that two triangles of a quad share as copies of one another: the same bits.
bool IsSameCorner(const CpuRasteriser::Vertex& a, const CpuRasteriser::Vertex& b) {
  using Bits = std::array<uint32_t, sizeof(CpuRasteriser::Vertex) / sizeof(uint32_t)>;
  return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

uint32_t Channel(uint32_t x, int shift) { return (x >> shift) & 255; }

/// Each channel of x times k / 255, rounded, k from 0 to 255.
uint32_t MulPacked(uint32_t x, uint32_t k) {
  uint32_t rb = (x & 0x00ff00ffu) * k + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  uint32_t ag = ((x >> 8) & 0x00ff00ffu) * k + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return rb | ag;
}

/// A premultiplied source over the destination.
uint32_t Over(uint32_t source, uint32_t destination) {
  const uint32_t alpha = source >> 24;
  if (alpha == 255) return source;
  if (source == 0) return destination;
  return source + MulPacked(destination, 255 - alpha);
}

/// Each channel of x times that of k, over 255, rounded.
uint32_t MulChannels(uint32_t x, uint32_t k) {
  const auto mul = [](uint32_t a, uint32_t b) {
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
  };
  return mul(Channel(x, 0), Channel(k, 0)) | mul(Channel(x, 8), Channel(k, 8)) << 8 |
         mul(Channel(x, 16), Channel(k, 16)) << 16 | mul(Channel(x, 24), Channel(k, 24)) << 24;
}

/// Two texels mixed, w of 256 of b, each channel rounded.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t rb =
      (((a & 0x00ff00ffu) * (256 - w) + (b & 0x00ff00ffu) * w + 0x00800080u) >> 8) & 0x00ff00ffu;
  const uint32_t ag =
      (((a >> 8) & 0x00ff00ffu) * (256 - w) + ((b >> 8) & 0x00ff00ffu) * w + 0x00800080u) & 0xff00ff00u;
  return rb | ag;
}

uint32_t Pack(float r, float g, float b, float a) {
  const auto q = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return q(b) | q(g) << 8 | q(r) << 16 | q(a) << 24;
}

/// 32.32 texel coordinates less half a texel, in 24.8: the filter's weights rounded to 1/256.
int64_t FilterPlace(int64_t s) { return ((s + (int64_t{1} << 23)) >> 24) - 128; }

/// The texel that holds the point, clamped to the texture.
uint32_t Nearest(const CpuRasteriser::Pixels& texture, int64_t s, int64_t t) {
  const int x = static_cast<int>(std::clamp<int64_t>(s >> 32, 0, texture.width - 1));
  const int y = static_cast<int>(std::clamp<int64_t>(t >> 32, 0, texture.height - 1));
  return texture.pixels[static_cast<std::size_t>(y) * texture.stride + x];
}

/// The bilinear sample, its texels clamped to the texture.
uint32_t Filtered(const CpuRasteriser::Pixels& texture, int64_t s, int64_t t) {
  const int64_t s8 = FilterPlace(s), t8 = FilterPlace(t);
  const int64_t x = s8 >> 8, y = t8 >> 8;
  const uint32_t fx = static_cast<uint32_t>(s8 & 255), fy = static_cast<uint32_t>(t8 & 255);
  const int64_t right = texture.width - 1, bottom = texture.height - 1;
  const int x0 = static_cast<int>(std::clamp<int64_t>(x, 0, right));
  const int x1 = static_cast<int>(std::clamp<int64_t>(x + 1, 0, right));
  const uint32_t* r0 = texture.pixels + std::clamp<int64_t>(y, 0, bottom) * texture.stride;
  const uint32_t* r1 = texture.pixels + std::clamp<int64_t>(y + 1, 0, bottom) * texture.stride;
  const uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
  if ((a | b | c | d) == 0) return 0;
  return Mix(Mix(a, b, fx), Mix(c, d, fx), fy);
}

// In SSE2, a pixel's channels are four 16-bit lanes: blue, green, red, alpha.

__m128i Unpack16(uint32_t p) {
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128());
}
uint32_t Pack16(__m128i v) { return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v))); }

/// x * k / 255 rounded, lane by lane, for x * k up to 255 * 255.
__m128i MulDiv255(__m128i x, __m128i k) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, k), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

/// A premultiplied source (or two, in the high lanes too) over the destination's pixels in 16-bit lanes.
__m128i Over16(__m128i source, __m128i destination) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
  return _mm_add_epi16(source, MulDiv255(destination, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
}

uint32_t Over16(__m128i source, uint32_t destination) {
  return Pack16(Over16(source, Unpack16(destination)));
}

/// The weights (256 - fy, fy) for the low and high halves' four lanes.
__m128i RowWeights(int fy) {
  __m128i w = _mm_cvtsi32_si128((256 - fy) | fy << 16);
  w = _mm_unpacklo_epi16(w, w);
  return _mm_unpacklo_epi32(w, w);
}

/// The four texels from `r0` (and the row below, `stride` on) mixed as Filtered mixes them, given the weights
/// between the rows.
__m128i Mix16(const uint32_t* r0, int stride, int fx, __m128i rowWeights) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)), zero);
  const __m128i bottom =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + stride)), zero);
  const __m128i left = _mm_unpacklo_epi64(top, bottom), right = _mm_unpackhi_epi64(top, bottom);
  const __m128i wx = _mm_set1_epi16(static_cast<short>(fx));
  const __m128i rounding = _mm_set1_epi16(128);
  const __m128i rows = _mm_srli_epi16(
      _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(left, _mm_sub_epi16(_mm_set1_epi16(256), wx)),
                                  _mm_mullo_epi16(right, wx)),
                    rounding),
      8);
  const __m128i product = _mm_mullo_epi16(rows, rowWeights);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_srli_si128(product, 8)), rounding), 8);
}

/// A bilinear sample whose four texels lie within the texture.
__m128i Filtered16Inside(const CpuRasteriser::Pixels& texture, int64_t s, int64_t t) {
  const int64_t s8 = FilterPlace(s), t8 = FilterPlace(t);
  const uint32_t* r0 = texture.pixels + (t8 >> 8) * texture.stride + (s8 >> 8);
  return Mix16(r0, texture.stride, static_cast<int>(s8 & 255), RowWeights(static_cast<int>(t8 & 255)));
}

/// A bilinear sample, the same as Filtered.
__m128i Filtered16(const CpuRasteriser::Pixels& texture, int64_t s, int64_t t) {
  const int64_t x = FilterPlace(s) >> 8, y = FilterPlace(t) >> 8;
  if (x < 0 || y < 0 || x >= texture.width - 1 || y >= texture.height - 1)
    return Unpack16(Filtered(texture, s, t));
  return Filtered16Inside(texture, s, t);
}

/// Two pixels in the low and high lanes, times the colour unless white, over the destination or not, stored.
template <bool Blend, bool White>
void Store2(uint32_t* to, __m128i p, __m128i colour) {
  if (!White) p = MulDiv255(p, colour);
  if (Blend)
    p = Over16(p,
               _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(to)), _mm_setzero_si128()));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(p, p));
}

template <bool Blend, bool White>
void Store1(uint32_t* to, __m128i p, __m128i colour) {
  if (!White) p = MulDiv255(p, colour);
  *to = Blend ? Over16(p, *to) : Pack16(p);
}

/// Bilinear samples of a span whose samples and their neighbours all lie within the texture, two pixels a
/// step, times one colour.
template <bool Blend, bool White>
void FilteredSpan(const CpuRasteriser::Pixels& texture, uint32_t* to, int n, int64_t s, int64_t t, int64_t ds,
                  int64_t dt, uint32_t colour) {
  const __m128i k = _mm_unpacklo_epi64(Unpack16(colour), Unpack16(colour));
  const int stride = texture.stride;
  int i = 0;
  if (dt == 0) {
    // Upright: the span's two rows of texels and the weights between them are the same for every pixel.
    const int64_t t8 = FilterPlace(t);
    const uint32_t* row = texture.pixels + (t8 >> 8) * stride;
    const __m128i wy = RowWeights(static_cast<int>(t8 & 255));
    const auto sample = [&](int64_t at) {
      const int64_t s8 = FilterPlace(at);
      return Mix16(row + (s8 >> 8), stride, static_cast<int>(s8 & 255), wy);
    };
    for (; i + 1 < n; i += 2, s += 2 * ds)
      Store2<Blend, White>(to + i, _mm_unpacklo_epi64(sample(s), sample(s + ds)), k);
    if (i < n) Store1<Blend, White>(to + i, sample(s), k);
    return;
  }
  for (; i + 1 < n; i += 2, s += 2 * ds, t += 2 * dt)
    Store2<Blend, White>(
        to + i,
        _mm_unpacklo_epi64(Filtered16Inside(texture, s, t), Filtered16Inside(texture, s + ds, t + dt)), k);
  if (i < n) Store1<Blend, White>(to + i, Filtered16Inside(texture, s, t), k);
}

/// Texels one to a pixel, from `from` on (or back, where mirrored), times the colour, over the destination or
/// not; four a step, where clear ones are skipped and opaque white ones stored.
template <bool Blend>
void NearestRow(const uint32_t* from, bool isMirrored, uint32_t* to, int n, uint32_t colour) {
  const __m128i zero = _mm_setzero_si128();
  const bool white = colour == kWhite;
  const __m128i k = _mm_unpacklo_epi64(Unpack16(colour), Unpack16(colour));
  const auto shade = [&](__m128i p, __m128i d) {
    if (!white) p = MulDiv255(p, k);
    return Blend ? Over16(p, d) : p;
  };
  int i = 0;
  for (; i + 3 < n; i += 4) {
    const __m128i texels =
        isMirrored ? _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from - i - 3)), 0x1b)
                   : _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    __m128i* out = reinterpret_cast<__m128i*>(to + i);
    if (Blend) {
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(texels, zero)) == 0xffff) continue;
      if (white &&
          _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(texels, 24), _mm_set1_epi32(255))) == 0xffff) {
        _mm_storeu_si128(out, texels);
        continue;
      }
    } else if (white) {
      _mm_storeu_si128(out, texels);
      continue;
    }
    const __m128i d = Blend ? _mm_loadu_si128(out) : zero;
    _mm_storeu_si128(out,
                     _mm_packus_epi16(shade(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(d, zero)),
                                      shade(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(d, zero))));
  }
  for (; i < n; ++i) {
    __m128i p = Unpack16(isMirrored ? from[-i] : from[i]);
    if (!white) p = MulDiv255(p, Unpack16(colour));
    to[i] = Blend ? Over16(p, to[i]) : Pack16(p);
  }
}

/// The texel's colour mixed with its grey, `saturation` (in 1/65536) of the colour, rounded.
__m128i Desaturate16(__m128i p, int64_t saturation) {
  const int64_t b = _mm_extract_epi16(p, 0), g = _mm_extract_epi16(p, 1), r = _mm_extract_epi16(p, 2);
  // Weights of 0.299, 0.587 and 0.114 in 1/65536.
  const int64_t grey = r * 19595 + g * 38470 + b * 7471;
  const auto mix = [&](int64_t c) {
    const int64_t v = grey * 65536 + ((c << 16) - grey) * saturation;
    return static_cast<int>(std::clamp<int64_t>((v + (int64_t{1} << 31)) >> 32, 0, 255));
  };
  p = _mm_insert_epi16(p, mix(b), 0);
  p = _mm_insert_epi16(p, mix(g), 1);
  return _mm_insert_epi16(p, mix(r), 2);
}

/// How a shape's pixels are drawn.
enum class Path {
  kFill,  ///< One white texel.
  kCopy,  ///< Opaque, white, nearest, one texel to a pixel along rows.
  kNearest,
  kFiltered,
  kEffects,
};

}  // namespace

struct CpuRasteriser::Shape {
  int edges = 3;
  /// Inside edge e where a * X + b * Y + c - bias >= 0, in 1/256 of a pixel.
  int64_t a[4], b[4], c[4];
  int bias[4];
  /// Pixels whose centres may be inside, within the call's clip: [x0, x1) x [y0, y1).
  int x0, y0, x1, y1;
  /// Texel coordinates as planes in pixels: u0 + ux * x + uy * y.
  double u0, ux, uy, v0, vx, vy;
  /// Texel coordinates in 32.32 at pixel (x, y)'s centre: s00 + x * dsx + y * dsy.
  int64_t s00, dsx, dsy, t00, dtx, dty;
  Path path;
  /// The colour's planes, red, green, blue, alpha; one colour where flat.
  float c0[4], cx[4], cy[4];
  bool isFlat;
  uint32_t colour;
};

namespace {

/// One edge's bound on a row's pixels, walked from row to row exactly, without dividing.
struct Walker {
  int64_t q, r, d, stepQ, stepR;
  /// 1 a lower bound (-q), -1 an upper bound (q), 0 a level edge, inside while q >= 0.
  int kind;

  void Start(const CpuRasteriser::Shape& shape, int e, int y) {
    const int64_t a = shape.a[e], b = shape.b[e];
    const int64_t centre = static_cast<int64_t>(y) * 256 + 128;
    if (a == 0) {
      kind = 0;
      q = b * centre + shape.c[e] - shape.bias[e];
      stepQ = 256 * b;
      return;
    }
    kind = a > 0 ? 1 : -1;
    d = 256 * std::abs(a);
    const int64_t n = b * centre + shape.c[e] + 128 * a - shape.bias[e];
    q = FloorDiv(n, d);
    r = n - q * d;
    stepQ = FloorDiv(256 * b, d);
    stepR = 256 * b - stepQ * d;
  }
  void Step() {
    q += stepQ;
    if (kind == 0) return;
    r += stepR;
    if (r >= d) {
      r -= d;
      ++q;
    }
  }
};

Path PathOf(const CpuRasteriser::Call& call, const CpuRasteriser::Shape& shape) {
  if (call.effects) return Path::kEffects;
  const CpuRasteriser::Pixels& texture = call.texture;
  if (texture.width == 1 && texture.height == 1 && shape.isFlat && texture.pixels[0] == kWhite)
    return Path::kFill;
  if (!call.isNearest) return Path::kFiltered;
  if (!call.blends && shape.isFlat && shape.colour == kWhite && shape.vx == 0 &&
      std::abs(shape.ux * texture.width - 1.0) < 1e-6)
    return Path::kCopy;
  return Path::kNearest;
}

/// Draws a shape's pixels [lo, hi) of row y, whose memory is `row`.
class Shader {
 public:
  Shader(const CpuRasteriser::Call& call, const CpuRasteriser::Shape& shape) : _call(call), _shape(shape) {}

  void Draw(uint32_t* row, int y, int lo, int hi) const {
    switch (_shape.path) {
      case Path::kFill:
        return Fill(row, lo, hi);
      case Path::kCopy:
        return Copy(row, y, lo, hi);
      case Path::kNearest:
        return _call.blends ? Textured<false, true>(row, y, lo, hi) : Textured<false, false>(row, y, lo, hi);
      case Path::kFiltered:
        return _call.blends ? Textured<true, true>(row, y, lo, hi) : Textured<true, false>(row, y, lo, hi);
      case Path::kEffects:
        return WithEffects(row, y, lo, hi);
    }
  }

 private:
  int64_t S(int x, int y) const { return _shape.s00 + x * _shape.dsx + y * _shape.dsy; }
  int64_t T(int x, int y) const { return _shape.t00 + x * _shape.dtx + y * _shape.dty; }

  void Fill(uint32_t* row, int lo, int hi) const {
    const uint32_t colour = _shape.colour;
    if (!_call.blends || colour >> 24 == 255) {
      std::fill(row + lo, row + hi, colour);
    } else {
      for (int x = lo; x < hi; ++x) row[x] = Over(colour, row[x]);
    }
  }

  void Copy(uint32_t* row, int y, int lo, int hi) const {
    const CpuRasteriser::Pixels& texture = _call.texture;
    const int64_t s = S(lo, y);
    // Only where the span's texels follow one another as the nearest samples take them.
    if (((s + (hi - lo - 1) * _shape.dsx) >> 32) != (s >> 32) + (hi - lo - 1))
      return Textured<false, false>(row, y, lo, hi);
    const int64_t line = std::clamp<int64_t>(T(lo, y) >> 32, 0, texture.height - 1);
    const uint32_t* from = texture.pixels + line * texture.stride;
    int64_t first = s >> 32;
    int x = lo;
    for (; x < hi && first < 0; ++x, ++first) row[x] = from[0];
    const int64_t n = std::min<int64_t>(hi - x, texture.width - first);
    if (n > 0) {
      std::memcpy(row + x, from + first, static_cast<std::size_t>(n) * 4);
      x += static_cast<int>(n);
    }
    for (; x < hi; ++x) row[x] = from[texture.width - 1];
  }

  template <bool IsFiltered, bool Blend>
  void Textured(uint32_t* row, int y, int lo, int hi) const {
    const CpuRasteriser::Pixels& texture = _call.texture;
    const CpuRasteriser::Shape& shape = _shape;
    int64_t s = S(lo, y), t = T(lo, y);
    const int64_t ds = shape.dsx, dt = shape.dtx;
    const int n = hi - lo;
    if (shape.isFlat && dt == 0) {
      if (!IsFiltered && (std::llabs(ds - kTexel) < kTexel >> 8 || std::llabs(ds + kTexel) < kTexel >> 8)) {
        // One texel to a pixel along a row of the texture, as pictures on whole pixels are.
        const int64_t first = s >> 32, last = (s + (n - 1) * ds) >> 32, line = t >> 32;
        const bool isMirrored = ds < 0;
        const bool follow = isMirrored ? last == first - (n - 1) : last == first + (n - 1);
        if (follow && std::min(first, last) >= 0 && std::max(first, last) < texture.width && line >= 0 &&
            line < texture.height) {
          NearestRow<Blend>(texture.pixels + line * texture.stride + first, isMirrored, row + lo, n,
                            shape.colour);
          return;
        }
      }
    }
    if (IsFiltered && shape.isFlat) {
      // Where every sample of the span and its neighbours lie within the texture, nothing is clamped.
      const auto left = [](int64_t v) { return FilterPlace(v) >> 8; };
      const int64_t xa = left(s), xb = left(s + ds * (n - 1)), ya = left(t), yb = left(t + dt * (n - 1));
      if (std::min(xa, xb) >= 0 && std::max(xa, xb) <= texture.width - 2 && std::min(ya, yb) >= 0 &&
          std::max(ya, yb) <= texture.height - 2) {
        if (shape.colour == kWhite) {
          FilteredSpan<Blend, true>(texture, row + lo, n, s, t, ds, dt, kWhite);
        } else {
          FilteredSpan<Blend, false>(texture, row + lo, n, s, t, ds, dt, shape.colour);
        }
        return;
      }
    }
    if (shape.isFlat) {
      const uint32_t k = shape.colour, alpha = k >> 24;
      const bool white = k == kWhite;
      const bool grey = Channel(k, 0) == alpha && Channel(k, 8) == alpha && Channel(k, 16) == alpha;
      for (int x = lo; x < hi; ++x, s += ds, t += dt) {
        uint32_t texel = IsFiltered ? Filtered(texture, s, t) : Nearest(texture, s, t);
        if (!white) texel = grey ? MulPacked(texel, alpha) : MulChannels(texel, k);
        row[x] = Blend ? Over(texel, row[x]) : texel;
      }
      return;
    }
    const float fy = static_cast<float>(y) + 0.5f;
    float c[4];
    for (int ch = 0; ch < 4; ++ch) c[ch] = shape.c0[ch] + shape.cy[ch] * fy;
    for (int x = lo; x < hi; ++x, s += ds, t += dt) {
      const uint32_t texel = IsFiltered ? Filtered(texture, s, t) : Nearest(texture, s, t);
      const float fx = static_cast<float>(x) + 0.5f;
      const uint32_t colour = MulChannels(texel, Pack(c[0] + shape.cx[0] * fx, c[1] + shape.cx[1] * fx,
                                                      c[2] + shape.cx[2] * fx, c[3] + shape.cx[3] * fx));
      row[x] = Blend ? Over(colour, row[x]) : colour;
    }
  }

  /// In eight bits a channel as the other paths, the shape's distance and the mask's place in floats.
  void WithEffects(uint32_t* row, int y, int lo, int hi) const {
    const CpuRasteriser::Effects& e = *_call.effects;
    const CpuRasteriser::Pixels& texture = _call.texture;
    const CpuRasteriser::Shape& shape = _shape;
    int64_t s = S(lo, y), t = T(lo, y);
    const bool isShaped = e.features & CpuRasteriser::Effects::kShaped;
    const bool isMasked = e.features & CpuRasteriser::Effects::kMasked;
    const bool isDesaturated = e.features & CpuRasteriser::Effects::kDesaturated;
    const int64_t saturation = std::llround(static_cast<double>(e.saturation) * 65536);
    const float fy = static_cast<float>(y) + 0.5f;
    const auto& m = e.pixelToShape;
    const auto& mm = e.pixelToMask;
    const float inversePixel = 1 / e.pixelWidth;
    const auto coverage = [&](float d) { return std::clamp(0.5f - d * inversePixel, 0.0f, 1.0f); };
    const float shapeX = m[2] * fy + m[4], shapeY = m[3] * fy + m[5];
    const float maskX = mm[2] * fy + mm[4], maskY = mm[3] * fy + mm[5];
    const float radiusLimit = std::min(e.halfSize[0], e.halfSize[1]);
    const __m128i full = _mm_set1_epi16(255);
    for (int x = lo; x < hi; ++x, s += shape.dsx, t += shape.dtx) {
      const float fx = static_cast<float>(x) + 0.5f;
      __m128i p = _call.isNearest ? Unpack16(Nearest(texture, s, t)) : Filtered16(texture, s, t);
      if (isDesaturated) p = Desaturate16(p, saturation);
      float alpha;
      uint32_t k;
      if (shape.isFlat) {
        k = shape.colour;
        alpha = shape.c0[3];
      } else {
        float c[4];
        for (int ch = 0; ch < 4; ++ch) c[ch] = shape.c0[ch] + shape.cx[ch] * fx + shape.cy[ch] * fy;
        k = Pack(c[0], c[1], c[2], c[3]);
        alpha = c[3];
      }
      if (k != kWhite) p = MulDiv255(p, Unpack16(k));
      if (isShaped) {
        const float qx = m[0] * fx + shapeX, qy = m[1] * fx + shapeY;
        const float pairX = qy > 0 ? e.radii[0] : e.radii[3], pairY = qy > 0 ? e.radii[1] : e.radii[2];
        const float radius = std::min(qx < 0 ? pairX : pairY, radiusLimit);
        const float cornerX = std::abs(qx) - e.halfSize[0] + radius,
                    cornerY = std::abs(qy) - e.halfSize[1] + radius;
        const float outside = cornerX > 0 && cornerY > 0
                                  ? std::sqrt(cornerX * cornerX + cornerY * cornerY) - radius
                                  : std::max(cornerX, 0.0f) + std::max(cornerY, 0.0f) +
                                        std::min(std::max(cornerX, cornerY), 0.0f) - radius;
        const float cover = coverage(outside);
        if (cover <= 0 && _call.blends) continue;
        if (e.outlineThickness > 0) {
          const float w = coverage(outside + e.outlineThickness);
          if (w < 1) {
            const auto& o = e.outlineColor;
            const __m128i outline = Unpack16(Pack(o[0] * alpha, o[1] * alpha, o[2] * alpha, o[3] * alpha));
            const __m128i w16 = _mm_set1_epi16(static_cast<short>(std::lround(w * 255)));
            p = _mm_add_epi16(MulDiv255(p, w16), MulDiv255(outline, _mm_sub_epi16(full, w16)));
          }
        }
        if (cover < 1) p = MulDiv255(p, _mm_set1_epi16(static_cast<short>(std::lround(cover * 255))));
      }
      if (isMasked) {
        const float px = mm[0] * fx + maskX, py = mm[1] * fx + maskY;
        const float ix = std::clamp(px, 0.0f, 1.0f), iy = std::clamp(py, 0.0f, 1.0f);
        if (ix != px || iy != py) {
          if (_call.blends) continue;
          p = _mm_setzero_si128();
        } else {
          const CpuRasteriser::Pixels& mask = e.mask;
          const int64_t ms = std::llround((static_cast<double>(e.maskRegion[0]) + ix * e.maskRegion[2]) *
                                          mask.width * kTexel);
          const int64_t mt = std::llround((static_cast<double>(e.maskRegion[1]) + iy * e.maskRegion[3]) *
                                          mask.height * kTexel);
          p = MulDiv255(p, _mm_set1_epi16(static_cast<short>(Filtered(mask, ms, mt) >> 24)));
        }
      }
      row[x] = _call.blends ? Over16(p, row[x]) : Pack16(p);
    }
  }

  const CpuRasteriser::Call& _call;
  const CpuRasteriser::Shape& _shape;
};

/// Whether the edge from (dx, dy) takes the pixel centres that it goes through: left and bottom edges do,
/// with y up and the inside on the left.
int Bias(int64_t dx, int64_t dy) { return dy < 0 || (dy == 0 && dx > 0) ? 0 : 1; }

}  // namespace

CpuRasteriser::CpuRasteriser(int helpers) {
  for (int i = 0; i < helpers; ++i) _helpers.emplace_back([this, i] { Work(i); });
}

CpuRasteriser::~CpuRasteriser() {
  {
    std::lock_guard lock(_mutex);
    _isStopping = true;
    ++_frame;
  }
  _wake.notify_all();
  for (std::thread& helper : _helpers) helper.join();
}

void CpuRasteriser::Work(int index) {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [&] { return _frame != seen; });
      seen = _frame;
      if (_isStopping) return;
      if (index >= _helping) continue;
    }
    for (int band; (band = _nextBand.fetch_add(1)) < _bands;) DrawBand(band);
    std::lock_guard lock(_mutex);
    if (--_working == 0) _done.notify_one();
  }
}

void CpuRasteriser::Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                         std::span<const Call> calls, const Target& target, std::span<const PixelBox> boxes,
                         int threads) {
  _target = target;
  const PixelBox whole{0, 0, target.pixels.width, target.pixels.height};
  _boxes.clear();
  long pixels = 0;
  for (const PixelBox& box : boxes) {
    const PixelBox inside = box.Intersection(whole);
    if (inside.IsEmpty()) continue;
    _boxes.push_back(inside);
    pixels += inside.Area();
  }
  if (_boxes.empty()) return;
  Prepare(vertices, indices, calls);
  _bands = (target.pixels.height + kBandRows - 1) / kBandRows;
  const int most = std::min(static_cast<int>(_helpers.size()) + 1, _bands);
  _lastThreads = std::clamp(
      threads > 0 ? threads : static_cast<int>((pixels + kPixelsPerThread - 1) / kPixelsPerThread), 1, most);
  if (_lastThreads == 1) {
    for (int band = 0; band < _bands; ++band) DrawBand(band);
    return;
  }
  {
    std::lock_guard lock(_mutex);
    _nextBand = 0;
    _helping = _lastThreads - 1;
    _working = _helping;
    ++_frame;
  }
  _wake.notify_all();
  for (int band; (band = _nextBand.fetch_add(1)) < _bands;) DrawBand(band);
  std::unique_lock lock(_mutex);
  _done.wait(lock, [&] { return _working == 0; });
}

void CpuRasteriser::Prepare(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            std::span<const Call> calls) {
  _shapes.clear();
  _jobs.clear();
  const PixelBox whole{0, 0, _target.pixels.width, _target.pixels.height};
  for (const Call& call : calls) {
    Job job{&call, static_cast<int>(_shapes.size()), 0,
            call.scissor.Intersection(call.viewport).Intersection(whole)};
    if (job.clip.IsEmpty()) continue;
    // Half its size and its centre, as the viewport maps positions.
    const float width = static_cast<float>(call.viewport.right - call.viewport.left);
    const float height = static_cast<float>(call.viewport.top - call.viewport.bottom);
    const float viewport[4] = {width * 0.5f, height * 0.5f,
                               static_cast<float>(call.viewport.left) + width * 0.5f,
                               static_cast<float>(call.viewport.bottom) + height * 0.5f};
    const auto corner = [&](int k) {
      return &vertices[call.isIndexed ? indices[call.first + k] : static_cast<std::size_t>(call.first + k)];
    };
    // A quad as one shape where it can be, else as its triangles 0 1 2 and 0 2 3.
    const auto addQuad = [&](const Vertex* const* quad) {
      if (AddQuad(job, quad, viewport)) return;
      const Vertex* first[3] = {quad[0], quad[1], quad[2]};
      const Vertex* second[3] = {quad[0], quad[2], quad[3]};
      AddTriangle(job, first, viewport);
      AddTriangle(job, second, viewport);
    };
    for (int k = 0; k + 2 < call.count;) {
      if (call.isFourCorners) {
        if (k + 3 >= call.count) break;
        const Vertex* quad[4] = {corner(k), corner(k + 1), corner(k + 2), corner(k + 3)};
        addQuad(quad);
        k += 4;
        continue;
      }
      // The batcher's quads come as corners 0 1 2, 0 2 3.
      if (k + 5 < call.count && IsSameCorner(*corner(k + 3), *corner(k)) &&
          IsSameCorner(*corner(k + 4), *corner(k + 2))) {
        const Vertex* quad[4] = {corner(k), corner(k + 1), corner(k + 2), corner(k + 5)};
        addQuad(quad);
        k += 6;
        continue;
      }
      const Vertex* triangle[3] = {corner(k), corner(k + 1), corner(k + 2)};
      AddTriangle(job, triangle, viewport);
      k += 3;
    }
    job.shapes = static_cast<int>(_shapes.size()) - job.firstShape;
    if (job.shapes > 0) _jobs.push_back(job);
  }
}

namespace {

/// A position in pixels as the viewport maps it, in floats.
void Place(const CpuRasteriser::Vertex& vertex, const float* viewport, double& x, double& y) {
  x = vertex.position.x * viewport[0] + viewport[2];
  y = vertex.position.y * viewport[1] + viewport[3];
}

/// A coordinate in pixels snapped to 1/256 of a pixel, halves to even as a float becomes fixed point in the
/// processor's own rounding: a corner exactly between two steps goes where a GPU puts it, and the edges
/// through it take the same pixels.
int64_t Snap(double v) { return std::llrint(v * 256); }

/// Corners are drawn as they are within so many pixels of the picture's corner each way, and shapes that
/// reach beyond are cut there first, as a GPU clips what lies beyond its guard band: in 1/256 of a pixel, no
/// product of the edges' setup and walk then comes near 2^63.
constexpr double kGuard = 1 << 20;

bool IsWithinGuard(double x, double y) { return std::abs(x) <= kGuard && std::abs(y) <= kGuard; }

/// The shape's edges from corner to corner in `order`, which turns with the inside on the left.
void SetEdges(CpuRasteriser::Shape& shape, const int64_t* X, const int64_t* Y, const int* order, int edges) {
  shape.edges = edges;
  for (int e = 0; e < edges; ++e) {
    const int i = order[e], j = order[(e + 1) % edges];
    const int64_t dx = X[j] - X[i], dy = Y[j] - Y[i];
    shape.a[e] = -dy;
    shape.b[e] = dx;
    shape.c[e] = dy * X[i] - dx * Y[i];
    shape.bias[e] = Bias(dx, dy);
  }
}

/// The pixels whose centres may lie within corners between `low` and `high` (in 1/256), within [from, to).
void Bounds(int64_t low, int64_t high, int from, int to, int& first, int& end) {
  first = static_cast<int>(std::max<int64_t>(from, FloorDiv(low - 128, 256)));
  end = static_cast<int>(std::min<int64_t>(to, FloorDiv(high - 128, 256) + 2));
}

}  // namespace

bool CpuRasteriser::AddQuad(const Job& job, const Vertex* const* corners, const float* viewport) {
  int64_t X[4], Y[4];
  double x[4], y[4];
  for (int i = 0; i < 4; ++i) {
    Place(*corners[i], viewport, x[i], y[i]);
    // Cut as two triangles.
    if (!IsWithinGuard(x[i], y[i])) return false;
    X[i] = Snap(x[i]);
    Y[i] = Snap(y[i]);
  }
  int sign = 0;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4, k = (i + 2) % 4;
    const int64_t cross = (X[j] - X[i]) * (Y[k] - Y[j]) - (Y[j] - Y[i]) * (X[k] - X[j]);
    const int turn = cross > 0 ? 1 : cross < 0 ? -1 : 0;
    if (turn == 0 || (sign != 0 && turn != sign)) return false;
    sign = turn;
  }
  const std::size_t before = _shapes.size();
  AddTriangle(job, corners, viewport, true);
  if (_shapes.size() == before) return false;
  Shape& shape = _shapes.back();
  // The fourth corner on the first triangle's planes, told from the quad alone.
  const auto near = [](double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; };
  const Vertex& last = *corners[3];
  bool isOnPlanes = near(shape.u0 + shape.ux * x[3] + shape.uy * y[3], last.uv.x, 1e-6) &&
                    near(shape.v0 + shape.vx * x[3] + shape.vy * y[3], last.uv.y, 1e-6);
  const float* colour = &last.color.r;
  const float* firstColour = &corners[0]->color.r;
  for (int ch = 0; ch < 4 && isOnPlanes; ++ch)
    isOnPlanes = near(shape.c0[ch] + shape.cx[ch] * x[3] + shape.cy[ch] * y[3], colour[ch], 1e-5) &&
                 (!shape.isFlat || colour[ch] == firstColour[ch]);
  if (!isOnPlanes) {
    _shapes.pop_back();
    return false;
  }
  int order[4] = {0, 1, 2, 3};
  if (sign < 0) std::swap(order[1], order[3]);
  const auto [left, right] = std::minmax({X[0], X[1], X[2], X[3]});
  const auto [bottom, top] = std::minmax({Y[0], Y[1], Y[2], Y[3]});
  Bounds(left, right, job.clip.left, job.clip.right, shape.x0, shape.x1);
  Bounds(bottom, top, job.clip.bottom, job.clip.top, shape.y0, shape.y1);
  if (shape.x0 >= shape.x1 || shape.y0 >= shape.y1) {
    _shapes.pop_back();
    return true;
  }
  SetEdges(shape, X, Y, order, 4);
  return true;
}

namespace {

/// The texel coordinates' and the colour's planes of the triangle at these places, and how it is drawn;
/// false where its corners lie on a line.
bool SetPlanes(CpuRasteriser::Shape& shape, const CpuRasteriser::Call& call,
               const CpuRasteriser::Vertex* const* corners, const double* x, const double* y) {
  const double d1x = x[1] - x[0], d1y = y[1] - y[0], d2x = x[2] - x[0], d2y = y[2] - y[0];
  const double det = d1x * d2y - d2x * d1y;
  if (det == 0) return false;
  const auto plane = [&](double f0, double f1, double f2, double& base, double& fx, double& fy) {
    fx = ((f1 - f0) * d2y - (f2 - f0) * d1y) / det;
    fy = ((f2 - f0) * d1x - (f1 - f0) * d2x) / det;
    base = f0 - fx * x[0] - fy * y[0];
  };
  plane(corners[0]->uv.x, corners[1]->uv.x, corners[2]->uv.x, shape.u0, shape.ux, shape.uy);
  plane(corners[0]->uv.y, corners[1]->uv.y, corners[2]->uv.y, shape.v0, shape.vx, shape.vy);
  const float* colour[3] = {&corners[0]->color.r, &corners[1]->color.r, &corners[2]->color.r};
  shape.isFlat = true;
  for (int ch = 0; ch < 4; ++ch) {
    double base, fx, fy;
    plane(colour[0][ch], colour[1][ch], colour[2][ch], base, fx, fy);
    shape.c0[ch] = static_cast<float>(base);
    shape.cx[ch] = static_cast<float>(fx);
    shape.cy[ch] = static_cast<float>(fy);
    if (colour[0][ch] != colour[1][ch] || colour[0][ch] != colour[2][ch]) shape.isFlat = false;
  }
  shape.colour = Pack(corners[0]->color.r, corners[0]->color.g, corners[0]->color.b, corners[0]->color.a);
  const double one = static_cast<double>(kTexel);
  const double w = call.texture.width, h = call.texture.height;
  shape.s00 = std::llround((shape.u0 + 0.5 * shape.ux + 0.5 * shape.uy) * w * one);
  shape.dsx = std::llround(shape.ux * w * one);
  shape.dsy = std::llround(shape.uy * w * one);
  shape.t00 = std::llround((shape.v0 + 0.5 * shape.vx + 0.5 * shape.vy) * h * one);
  shape.dtx = std::llround(shape.vx * h * one);
  shape.dty = std::llround(shape.vy * h * one);
  shape.path = PathOf(call, shape);
  return true;
}

/// The part of a polygon within the guard band, cut by one of its sides after another: `side` 0 to 3 keeps
/// x >= -kGuard, x <= kGuard, y >= -kGuard, y <= kGuard. Corners that a side makes lie on it.
int CutByGuard(std::array<double, 8>& x, std::array<double, 8>& y, int n) {
  for (int side = 0; side < 4 && n > 0; ++side) {
    const double bound = side % 2 == 0 ? -kGuard : kGuard;
    std::array<double, 8>& along = side < 2 ? x : y;
    std::array<double, 8>& across = side < 2 ? y : x;
    const auto isInside = [&](int i) { return side % 2 == 0 ? along[i] >= bound : along[i] <= bound; };
    std::array<double, 8> keptAlong, keptAcross;
    int kept = 0;
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      if (isInside(i)) {
        keptAlong[kept] = along[i];
        keptAcross[kept++] = across[i];
      }
      if (isInside(i) != isInside(j)) {
        // On the line through both, a * along + k = b * across. Products of the corners' floats are exact in
        // doubles, so the cut lies on the edge to a double's precision however far off its ends are.
        const double a = across[j] - across[i], b = along[j] - along[i];
        const double k = along[j] * across[i] - across[j] * along[i];
        keptAlong[kept] = bound;
        keptAcross[kept++] = (a * bound + k) / b;
      }
    }
    along = keptAlong;
    across = keptAcross;
    n = kept;
  }
  return n;
}

}  // namespace

void CpuRasteriser::AddTriangle(const Job& job, const Vertex* const* corners, const float* viewport,
                                bool keepEmpty) {
  double x[3], y[3];
  for (int i = 0; i < 3; ++i) Place(*corners[i], viewport, x[i], y[i]);
  if (!IsWithinGuard(x[0], y[0]) || !IsWithinGuard(x[1], y[1]) || !IsWithinGuard(x[2], y[2]))
    return AddCut(job, corners, x, y);
  int64_t X[3], Y[3];
  for (int i = 0; i < 3; ++i) {
    X[i] = Snap(x[i]);
    Y[i] = Snap(y[i]);
  }
  const int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
  if (area == 0) return;
  int order[3] = {0, 1, 2};
  if (area < 0) std::swap(order[1], order[2]);
  Shape shape;
  const auto [left, right] = std::minmax({X[0], X[1], X[2]});
  const auto [bottom, top] = std::minmax({Y[0], Y[1], Y[2]});
  Bounds(left, right, job.clip.left, job.clip.right, shape.x0, shape.x1);
  Bounds(bottom, top, job.clip.bottom, job.clip.top, shape.y0, shape.y1);
  if (!keepEmpty && (shape.x0 >= shape.x1 || shape.y0 >= shape.y1)) return;
  SetEdges(shape, X, Y, order, 3);
  // The planes, from the unsnapped positions.
  if (!SetPlanes(shape, *job.call, corners, x, y)) return;
  _shapes.push_back(shape);
}

void CpuRasteriser::AddCut(const Job& job, const Vertex* const* corners, const double* x, const double* y) {
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return;
  }
  // The planes are the whole triangle's, so that no pixel's sample depends on where it was cut.
  Shape planes;
  if (!SetPlanes(planes, *job.call, corners, x, y)) return;
  std::array<double, 8> cutX{x[0], x[1], x[2]}, cutY{y[0], y[1], y[2]};
  const int n = CutByGuard(cutX, cutY, 3);
  std::array<int64_t, 8> X, Y;
  for (int i = 0; i < n; ++i) {
    X[i] = Snap(cutX[i]);
    Y[i] = Snap(cutY[i]);
  }
  // A fan of triangles from the first corner: they share their snapped edges, so each pixel is drawn once.
  for (int k = 1; k + 1 < n; ++k) {
    const int64_t fanX[3] = {X[0], X[k], X[k + 1]}, fanY[3] = {Y[0], Y[k], Y[k + 1]};
    const int64_t area =
        (fanX[1] - fanX[0]) * (fanY[2] - fanY[0]) - (fanX[2] - fanX[0]) * (fanY[1] - fanY[0]);
    if (area == 0) continue;
    int order[3] = {0, 1, 2};
    if (area < 0) std::swap(order[1], order[2]);
    Shape shape = planes;
    const auto [left, right] = std::minmax({fanX[0], fanX[1], fanX[2]});
    const auto [bottom, top] = std::minmax({fanY[0], fanY[1], fanY[2]});
    Bounds(left, right, job.clip.left, job.clip.right, shape.x0, shape.x1);
    Bounds(bottom, top, job.clip.bottom, job.clip.top, shape.y0, shape.y1);
    if (shape.x0 >= shape.x1 || shape.y0 >= shape.y1) continue;
    SetEdges(shape, fanX, fanY, order, 3);
    _shapes.push_back(shape);
  }
}

void CpuRasteriser::DrawBand(int band) {
  const Pixels& picture = _target.pixels;
  const int bandBottom = band * kBandRows, bandTop = std::min(picture.height, bandBottom + kBandRows);
  for (const PixelBox& box : _boxes) {
    const int rowsBottom = std::max(box.bottom, bandBottom), rowsTop = std::min(box.top, bandTop);
    if (rowsBottom >= rowsTop) continue;
    for (const Job& job : _jobs) {
      if (job.clip.top <= rowsBottom || job.clip.bottom >= rowsTop || job.clip.right <= box.left ||
          job.clip.left >= box.right)
        continue;
      for (int k = 0; k < job.shapes; ++k) {
        const Shape& shape = _shapes[job.firstShape + k];
        const int y0 = std::max(shape.y0, rowsBottom), y1 = std::min(shape.y1, rowsTop);
        const int x0 = std::max(shape.x0, box.left), x1 = std::min(shape.x1, box.right);
        if (y0 >= y1 || x0 >= x1) continue;
        const Shader shader(*job.call, shape);
        Walker walkers[4];
        for (int e = 0; e < shape.edges; ++e) walkers[e].Start(shape, e, y0);
        for (int y = y0; y < y1; ++y) {
          int64_t lo = x0, hi = x1 - 1;
          bool isEmpty = false;
          for (int e = 0; e < shape.edges; ++e) {
            Walker& walker = walkers[e];
            if (walker.kind > 0) {
              lo = std::max(lo, -walker.q);
            } else if (walker.kind < 0) {
              hi = std::min(hi, walker.q);
            } else {
              isEmpty |= walker.q < 0;
            }
            walker.Step();
          }
          if (isEmpty || lo > hi) continue;
          const int line = _target.isFromTheTop ? picture.height - 1 - y : y;
          shader.Draw(picture.pixels + static_cast<std::size_t>(line) * picture.stride, y,
                      static_cast<int>(lo), static_cast<int>(hi) + 1);
        }
      }
    }
  }
}
