#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/vertex.h"

/// Draws what the batcher sends, on the processor: textured triangles and the batcher's quads (corners 0 1 2,
/// 0 2 3) into a picture of premultiplied 32-bit pixels, `0xAARRGGBB` in a word (cairo's order, which the
/// atlas's pages hold too), nearest or filtered, blended or not, with the effects of the effects program.
///
/// It keeps a GPU's rules, so that its pictures are those of a GL ES 3 rasteriser within 1 of 255 in a few
/// pixels along outlines, and the same in whatever boxes they are drawn:
/// - Positions map from clip space through the call's viewport as a vertex stage does, in floats, and snap to
///   1/256 of a pixel, halves to even. A pixel is covered where its centre is inside every edge, tested
///   exactly in integers; an edge through a centre takes it where it is a left edge or a bottom edge (pixels
///   counted up from the picture's bottom), so that shapes that share an edge cover each pixel of it once.
///   A triangle with a corner more than 2^20 pixels off is first cut at that guard band, keeping its planes,
///   as a GPU clips what reaches beyond its own.
/// - A quad whose second triangle lies on its first's planes is drawn as one convex shape; that is told from
///   the quad alone.
/// - Texel coordinates are planes in 32.32 fixed point at absolute pixel centres, so that no pixel's sample
///   depends on the box, band or span that it is drawn in. Nearest samples take the texel that holds the
///   point; the bilinear filter rounds its weights to 1/256, mixes the two texels of each row and then the
///   rows, each mix rounded. Samples clamp to the texture's edge.
/// - Colour times texel and the blend `source + destination * (1 - source alpha)` are rounded per channel.
/// - The way a shape's pixels are drawn (a fill, a copy of rows, nearest rows, filtered spans, the effects)
///   is chosen per shape, never per box or band, and gives the same bits as the general code would.
///
/// A frame is drawn in bands of rows over the calling thread and up to `helpers` threads of its own, which
/// sleep between frames; a frame of few pixels takes fewer of them. `Draw` returns when the picture is done.
class CpuRasteriser {
 public:
  /// A picture drawn into, or a texture read: `stride` pixels from one row to the next.
  struct Pixels {
    std::uint32_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
  };
  /// A picture drawn into. Its pixel (x, y), with y counted up from the bottom as viewports, scissors and
  /// boxes are, is at row `height - 1 - y` in memory where the rows run from the top, else at row y.
  struct Target {
    Pixels pixels;
    bool isFromTheTop = true;
  };
  using Vertex = ::Vertex;
  /// The effects' numbers, as the effects program takes them; a pixel's place is its centre in the target's
  /// pixels counted up from the bottom.
  struct Effects {
    enum Feature { kDesaturated = 1, kShaped = 2, kMasked = 4 };
    int features = 0;
    /// The texel's colour mixed with its grey, so much of it.
    float saturation = 1;
    /// A rounded rectangle about the origin, from a pixel's place (a 3x2 matrix in columns); its corners'
    /// radii, top left, top right, bottom right, bottom left; an outline inside its edge, premultiplied, and
    /// the width of a pixel in the shape's units, over which its edges fade.
    std::array<float, 6> pixelToShape{};
    std::array<float, 2> halfSize{};
    std::array<float, 4> radii{};
    float outlineThickness = 0;
    std::array<float, 4> outlineColor{};
    float pixelWidth = 1;
    /// The mask's alpha multiplies the pixel: from a pixel's place to 0..1 across the mask (nothing outside),
    /// and from there to texel coordinates in `mask` (origin and size).
    std::array<float, 6> pixelToMask{};
    std::array<float, 4> maskRegion{};
    Pixels mask;
  };
  struct Call {
    Pixels texture;
    bool isNearest = false;
    bool blends = true;
    /// Pixels of the target, counted up from its bottom.
    PixelBox viewport;
    PixelBox scissor;
    /// Triangles of `count` corners from `first`: the vertices themselves, or the indices of vertices; or
    /// quads of four vertices each, drawn as corners 0 1 2, 0 2 3.
    int first = 0;
    int count = 0;
    bool isIndexed = false;
    bool isFourCorners = false;
    /// Null for none.
    const Effects* effects = nullptr;
  };

  /// Bands of rows that a thread takes at a time.
  static constexpr int kBandRows = 32;
  /// A frame takes one thread more for each so many pixels in its boxes. One thread costs the least processor
  /// time: the game's frames at 1280x720 took 0.7 to 3.1 ms of it at a window's pace on one, up to 1.2 ms
  /// more on four. At 2560x1440 four took a tenth to a quarter more than one, but their slowest frames took
  /// under 3 ms where one thread's took 8 to 9.5.
  static constexpr long kPixelsPerThread = 1 << 20;

  explicit CpuRasteriser(int helpers);
  ~CpuRasteriser();
  CpuRasteriser(const CpuRasteriser&) = delete;
  CpuRasteriser& operator=(const CpuRasteriser&) = delete;

  /// Draws the calls in order into the boxes of the target, which must not overlap; nothing outside them
  /// changes. The vertices, indices, textures and effects must stay until it returns. In `threads` threads
  /// if given (as far as there are helpers and bands), else in as many as its pixels want.
  void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
            std::span<const Call> calls, const Target& target, std::span<const PixelBox> boxes,
            int threads = 0);

  /// How many threads the last frame was drawn in.
  int LastThreads() const { return _lastThreads; }

  /// A triangle, or a convex quad whose two triangles share their planes, ready to draw.
  struct Shape;

 private:
  struct Job {
    const Call* call;
    int firstShape;
    int shapes;
    PixelBox clip;
  };

  void Prepare(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
               std::span<const Call> calls);
  bool AddQuad(const Job& job, const Vertex* const* corners, const float* viewport);
  void AddTriangle(const Job& job, const Vertex* const* corners, const float* viewport,
                   bool keepEmpty = false);
  /// A triangle that reaches beyond the guard band, cut there, as the triangles of what is left, at these
  /// places in pixels.
  void AddCut(const Job& job, const Vertex* const* corners, const double* x, const double* y);
  void DrawBand(int band);
  /// A helper's loop: it draws bands of the frames that take it, the `index`th helper.
  void Work(int index);

  std::vector<Shape> _shapes;
  std::vector<Job> _jobs;
  Target _target;
  std::vector<PixelBox> _boxes;
  int _lastThreads = 0;

  std::vector<std::thread> _helpers;
  std::mutex _mutex;
  std::condition_variable _wake, _done;
  std::uint64_t _frame = 0;
  int _helping = 0;
  int _working = 0;
  bool _isStopping = false;
  std::atomic<int> _nextBand{0};
  int _bands = 0;
};
