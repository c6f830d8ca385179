#include "engine/render/painter.h"

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "engine/render/cpu_canvas.h"
#include "engine/render/raster_workers.h"
#include "engine/render/sheet.h"
#include "engine/scene/world.h"

namespace {

constexpr float kViewHeight = 2;
constexpr int kKeptFrames = 60;
constexpr int kKeptStills = 3;
/// A second of frames.
constexpr int kFramesBetweenHeapGivenBack = 60;
constexpr Color kBarColor = Color::Hex(0x3b2530);
/// In pixels a frame, the slowest motion that is drawn on whole pixels: slower, a step of a whole pixel now
/// and then would show. What glides more slowly is drawn where it is in every fourth frame, and in the second
/// after that where it has moved by a pixel since, and is shown where it was drawn in the frames between: the
/// eye cannot tell a thing that moves by less than a pixel in a sixtieth of a second from one that steps by
/// less than two pixels at least fifteen times a second, and those frames draw only what moves faster.
constexpr float kLeastStep = 1;
/// What lies under all that moves is drawn apart: the calls under the first to move in any of so many frames,
/// so that what takes turns to move does not move them to and fro between the two pictures.
constexpr std::size_t kUnderFrames = 30;
constexpr std::size_t kFramesToBegin = 10;
/// Where a frame within so many was drawn again nearly whole, as under a camera that followed or zoomed and
/// has stopped, the picture under is begun sooner: it costs about what that frame cost, and the frames that
/// wait for it draw again every call under what moves in each of their boxes, nearly as dear.
constexpr std::size_t kFramesToBeginAfterWhole = 2;
/// A new scene's textures are made in its first frames, and those made ahead after them: the picture under
/// all that moves waits until none has been made for a few frames, or at most so long.
constexpr int kFramesToSettle = 4 * 60;
/// The picture under all that moves is let go once nothing has moved for so long.
constexpr int kUnderKeptFrames = 5 * 60;
/// Where what moves in the picture under reaches into so much of the screen, it is not drawn apart.
constexpr float kMostMovingUnder = 0.75f;

/// A software rasteriser takes a block of memory of its own for each draw call whose texture, program,
/// blending or scissor differs from the call before's, however few pixels it draws (64 KiB), and holds it
/// after the frame until a later frame takes it up again: a frame of a hundred such calls holds 6 MiB more
/// than a frame of a few. Each box draws again every call that reaches into it, so the boxes of a frame are
/// drawn as the one box around them where that makes fewer calls and adds no more than this share of their
/// pixels.
constexpr long kJoinedPixelsShare = 8;

/// The boxes, or the one around them.
std::vector<PixelBox> WithFewerCalls(const Batcher& batcher, std::vector<PixelBox> boxes, int first,
                                     int last) {
  if (boxes.size() < 2) return boxes;
  PixelBox all;
  long pixels = 0;
  for (const PixelBox& box : boxes) {
    all = all.Union(box);
    pixels += box.Area();
  }
  if ((all.Area() - pixels) * kJoinedPixelsShare > pixels) return boxes;
  if (batcher.CallsOver(std::span(&all, 1), first, last) >= batcher.CallsOver(boxes, first, last))
    return boxes;
  return {all};
}

Rect WholePixels(const Rect& rect) {
  return Rect::Between({std::round(rect.Left()), std::round(rect.Bottom())},
                       {std::round(rect.Right()), std::round(rect.Top())});
}

/// The node whose animator moves the renderer, or its own: what moves as one is held or moved as one.
ObjectId FigureOf(const Renderer& renderer) {
  for (const Node* node = &renderer.GetNode(); node; node = node->Parent().Get()) {
    if (node->GetComponent<Animator>()) return node->Id();
  }
  return renderer.GetNode().Id();
}

bool IsSame(const Affine& a, const Affine& b) {
  return a.xAxis.x == b.xAxis.x && a.xAxis.y == b.xAxis.y && a.yAxis.x == b.yAxis.x &&
         a.yAxis.y == b.yAxis.y && a.origin.x == b.origin.x && a.origin.y == b.origin.y;
}

}  // namespace

Painter::Painter(Mode mode) : _mode(mode), _textures(mode == Mode::RealTime ? kKeptFrames : kKeptStills) {}

