#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/cpu_rasteriser.h"
#include "engine/render/renderer.h"

/// Draws the world into a picture that it keeps from frame to frame and changes only where the world looks
/// different: a framebuffer of its own as large as the screen, or the window's, if that keeps what it holds.
class Painter {
 public:
  enum class Mode {
    /// Rasterises ahead in the background, and shows an enlarged sprite blurred until its better texture is
    /// done. Only the first frame of a camera or of a page that opens waits for textures.
    RealTime,
    /// Rasterises only what shows, and waits for it.
    Still,
  };

  struct Frame {
    int drawCalls = 0;
    /// Of those, into the picture of what lies under all that moves.
    int drawCallsUnder = 0;
    /// That were drawn again; none if the picture has not changed.
    long pixels = 0;
    /// Sent to the rasteriser.
    long vertices = 0;
  };

  explicit Painter(Mode mode);

  /// The scale of a sheet's sprite on the screen as it is, neither enlarged nor zoomed in on.
  static float ScreenScale();

  /// Draws straight into the framebuffer that a window shows, which must keep what it holds from frame to
  /// frame (after the buffers are swapped, paint whole): that is the kept picture, and `Show` is not needed.
  void PaintIntoWindow();
  /// Where the process draws on the processor: the window's pixels, rows from the top, for the frames to come
  /// (until the window makes them anew).
  void UseWindow(const CpuRasteriser::Pixels& window);
  /// Draws as into a window whose rows run from the top, as a window's framebuffer keeps them: the boxes
  /// drawn again are whole tiles of rows counted from the top, what lies under all that moves is kept upside
  /// down, and so is the kept picture where it is a framebuffer of the painter's own. Or the right way up.
  void DrawFromTheTop(bool isFromTheTop = true);
  /// Brings the picture up to date. `whole` draws all of it again.
  Frame Paint(bool whole = false);
  /// Within a scene the rasteriser's commands, taken among what lives on, leave holes in the heap as they are
  /// freed, and each hole's pages stay resident: a megabyte or two in a second of play, several over a level.
  /// Once a second of frames, gives their pages back, and says so; the heap's top is kept for the frames of
  /// many calls. It takes up to a couple of milliseconds, for a moment that the drawing thread has to spare.
  bool GiveBackFreedHeap();
  /// Draws the frame that was painted last, whole, into a picture apart from the kept one: the two must be
  /// alike.
  void PaintAgainWhole();
  /// Copies the picture into the framebuffer that a window shows.
  void Show() const;
  /// Waits until the canvas has drawn all that it was sent.
  void Finish() const { _canvas->Finish(); }
  /// The picture painted last, from its top row, or the one that `PaintAgainWhole` drew; none while it
  /// draws into the window.
  Bitmap ReadBack(bool isWhole = false) const;
  /// What the last frame drew again.
  const std::vector<PixelBox>& Changed() const { return _changed; }
  /// How often a frame has waited for a texture that was being rasterised.
  int TextureWaits() const { return _textures.Waits(); }
  int TextureCount() const { return _textures.Count(); }
  int Programs() const { return _batcher.Programs(); }
  void DrawClearParts(bool isDrawn) { _batcher.DrawClearParts(isDrawn); }
  void StopRasterising() { _textures.StopRasterising(); }

 private:
  struct Visible {
    float depth;
    const Renderer* renderer;
    /// The nearest node above it that holds a mask or a clip, in `_holds`; below 0 if none does.
    int holds;
    /// Its node's render layer, as the survey found it on the way down.
    std::string_view layer;
  };
  /// A node of this frame's scene that holds a mask or a clip: the first of each of its own, or null.
  struct Hold {
    const Node* node;
    const SpriteMask* mask;
    const RectClip* clip;
    /// The nearest node above it that holds one, or below 0.
    int above;
  };
  /// Of a node that the map of the scene has gone below: the nearest node that holds a mask or a clip,
  /// itself or above it, and whether its children are pages that arrive whole.
  struct Below {
    int holds;
    bool holdsPages;
    /// Its render layer, which its children take where they name none.
    std::string_view layer;
    /// Where it is a page, its place in the map; else below 0.
    int page;
  };
  /// What the survey looks at in the scene, in the order of the tree, found where the scene's shape last
  /// changed: a page, which hides all that the map holds after it up to `end` while it is hidden, a renderer,
  /// and a camera.
  struct Page {
    const Node* node;
    std::size_t end;
  };
  struct Drawable {
    const Renderer* renderer;
    int holds;
    std::string_view layer;
  };
  using Found = std::variant<Page, Drawable, const Camera*>;
  /// What the painter looks for in a component, as bits: a class's bases never change, so each class is
  /// told apart once.
  enum Kind : std::uint8_t { kRenderer = 1, kCamera = 2, kMask = 4, kClip = 8, kPages = 16 };

