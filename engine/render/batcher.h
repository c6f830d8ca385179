#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

/// The convex outlines that the ink of a raster may be drawn over where it turns, within the texels that a
/// quad shows of it: for each count of quads of a fan, the outline of the least area, in texels, that takes
/// no more. They are the same while the picture turns and however large it is shown.
struct InkOutlines {
  std::uint64_t serial = 0;
  std::array<float, 4> shown{};
  std::vector<std::vector<Vec2>> corners;
  std::vector<float> areas;
};

/// What the choice of the parts of a quad over its ink lays out, kept from quad to quad so that a frame
/// takes no memory for it.
struct InkScratch {
  std::vector<InkCells::Cells> runs;
  std::vector<Vec2> corners;
  std::vector<DrawList::Vertex> fan;
};

/// The parts over which the quads of a picture at rest are drawn over its ink, and the box of pixels where
/// their samples may find ink. They are made from the quads, the raster and its place in the art, and the
/// transform onto the screen alone, and are kept with all of those, so that they are used again only where
/// every one of them is the same to the bit.
struct InkedParts {
  std::uint64_t serial = 0;
  Rect area;
  Affine worldToPixels;
  float frameReach = 0;
  std::vector<DrawList::Quad> quads;
  std::vector<DrawList::Quad> parts;
  Vec2 lowest, highest;
  /// The frame that last used them.
  std::uint64_t frame = 0;
};

/// Turns the draw lists of a frame into as few GL draw calls as their order allows, and draws all of the
/// frame or only some of its pixels.
class Batcher {
 public:
  /// Where a list goes, in pixels from the framebuffer's lower left corner.
  struct Target {
    Rect viewport;
    Affine worldToPixels;
    TextureCache::Patience patience = TextureCache::Patience::None;
  };

  Batcher(TextureCache& textures, Canvas& canvas);

  /// Starts a frame.
  void Begin();
  /// Lets go of what the canvas keeps of the textures that the frames before drew with, before a new
  /// scene's textures are made.
  void LetGoOfTextures();
  /// Paints the pixels, under what comes after.
  void Fill(const Rect& pixels, const Color& color);
  /// Adds what a camera shows, over what came before.
  void Add(const DrawList& list, const Target& target);
  /// The draw calls before the first of those that move: what they draw lies under all that moves. None
  /// where nothing moves, or where they are only fills. Where all the calls above the last at rest move, and
  /// reach over much more than what moves beneath them, those beneath them, moving or not: what they draw
  /// changes in fewer pixels than what is drawn over it.
  int StillUnder() const;
  /// What the frame draws, back to front. A piece looks as all of its draw call does: a software rasteriser
  /// chooses how it draws a call by all that is in it, so that a piece may come out otherwise beside others.
  /// The pieces of the first `apart` calls, drawn into a picture of their own, look otherwise.
  std::vector<Piece> Pieces(int apart = 0) const;
  /// Of the pieces, those of the first so many calls.
  int PiecesOf(int calls) const;
  int Calls() const { return static_cast<int>(_batches.size()); }
  /// The vertices sent to the rasteriser since the frame began.
  long VerticesSent() const { return _verticesSent; }
  /// The programs compiled so far.
  int Programs() const;
  /// Makes ahead what the canvas takes to draw the effects that most levels show: after the first picture,
  /// which seldom shows them and waits for what is made before it.
  void MakeUsualEffects();
  /// From the next frame on, draws each picture over all of its quads, clear parts and all, or only over its
  /// ink: the two look alike.
  void DrawClearParts(bool isDrawn) { _isClearDrawn = isDrawn; }
  /// Draws these pixels of the frame into the picture, or the window's, of the calls from `first` on, or
  /// before `last`, the right way up or upside down; returns the number of draw calls.
  int Draw(Canvas::Picture* target, std::span<const PixelBox> boxes, int first = 0, int last = -1,
           bool isUpsideDown = false);
  /// The share of the screen's tiles that the calls before `last` that move reach into: what they draw
  /// changes there, in this frame or in one of the next few.
  float MovingShare(int last, const PixelBox& screen) const;
  /// The draw calls that `Draw` would make.
  int CallsOver(std::span<const PixelBox> boxes, int first = 0, int last = -1) const;