bool Painter::Prepare(Picture& picture) {
  const bool isNew = !picture || picture->Size() != Screen::Size();
  if (isNew) {
    picture.reset();
    picture = _canvas->MakePicture(Screen::Size());
  }
  return isNew;
}

bool Painter::PrepareKept() {
  if (!_isIntoWindow) return Prepare(_picture);
  return std::exchange(_windowSize, Screen::Size()) != Screen::Size();
}

float Painter::ScreenScale() { return Screen::GameViewport().height / (kViewHeight * kArtPixelsPerUnit); }

void Painter::PaintIntoWindow() {
  _isIntoWindow = true;
  DrawFromTheTop();
}

void Painter::UseWindow(const CpuRasteriser::Pixels& window) {
  if (Canvas::TheWay() != Canvas::Way::Processor)
    throw std::logic_error("only a canvas that draws on the processor draws into the window's pixels");
  static_cast<CpuCanvas&>(*_canvas).UseWindow(window);
}

void Painter::DrawFromTheTop(bool isFromTheTop) {
  _isFromTheTop = isFromTheTop;
  _picture.reset();
  _check.reset();
  _under.reset();
  _underDamage = {};
}

Painter::Frame Painter::Paint(bool whole) {
  _viewsBefore.swap(_views);
  Survey();
  // A camera that has just begun to film shows a new scene, and a page that has just opened its own
  // pictures: that frame waits for their textures. After that nothing waits: what has none yet is left out,
  // or shown as before, until its texture lands.
  using Patience = TextureCache::Patience;
  const bool isNewView = std::ranges::any_of(
      _views, [this](ObjectId id) { return std::ranges::find(_viewsBefore, id) == _viewsBefore.end(); });
  _patience = _mode == Mode::Still ? Patience::UntilSharp : isNewView ? Patience::UntilShown : Patience::None;

  // The frame before lets go of its textures first, so that a page that they leave is freed at once, and a
  // texture that a larger raster replaces is freed before that raster's texture is made.
  _batcher.Begin();
  _textures.BeginFrame(ScreenScale());
  // The scene that was left would otherwise hold its textures while the new one's are made, and the ink that
  // touch measured on its drawings and its sheets' outlines for as long as the program runs.
  _framesOfScene = isNewView ? 0 : _framesOfScene + 1;
  _framesSettled = isNewView || _textures.IsRasterising() ? 0 : _framesSettled + 1;
  if (isNewView) {
    // Nor is what lay under all that moved kept, which a new scene's first frames do without (see
    // ChooseStillUnder).
    _under.reset();
    _underDamage = {};
    for (const Sheet* sheet : _sheets) {
      for (const ArtworkPtr& art : sheet->Arts()) _textures.Keep(art);
    }
    _textures.DropUnwanted();
    Sheet::LetGoBut(_sheets);
    // The rasteriser would hold what the scene before last drew with until this frame draws, after the new
    // scene's textures are made; and the heap keeps what the rasteriser's commands freed at its top (see the
    // allocator's setup), given back now, before the new scene's rasters are made beside it. Not before the
    // first frame, which has nothing to let go of.
    if (_frame > 1) {
      _batcher.LetGoOfTextures();
      malloc_trim(0);
    }
    _framesSinceHeapGivenBack = 0;
  }
  ++_framesSinceHeapGivenBack;
  FillBars();
  _mappingsBefore.swap(_mappings);
  _mappings.clear();
  // What was not drawn in the frame before is forgotten before this frame's are looked up.
  std::erase_if(_drawn, [this](const auto& entry) { return entry.second.frame < _frame; });
  ++_frame;
  for (const Camera* camera : _cameras) Add(*camera);
  EarlyRasters::Forget();

  const bool isNew = PrepareKept();
  const PixelBox screen{0, 0, Screen::Width(), Screen::Height()};
  ChooseStillUnder();
  _apart = _stillUnder;
  std::vector<Piece> pieces = _batcher.Pieces(_apart);
  Frame frame{.drawCalls = PaintUnder(pieces, isNew || whole)};
  frame.drawCallsUnder = frame.drawCalls;
  if (_apart != _stillUnder) pieces = _batcher.Pieces(_apart);
  _changed = WithFewerCalls(
      _batcher, _damage.Update(pieces, screen, isNew || whole || _mode == Mode::Still, Rows()), _apart, -1);
  if (_apart > 0) CopyUnder(*_under, Kept(), _changed);
  frame.drawCalls += _batcher.Draw(Kept(), _changed, _apart, -1, IsKeptUpsideDown());
  // What the frames to come will want is made while the rasteriser draws this one.
  _textures.AfterDraw([this] { _canvas->Flush(); });
  for (const PixelBox& box : _changed) frame.pixels += box.Area();
  frame.vertices = _batcher.VerticesSent();
  const bool isNearlyWhole =
      _apart == 0 && static_cast<float>(frame.pixels) >= kMostMovingUnder * static_cast<float>(screen.Area());
  _framesSinceNearlyWhole = isNearlyWhole ? 1 : std::min(_framesSinceNearlyWhole + 1, kFramesToBegin + 1);
  // Not in the very first frame: rasters of what it does not show would only take the processors from the
  // rasteriser as it draws the first picture, which the window waits for; nor the programs that it does not
  // use.
  if (_frame > 2) {
    if (_mode == Mode::RealTime) Prefetch();
    _batcher.MakeUsualEffects();
  }
  return frame;
}