  using Picture = std::unique_ptr<Canvas::Picture>;

  void Survey();
  /// Finds the pages, renderers and cameras of the scene, and the nodes that hold masks and clips.
  void Map();
  std::uint8_t KindOf(const Component& component);
  static std::size_t SlotOf(const std::type_info* type, std::size_t slots);
  static constexpr std::size_t kFirstKinds = 32;
  /// Where the masks and clips of the nodes above it, and its own mask, let the renderer show.
  DrawList::Clipping ClippingOf(const Renderer& renderer, int holds) const;
  void FillBars();
  void Prefetch();
  void Add(const Camera& camera);
  /// Where the camera takes the world on the screen: on whole pixels while it moves by a pixel or more a
  /// frame.
  Affine PixelsOf(const Camera& camera);
  /// Finds how the quads that a renderer has just drawn moved since the frame before.
  void MarkSteps(const Camera& camera, const Renderer& renderer, const Affine& worldToPixels,
                 std::size_t firstMesh, std::size_t firstQuad);
  /// Tells the meshes of the camera's renderers whether they may be put on whole pixels, and shows what
  /// glides slowly where it was drawn until it has moved by a pixel.
  void HoldOrMove(const Affine& worldToPixels);
  /// Made anew, as large as the screen, if the screen's size has changed; returns whether it was.
  bool Prepare(Picture& picture);
  /// Whether the screen's size has changed since the last frame.
  bool PrepareKept();
  /// The kept picture: none for the window's.
  Canvas::Picture* Kept() const { return _isIntoWindow ? nullptr : _picture.get(); }
  void ChooseStillUnder();
  /// Brings the picture of what lies under all that moves up to date, in its own framebuffer; returns the
  /// number of draw calls.
  int PaintUnder(std::span<const Piece> pieces, bool whole);
  /// Copies these pixels of the picture under into the picture where the frame is drawn.
  void CopyUnder(const Canvas::Picture& under, Canvas::Picture* target,
                 std::span<const PixelBox> boxes) const;
  /// Whether the kept picture is drawn upside down: it is where a window's rows are kept from the top but the
  /// picture is a framebuffer of the painter's own, whose rows are kept from the bottom.
  bool IsKeptUpsideDown() const { return _isFromTheTop && !_isIntoWindow; }
  Damage::Rows Rows() const { return _isFromTheTop ? Damage::Rows::FromTheTop : Damage::Rows::FromTheBottom; }