 private:
  using Vertex = Canvas::Vertex;

  /// Draw calls that follow one another and differ only in their pixels.
  struct Batch {
    unsigned texture = 0;
    bool blends = false;
    /// Samples the nearest texel, where that is what linear filtering would give.
    bool isNearest = false;
    /// Every quad is a rectangle along the screen's rows, and so are its texels.
    bool isRectangles = false;
    bool hasEffects = false;
    bool isMoving = false;
    /// Moves, and is not held where it was: its pieces differ from the frame before's whatever call they are
    /// in, and are drawn again.
    bool isRedrawn = false;
    int camera = 0;  ///< Below 0 for a fill.
    Rect viewport;
    Affine worldToPixels;
    PixelBox scissor;
    std::optional<DrawList::Effect> effect;
    std::optional<DrawList::Mask> mask;
    std::optional<Atlas::Region> maskRegion;
    int firstPiece = 0;
    int pieceCount = 0;
    PixelBox bounds;
    /// The pixels of the boxes of the calls that were joined into this one, each counted apart.
    long reach = 0;
  };

  /// Whether the call sends each quad as its four corners and six indices, rather than as six vertices: the
  /// software rasteriser's quicker way for upright rectangles takes only quads sent as six vertices, quad by
  /// quad, and only pictures sampled the nearest way. Filtered pictures and effects never take it, and come
  /// out the same sent either way, for a third fewer vertices to shade.
  static bool IsIndexed(const Batch& batch) { return !batch.isNearest; }

  /// The vertices of a piece.
  struct Span {
    int first = 0;
    int count = 0;
  };

  void Append(const DrawList& list, const DrawList::Mesh& mesh, const Target& target);
  void Append(const DrawList::Mesh& mesh, std::span<const DrawList::Quad> quads, bool hasEffects,
              const Atlas::Region& region, bool isOpaque, bool isWhite, const Target& target);
  void AddPiece(Batch batch, std::uint64_t look, const PixelBox& bounds, Span vertices,
                const PixelBox& covers);
  /// Joins the calls from `first` on that are drawn again into earlier ones that they could have joined but
  /// for calls between them whose pixels they do not touch.
  void JoinRedrawn(std::size_t first);
  /// Whether the call draws into the box: one of its pieces reaches into it.
  bool Reaches(const Batch& batch, const PixelBox& box) const;
  /// What the canvas takes of a call.
  Canvas::Call CallOf(const Batch& batch) const;

  TextureCache& _textures;
  Canvas& _canvas;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  std::vector<Piece> _pieces;
  std::vector<Span> _spans;  ///< One for each piece.
  /// What a draw hands to the canvas, laid out anew for each.
  std::vector<Canvas::Call> _calls;
  std::vector<Canvas::Clip> _clips;
  /// What a mesh's quads become, drawn over their ink and cut to those that reach into the scissor: kept from
  /// mesh to mesh, so that a frame takes no memory for them.
  std::vector<DrawList::Quad> _inked, _seen;
  /// What `JoinRedrawn` lays out anew, kept from frame to frame for the same reason.
  struct Joining {
    std::vector<std::size_t> kept;
    /// For each kept call, those joined into it; as many as were ever kept, those beyond `kept` unused.
    std::vector<std::vector<std::size_t>> joined;
    std::vector<Piece> pieces;
    std::vector<Span> spans;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
  };
  Joining _joining;
  /// The places of the frame's textures, which nothing else takes until the next frame.
  std::vector<std::shared_ptr<const void>> _leases;
  int _cameras = 0;
  long _verticesSent = 0;
  bool _isClearDrawn = false;
  /// By the raster and the texels shown.
  std::unordered_map<std::uint64_t, InkOutlines> _inkOutlines;
  InkScratch _inkScratch;
  /// By everything that they are made from; those that the frame before did not use go as a frame begins.
  std::unordered_map<std::uint64_t, InkedParts> _inkedParts;
  std::uint64_t _frame = 0;
  /// How many of `_inkedParts` the frame has used.
  std::size_t _inkedPartsUsed = 0;
};