void Painter::ChooseStillUnder() {
  const int stillUnder = _mode == Mode::RealTime ? _batcher.StillUnder() : 0;
  _stillUnderBefore.push_back(stillUnder);
  if (_stillUnderBefore.size() > kUnderFrames) _stillUnderBefore.erase(_stillUnderBefore.begin());
  const auto moved = [](int calls) { return calls > 0; };
  // Begun once something has moved in every one of a few frames, and let go once nothing has moved for a
  // while: what stops and starts again does not turn the whole picture over between the two ways.
  const std::size_t toBegin =
      _framesSinceNearlyWhole <= kFramesToBegin ? kFramesToBeginAfterWhole : kFramesToBegin;
  const auto recent = std::span(_stillUnderBefore).last(std::min(_stillUnderBefore.size(), toBegin));
  // Nor while a new scene's pictures are made: the memory that their rasters take comes first.
  const bool isSettled =
      _framesOfScene >= kFramesToSettle || std::cmp_greater_equal(_framesSettled, kFramesToBegin);
  const bool isKept =
      isSettled && (_stillUnder > 0 ? std::ranges::any_of(_stillUnderBefore, moved)
                                    : recent.size() == toBegin && std::ranges::all_of(recent, moved));
  _stillUnder = 0;
  if (!isKept) return;
  for (const int calls : _stillUnderBefore) {
    if (calls > 0) _stillUnder = _stillUnder > 0 ? std::min(_stillUnder, calls) : calls;
  }
  _stillUnder = std::min(_stillUnder, _batcher.Calls());
}

int Painter::PaintUnder(std::span<const Piece> pieces, bool whole) {
  const PixelBox screen{0, 0, Screen::Width(), Screen::Height()};
  // Where what it holds moves nearly everywhere, as under a camera that follows something, it would be drawn
  // again nearly whole in this frame and the next, and drawing it apart would only add its copy into the
  // frame, and a wait for it to be finished before that: the frame is drawn without it. It keeps what it
  // held, and what that was made of, for a frame in which less of it moves; or it is not begun.
  if (_stillUnder > 0 && _batcher.MovingShare(_stillUnder, screen) >= kMostMovingUnder) {
    _apart = 0;
    return 0;
  }
  if (_stillUnder == 0) {
    // Its framebuffer is kept a while for the next time something moves: made anew, one as large as the
    // screen took longer than the rest of the frame. What it held is drawn again whole then.
    _underDamage = {};
    _framesUnderUnused = std::min(_framesUnderUnused + 1, kUnderKeptFrames + 1);
    if (_framesUnderUnused > kUnderKeptFrames) _under.reset();
    return 0;
  }
  const bool isNew = Prepare(_under) || _framesUnderUnused > 0;
  _framesUnderUnused = 0;
  const std::vector<PixelBox> changed = WithFewerCalls(
      _batcher,
      _underDamage.Update(pieces.first(_batcher.PiecesOf(_stillUnder)), screen, isNew || whole, Rows()), 0,
      _stillUnder);
  return _batcher.Draw(_under.get(), changed, 0, _stillUnder, _isFromTheTop);
}