  Mode _mode;
  std::unique_ptr<Canvas> _canvas = Canvas::Make();
  TextureCache _textures;
  Batcher _batcher{_textures, *_canvas};
  DrawList _list;
  Damage _damage;
  Picture _picture, _check;
  /// What lies under all that moves is drawn apart into a picture of its own, while something moves, and
  /// copied into the frame where it changes: so where it takes no fast way through the frame's tiles, among
  /// what moves, it is not drawn again. For the window it is drawn upside down: a window's framebuffer keeps
  /// its rows from the top, and the rasteriser copies rows in the same order as memory is copied, but turns
  /// a picture over pixel by pixel. Its rows in memory, and so its tiles, then run as the window's do.
  Picture _under, _checkUnder;
  Damage _underDamage;
  /// The draw calls drawn into it in this frame, and in each frame before, those before the first that moved.
  int _stillUnder = 0;
  /// Of those, the calls drawn apart in this frame: none where all of the picture under changes.
  int _apart = 0;
  /// Since the picture under was last drawn into, while it is kept for the next time something moves.
  int _framesUnderUnused = 0;
  std::vector<int> _stillUnderBefore;
  /// Counted from the last frame drawn again nearly whole without a picture under, which is 1, up to a frame
  /// more than those that the picture under waits for to begin; before any, more than that.
  static constexpr std::size_t kFramesSinceNone = 1000;
  std::size_t _framesSinceNearlyWhole = kFramesSinceNone;
  bool _isFromTheTop = false;
  /// Since the last camera began to film or page opened, and of those, since a texture was last being made.
  int _framesOfScene = 0;
  int _framesSettled = 0;
  int _framesSinceHeapGivenBack = 0;
  bool _isIntoWindow = false;
  /// Of the window's framebuffer, when the picture was last drawn into it.
  Vec2 _windowSize;
  std::vector<PixelBox> _changed;
  std::vector<const Camera*> _cameras;  ///< In the order of drawing, like the next.
  std::vector<Visible> _visible;
  std::vector<Hold> _holds;
  std::vector<Below> _below;
  std::vector<Found> _map;
  /// The scene's shape changes when the map was made.
  std::optional<std::uint64_t> _mapped;
  /// The kind of each class met, by its type: a table as large as a power of two, looked up from a slot that
  /// the type's address gives, and on along the table to the first empty slot, so that finding a class takes
  /// neither a division nor a list's node. At most half full.
  struct KnownKind {
    const std::type_info* type = nullptr;
    std::uint8_t kind = 0;
  };
  std::vector<KnownKind> _kinds = std::vector<KnownKind>(kFirstKinds);
  std::size_t _kindCount = 0;
  std::vector<const Sheet*> _sheets;  ///< Those of the surveyed renderers, sorted.
  /// The cameras and open pages of this frame and of the one before.
  std::vector<ObjectId> _views, _viewsBefore;
  /// Where each camera of this frame and of the one before took the world, before it was put on whole pixels.
  std::vector<std::pair<ObjectId, Affine>> _mappings, _mappingsBefore;
  /// What a renderer drew for a camera in the frame before: each corner's pixel and its place in the art.
  struct Drawn {
    std::vector<std::pair<Vec2, Vec2>> corners;
    std::uint64_t frame = 0;
    /// It moved by less than a pixel a frame, and was drawn where it was: its quads, and where the camera
    /// took them, to be shown again in the next frame.
    bool wasGliding = false;
    std::vector<DrawList::Quad> quads;
    Affine worldToPixels;
    /// The frames since it was drawn, in which it was shown where it was drawn, and where its corners were
    /// in the last of them.
    int heldFrames = 0;
    std::vector<Vec2> heldCorners;
    /// Found when it is first drawn.
    ObjectId figure;
  };
  /// How a renderer's quads of this frame moved since it was drawn.
  struct Steps {
    Drawn* drawn;
    /// What moves as one: the renderers under one animator.
    ObjectId figure;
    std::size_t firstMesh, meshCount;
    std::size_t firstQuad, quadCount;
    bool wasSeen;
    bool isAtRest;
    bool isQuick;
    /// Every corner by less than a pixel since it was last drawn, the same part of the picture shown: such a
    /// picture may be held where it was in the next frame.
    bool isGliding;
    /// By less than a pixel a frame and less than a pixel since it was drawn where it was, under the same
    /// camera, and not held for too long.
    bool mayHold;
  };
  std::vector<Steps> _steps;
  struct Seen {
    ObjectId camera;
    ObjectId renderer;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  struct SeenHash {
    std::size_t operator()(const Seen& seen) const {
      const auto word = [](ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.slot; };
      return std::hash<std::uint64_t>{}((word(seen.camera) * 0x9e3779b97f4a7c15) ^ word(seen.renderer));
    }
  };
  std::unordered_map<Seen, Drawn, SeenHash> _drawn;
  std::uint64_t _frame = 1;
  TextureCache::Patience _patience = TextureCache::Patience::None;
};