void Painter::CopyUnder(const Canvas::Picture& under, Canvas::Picture* target,
                        std::span<const PixelBox> boxes) const {
  // Where only the picture under is upside down, as for a window, its rows are turned over as they are
  // copied; where both are, as drawn for a window without one, they are copied as they are.
  _canvas->Copy(under, _isFromTheTop, target, IsKeptUpsideDown(), boxes);
}

bool Painter::GiveBackFreedHeap() {
  if (_framesSinceHeapGivenBack < kFramesBetweenHeapGivenBack) return false;
  _framesSinceHeapGivenBack = 0;
  malloc_trim(kKeptHeapTopBytes);
  return true;
}

void Painter::PaintAgainWhole() {
  const PixelBox screen{0, 0, Screen::Width(), Screen::Height()};
  if (_apart > 0) {
    Prepare(_checkUnder);
    _batcher.Draw(_checkUnder.get(), std::span(&screen, 1), 0, _apart, _isFromTheTop);
  }
  Prepare(_check);
  if (_apart > 0) CopyUnder(*_checkUnder, _check.get(), std::span(&screen, 1));
  _batcher.Draw(_check.get(), std::span(&screen, 1), _apart, -1, IsKeptUpsideDown());
}

void Painter::Show() const {
  if (_picture) _canvas->Show(*_picture);
}

Bitmap Painter::ReadBack(bool isWhole) const {
  const Canvas::Picture* picture = isWhole ? _check.get() : Kept();
  return picture ? _canvas->ReadBack(*picture, IsKeptUpsideDown()) : Bitmap{};
}

/// Where a camera of the game's view fills it, the bars are only around it.
void Painter::FillBars() {
  const Rect screen = Rect::Between({}, Screen::Size());
  const bool isViewFilled = std::ranges::any_of(
      _cameras, [](const Camera* camera) { return camera->background && !camera->wholeWindow; });
  if (!isViewFilled) return _batcher.Fill(screen, kBarColor);
  const Rect view = WholePixels(Screen::GameViewport());
  for (const Rect& bar : {Rect::Between(screen.Min(), {view.Left(), screen.Top()}),
                          Rect::Between({view.Right(), screen.Bottom()}, screen.Max()),
                          Rect::Between({view.Left(), screen.Bottom()}, {view.Right(), view.Bottom()}),
                          Rect::Between({view.Left(), view.Top()}, {view.Right(), screen.Top()})}) {
    if (bar.width > 0 && bar.height > 0) _batcher.Fill(bar, kBarColor);
  }
}

std::size_t Painter::SlotOf(const std::type_info* type, std::size_t slots) {
  // The high bits of the address times the golden ratio's fraction of 2^64 spread addresses that lie close.
  const auto spread =
      static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ULL;
  return static_cast<std::size_t>(spread >> (64 - std::countr_zero(slots)));
}

std::uint8_t Painter::KindOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  const std::size_t last = _kinds.size() - 1;
  std::size_t slot = SlotOf(type, _kinds.size());
  for (; _kinds[slot].type; slot = (slot + 1) & last) {
    if (_kinds[slot].type == type) return _kinds[slot].kind;
  }
  const Component* any = &component;
  const std::uint8_t kind = (dynamic_cast<const Renderer*>(any) ? kRenderer : 0) |
                            (dynamic_cast<const Camera*>(any) ? kCamera : 0) |
                            (dynamic_cast<const SpriteMask*>(any) ? kMask : 0) |
                            (dynamic_cast<const RectClip*>(any) ? kClip : 0) |
                            (dynamic_cast<const ArrivesWhole*>(any) ? kPages : 0);
  _kinds[slot] = {type, kind};
  if (2 * ++_kindCount > _kinds.size()) {
    std::vector<KnownKind> known(2 * _kinds.size());
    for (const KnownKind& entry : _kinds) {
      if (!entry.type) continue;
      std::size_t to = SlotOf(entry.type, known.size());
      while (known[to].type) to = (to + 1) & (known.size() - 1);
      known[to] = entry;
    }
    _kinds = std::move(known);
  }
  return kind;
}

void Painter::Map() {
  _map.clear();
  _holds.clear();
  _below.clear();
  // The top of the scene is no page, and its own masks and clips hold nothing.
  const auto visit = [this](const Node& node) {
    const bool isTop = _below.empty();
    const Below above = isTop ? Below{-1, false, Node::kDefaultLayer, -1} : _below.back();
    const std::string_view layer = node.OwnLayer().empty() ? above.layer : node.OwnLayer();
    Below below{above.holds, false, layer, -1};
    if (above.holdsPages) {
      below.page = static_cast<int>(_map.size());
      _map.emplace_back(Page{&node, 0});
    }
    const SpriteMask* mask = nullptr;
    const RectClip* clip = nullptr;
    for (const auto& component : node.Components()) {
      const std::uint8_t kind = KindOf(*component);
      if (kind & kRenderer) {
        _map.emplace_back(Drawable{static_cast<const Renderer*>(component.get()), above.holds, layer});
      } else if (kind & kCamera) {
        _map.emplace_back(static_cast<const Camera*>(component.get()));
      }
      if ((kind & kMask) && !mask) mask = static_cast<const SpriteMask*>(component.get());
      if ((kind & kClip) && !clip) clip = static_cast<const RectClip*>(component.get());
      below.holdsPages = below.holdsPages || (kind & kPages);
    }
    below.holdsPages = below.holdsPages && !isTop;
    if ((mask || clip) && !isTop) {
      _holds.push_back({&node, mask, clip, above.holds});
      below.holds = static_cast<int>(_holds.size()) - 1;
    }
    _below.push_back(below);
    return true;
  };
  const auto leave = [this](const Node&) {
    if (const int page = _below.back().page; page >= 0) std::get<Page>(_map[page]).end = _map.size();
    _below.pop_back();
  };
  World::Root().ForEachNodeWhere(visit, leave);
  _mapped = Node::ShapeChanges();
}

void Painter::Survey() {
  _cameras.clear();
  _visible.clear();
  _sheets.clear();
  _views.clear();
  // The scene's nodes and components, most of which draw nothing, are walked again only once its shape has
  // changed: a frame reads only its renderers and cameras.
  if (_mapped != Node::ShapeChanges()) Map();
  // Nothing hidden shows or films, so a hidden page that gets its textures when it shows is passed over.
  for (std::size_t at = 0; at < _map.size(); ++at) {
    if (const auto* page = std::get_if<Page>(&_map[at])) {
      if (!page->node->IsActive()) {
        at = page->end - 1;
        continue;
      }
      _views.push_back(page->node->Id());
    } else if (const auto* drawable = std::get_if<Drawable>(&_map[at])) {
      const Renderer& renderer = *drawable->renderer;
      if (const Sprite* sample = renderer.sampleSprite(); sample && *sample)
        _sheets.push_back(sample->Home());
      if (!renderer.IsActiveAndEnabled() || renderer.color.a <= 0) continue;
      if (const float depth = renderer.depth(); !std::isnan(depth))
        _visible.push_back({depth, &renderer, drawable->holds, drawable->layer});
    } else if (const Camera* camera = std::get<const Camera*>(_map[at]); camera->IsActiveAndEnabled()) {
      _cameras.push_back(camera);
      _views.push_back(camera->Id());
    }
  }
  std::ranges::stable_sort(_cameras, {}, &Camera::depth);
  std::ranges::stable_sort(_visible, std::greater(), &Visible::depth);
  std::erase(_sheets, nullptr);
  std::ranges::sort(_sheets);
  _sheets.erase(std::unique(_sheets.begin(), _sheets.end()), _sheets.end());
}

DrawList::Clipping Painter::ClippingOf(const Renderer& renderer, int holds) const {
  DrawList::Clipping clipping;
  const auto clipTo = [&](const Rect& rect) {
    clipping.rect = Intersection(clipping.rect.value_or(rect), rect);
  };
  // The nearest mask above it, unless it names its own; every clip above it, the nearest first.
  const SpriteMask* mask = renderer.mask.Get();
  for (int at = holds; at >= 0; at = _holds[at].above) {
    const Hold& hold = _holds[at];
    if (!mask) mask = hold.mask;
    if (hold.clip && hold.clip->IsEnabled()) clipTo(hold.node->LocalToWorld().Apply(hold.clip->rect));
  }
  if (mask && mask->IsActiveAndEnabled() && mask->sprite) {
    const Sprite& sprite = mask->sprite;
    const Affine sourceToWorld = mask->GetNode().LocalToWorld() * Mapping(sprite.Source(), sprite.Bounds());
    clipping.mask = {sprite.Art(), sprite.SourceWithMargin(), sourceToWorld};
    clipTo(sourceToWorld.Apply(clipping.mask->source));
  }
  return clipping;
}

/// What a level shows later, from lists, clips and templates, is on the sheets of what it holds now.
void Painter::Prefetch() {
  for (const Sheet* sheet : _sheets) _textures.Prefetch(sheet->Arts());
}

Affine Painter::PixelsOf(const Camera& camera) {
  Affine mapping = camera.WorldToScreenMatrix();
  _mappings.emplace_back(camera.Id(), mapping);
  const auto before = std::ranges::find(_mappingsBefore, camera.Id(), &std::pair<ObjectId, Affine>::first);
  if (before == _mappingsBefore.end() || _mode == Mode::Still) return mapping;
  const Affine& was = before->second;
  const bool isUpright = mapping.xAxis.y == 0 && mapping.yAxis.x == 0;
  const bool isSameScale = mapping.xAxis.x == was.xAxis.x && mapping.yAxis.y == was.yAxis.y;
  const float step = Distance(mapping.origin, was.origin);
  if (isUpright && isSameScale && step >= kLeastStep) {
    mapping.origin = {std::round(mapping.origin.x), std::round(mapping.origin.y)};
  }
  return mapping;
}

void Painter::MarkSteps(const Camera& camera, const Renderer& renderer, const Affine& worldToPixels,
                        std::size_t firstMesh, std::size_t firstQuad) {
  const auto quads = _list.QuadsSince(firstQuad);
  Drawn& drawn = _drawn[{camera.Id(), renderer.Id()}];
  const bool wasSeen = drawn.frame + 1 == _frame;
  drawn.frame = _frame;
  const std::size_t corners = quads.size() * 4;
  // Shown where it was drawn in the frames since, it was elsewhere in the frame before.
  const bool wasHeld = drawn.heldFrames > 0 && drawn.heldCorners.size() == corners;
  // Nothing moved since it was shown, or every corner by a pixel or more since the frame before, and the
  // same part of the picture shows; or every corner by less, under a camera that stays.
  bool isAtRest = wasSeen && drawn.corners.size() == corners;
  bool isQuick = isAtRest;
  bool isSlow = isAtRest && drawn.wasGliding && IsSame(drawn.worldToPixels, worldToPixels);
  // And may be shown where it was drawn: all that glides is drawn in the same frames, so that their changes
  // fall together. Not once it has come to rest, since the frame before.
  const auto phase = _frame % 4;
  bool isNear = isSlow && phase != 0;
  bool hasStopped = wasHeld;
  bool isGliding = isAtRest;
  for (std::size_t i = 0; i < corners && (isAtRest || isQuick || isSlow || isGliding); ++i) {
    const DrawList::Vertex& vertex = quads[i / 4][i % 4];
    const Vec2 pixel = worldToPixels.Apply(vertex.position);
    const auto& [wasPixel, wasSource] = drawn.corners[i];
    const Vec2 before = wasHeld ? drawn.heldCorners[i] : wasPixel;
    const float step = Distance(pixel, before);
    const bool sameSource = vertex.source.x == wasSource.x && vertex.source.y == wasSource.y;
    isAtRest = isAtRest && sameSource && pixel.x == wasPixel.x && pixel.y == wasPixel.y;
    isQuick = isQuick && sameSource && step >= kLeastStep;
    isSlow = isSlow && sameSource && step < kLeastStep;
    isGliding = isGliding && sameSource && step < kLeastStep;
    isNear = isNear && (phase != 2 || Distance(pixel, wasPixel) < kLeastStep);
    hasStopped = hasStopped && step == 0;
  }
  isNear = isNear && !hasStopped;
  if (!wasSeen) drawn.figure = FigureOf(renderer);
  _steps.push_back({.drawn = &drawn,
                    .figure = drawn.figure,
                    .firstMesh = firstMesh,
                    .meshCount = _list.Meshes().size() - firstMesh,
                    .firstQuad = firstQuad,
                    .quadCount = quads.size(),
                    .wasSeen = wasSeen,
                    .isAtRest = isAtRest,
                    .isQuick = isQuick,
                    .isGliding = isGliding,
                    .mayHold = isSlow && isNear && !isAtRest});
}

void Painter::HoldOrMove(const Affine& worldToPixels) {
  // A figure is held where it was only if none of it moves otherwise, so that its parts keep together.
  std::vector<ObjectId> moving;
  for (const Steps& steps : _steps) {
    if (!steps.isAtRest && !steps.mayHold) moving.push_back(steps.figure);
  }
  std::ranges::sort(moving);
  for (const Steps& steps : _steps) {
    Drawn& drawn = *steps.drawn;
    const auto quads = _list.QuadsSince(steps.firstQuad).first(steps.quadCount);
    const auto meshes = _list.MeshesSince(steps.firstMesh).first(steps.meshCount);
    if (steps.mayHold && !std::ranges::binary_search(moving, steps.figure)) {
      drawn.heldCorners.resize(quads.size() * 4);
      for (std::size_t i = 0; i < drawn.heldCorners.size(); ++i) {
        drawn.heldCorners[i] = worldToPixels.Apply(quads[i / 4][i % 4].position);
      }
      // Drawn as in the frame before, in the same calls: nothing of it is drawn again.
      std::ranges::copy(drawn.quads, quads.begin());
      for (DrawList::Mesh& mesh : meshes) {
        mesh.mayStep = false;
        mesh.isMoving = true;
      }
      ++drawn.heldFrames;
      continue;
    }
    drawn.heldFrames = 0;
    drawn.corners.resize(quads.size() * 4);
    for (std::size_t i = 0; i < drawn.corners.size(); ++i) {
      const DrawList::Vertex& vertex = quads[i / 4][i % 4];
      drawn.corners[i] = {worldToPixels.Apply(vertex.position), vertex.source};
    }
    const bool mayStep = !steps.wasSeen || steps.isAtRest || steps.isQuick;
    for (DrawList::Mesh& mesh : meshes) {
      mesh.mayStep = mayStep;
      mesh.isQuick = steps.isQuick;
      mesh.isMoving = !steps.isAtRest;
      mesh.isRedrawn = !steps.isAtRest && !steps.isGliding;
    }
    drawn.wasGliding = !mayStep;
    if (drawn.wasGliding) {
      drawn.quads.assign(quads.begin(), quads.end());
      drawn.worldToPixels = worldToPixels;
    } else {
      drawn.quads.clear();
    }
  }
  _steps.clear();
}

void Painter::Add(const Camera& camera) {
  const Rect viewport = WholePixels(camera.Viewport());
  if (camera.background) _batcher.Fill(viewport, *camera.background);
  const Affine worldToPixels = PixelsOf(camera);

  if (_patience == TextureCache::Patience::None) {
    _list.Reset(camera.ViewBounds(), [this](const ArtworkPtr& art) { return _textures.HasTexture(art); });
  } else {
    _list.Reset(camera.ViewBounds());
  }
  for (const auto [depth, renderer, holds, layer] : _visible) {
    if (!camera.Shows(layer)) continue;
    Guarded(renderer->Id(), [&] {
      const Rect bounds = renderer->Bounds();
      if (!_list.Sees(bounds)) return;
      DrawList::Clipping clipping = ClippingOf(*renderer, holds);
      if (clipping.rect && !clipping.rect->Overlaps(bounds)) return;
      _list.SetClipping(std::move(clipping));
      const std::size_t firstMesh = _list.Meshes().size();
      const std::size_t firstQuad = _list.QuadCount();
      renderer->draw(_list);
      if (_mode == Mode::RealTime) MarkSteps(camera, *renderer, worldToPixels, firstMesh, firstQuad);
    });
  }
  HoldOrMove(worldToPixels);
  _batcher.Add(_list, {viewport, worldToPixels, _patience});
}
