#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace {

/// Prefetched textures trickle in, so that no frame is late for their sake.
constexpr int kUploadedTexelsPerFrame = 1 << 20;
/// Mipmaps made before they show are read from their pages at most so many texels a frame, unless one alone
/// is larger.
constexpr float kMipmapTexelsAheadPerFrame = 1 << 19;
/// A mipmap is made ahead once a frame shows its picture at less than 2^0.25 (1.19) times the mipmap's scale:
/// as a camera zooms out, that is some frames before a frame shows it, and what shows steadily nearer to the
/// larger mipmap's scale is not given one that it does not use.
constexpr float kMipmapLevelsAhead = 0.25f;
/// A texture of its own is made ahead of its raster where it has so many texels or more: a smaller one takes
/// a millisecond or so in the frame that takes its raster in, and would only be held beside the one that it
/// replaces for longer.
constexpr int kLeastTexelsOfOwnMadeAhead = 1 << 20;
/// A raster that replaces one shown and has a texture of its own made ahead is painted in bands of about so
/// many texels, each written into its texture as a frame begins or once it is drawn, and given back; so many
/// held at most: such a raster is not held whole beside its texture and the texture that it replaces. In the
/// toy warehouse, the room's picture made larger for a bomb's zoom held 10.5 MB more so for some 20 ms.
constexpr int kLeastTexelsPaintedInBands = kLeastTexelsOfOwnMadeAhead;
constexpr int kTexelsPerBand = 1 << 18;
constexpr int kMostBandsHeld = 2;
/// How often a frame that waits for a raster looks for others that are done.
constexpr std::chrono::microseconds kWaitingPoll(200);
/// What has not shown for a while goes back to about that scale, keeping the smaller of its mipmaps.
constexpr float kRoundingSlack = 0.99f;
/// A wobble does not deserve a new raster.
constexpr float kToleratedEnlargement = 1.15f;
constexpr float kEnlargementStep = 1.5f;
constexpr int kMaxEnlargementSteps = 4;
constexpr float kMaxEnlargedTexels = 8 << 20;
/// An enlarged raster of fewer texels is kept while its picture shows, as one that pulses or pops now and
/// then would be rasterised twice at each pulse otherwise, for a few hundred kilobytes.
constexpr float kLeastTexelsTakenBack = 1 << 18;
/// What shows steadily smaller than its raster, by this much or more each way, is rasterised again for the
/// scale that it shows at: a filtered picture costs the rasteriser by the texels that it reads, and one drawn
/// from a raster 1.35 times its size each way, as the menu's animals were, reads 1.8 times as many as one of
/// its size, and looks no sharper.
constexpr float kLeastShrink = 1.19f;
/// Steadily: in every frame of as many frames as a texture is kept, a second in a window, and within so
/// little of one scale, as what breathes, and not what a camera zooms out from.
constexpr long kShownSmallerFor = 1;
constexpr float kSteadyScales = 1.05f;
/// The smaller raster's scale is the lowest step of an eighth of an octave below the usual raster's that is
/// as large as the largest that it showed at, and a little more, as what breathes or sways does.
constexpr float kStepsPerOctave = 8;
constexpr float kSmallerRoom = 1.03f;
/// Smaller than that share of its usual raster, what it shows is a few texels, whichever mipmap it is drawn
/// from.
constexpr float kLeastSmallerShare = 1.0f / 64;
constexpr int kMaxMipmaps = 5;
constexpr int kSmallestMipmapSide = 8;

float TexelsOf(const Atlas::Region& region) {
  return region.uv.width * region.texels.x * region.uv.height * region.texels.y;
}

/// Each mipmap halves the one before, down to a side of a few texels.
int MipmapLevels(const Artwork& art, int width, int height) {
  int levels = 1;
  for (; art.WantsMipmaps() && levels < kMaxMipmaps && std::min(width, height) > kSmallestMipmapSide;
       ++levels) {
    width = (width + 1) / 2;
    height = (height + 1) / 2;
  }
  return levels;
}

}  // namespace

void TextureCache::BeginFrame(float screenScale) {
  AddHalved();
  ++_frame;
  _screenScale = screenScale;
  _aheadNext = 0;
  // What is no longer wanted goes first, then what has not shown for a while goes back to the size made
  // ahead, in the order of the entries, and what has shown only at its usual size for a while is rasterised
  // at that size again.
  _shrinking.clear();
  _returning.clear();
  _madeSmaller.clear();
  bool isErased = false;
  for (auto item = _entries.begin(); item != _entries.end();) {
    auto& [art, entry] = *item;
    if (art.use_count() == 1 || _frame - entry.lastWantedFrame > _keptFrames) {
      if (entry.job) --_jobs;
      item = _entries.erase(item);
      isErased = true;
      continue;
    }
    if (_frame - entry.lastShownFrame > _keptFrames && !entry.job && entry.isScalable) {
      _shrinking.push_back(&entry);
    } else if (IsEnlargedNoLonger(entry)) {
      _returning.emplace_back(&art, &entry);
    } else if (entry.lastShownFrame == _frame - 1 &&
               _frame - entry.shownSince >= kShownSmallerFor * _keptFrames) {
      if (const float scale = SmallerScale(entry); scale > 0) _madeSmaller.emplace_back(&art, &entry, scale);
      entry.shownSince = _frame;
      entry.shownLeast = std::numeric_limits<float>::max();
      entry.shownMost = 0;
    }
    ++item;
  }
  if (isErased) {
    _ahead.clear();
    _mipmapsAhead.clear();
  }
  for (Entry* entry : _shrinking) ShrinkToAhead(*entry);
  // Its larger texture shows until the usual raster is taken in, and goes then: what it shows from that
  // frame on is what a first showing at that size would show. Not urgent: nothing waits for it.
  for (const auto& [art, entry] : _returning) {
    SetJob(*entry, NewJob(*art, *entry, UsualRasterScale(*entry)));
    _workers.Add(entry->job, false);
  }
  // Its raster shows until the smaller one is taken in; not urgent either.
  for (const auto& [art, entry, scale] : _madeSmaller) {
    SetJob(*entry, NewJob(*art, *entry, scale), true);
    _workers.Add(entry->job, false);
  }
  // What is left on a page that the others' textures have mostly left goes to the other pages, a page a
  // frame.
  CloseSparsePages(1);
  if (_jobs == 0) return;
  // The bands painted since the frame before go into their textures, and the next are painted meanwhile.
  int uploaded = 0;
  for (auto& [art, entry] : _entries) {
    if (entry.job && entry.job->IsBanded() && !entry.job->IsDone()) uploaded += WriteBands(entry, false);
  }
  // What shows comes first.
  for (const bool shown : {true, false}) {
    for (auto& [art, entry] : _entries) {
      if (uploaded >= kUploadedTexelsPerFrame) return;
      if (entry.job && entry.job->IsDone() && (entry.lastShownFrame == _frame - 1) == shown) {
        uploaded += Upload(*art, entry);
      }
    }
  }
}

bool TextureCache::IsRasterising() const { return _jobs > 0; }

void TextureCache::Prefetch(const ArtworkPtr& art) {
  Order(art, kAheadScale * _screenScale * art->UsualScale(), false);
}

void TextureCache::Prefetch(std::span<const ArtworkPtr> arts) {
  for (const ArtworkPtr& art : arts) {
    if (_aheadNext < _ahead.size() && _ahead[_aheadNext].art == art.get()) {
      // Its entry has not gone since it was asked for there, or the list would have been emptied.
      Entry& entry = *_ahead[_aheadNext].entry;
      entry.lastWantedFrame = _frame;
      const float scale = AheadScale(entry);
      if (entry.job || entry.scale == 0 || (entry.isScalable && scale > entry.scale)) {
        Order(art, entry, scale, false);
      }
    } else {
      const Ahead ahead{art.get(), &Order(art, kAheadScale * _screenScale * art->UsualScale(), false)};
      if (_aheadNext < _ahead.size()) {
        _ahead[_aheadNext] = ahead;
      } else {
        _ahead.push_back(ahead);
      }
    }
    ++_aheadNext;
  }
}

void TextureCache::Request(const ArtworkPtr& art, float scale) {
  Entry& entry = EntryOf(art);
  float rasterScale = RasterScaleFor(*art, scale);
  if (entry.isSmaller) {
    // A raster made smaller for it serves while it shows no larger; shown larger, it goes back to its usual
    // raster for good, so that what is shown smaller only for a while is not rasterised again and again.
    const float made = entry.job ? entry.job->Scale() : entry.scale;
    if (scale <= made) {
      rasterScale = made;
    } else {
      entry.wasSmaller = true;
    }
  }
  Order(art, entry, rasterScale, true);
  if (entry.lastShownFrame < _frame - 1) {
    entry.shownSince = _frame;
    entry.shownLeast = scale;
    entry.shownMost = scale;
  }
  entry.shownLeast = std::min(entry.shownLeast, scale);
  entry.shownMost = std::max(entry.shownMost, scale);
  entry.lastShownFrame = _frame;
  if (rasterScale > UsualRasterScale(entry)) entry.lastEnlargedFrame = _frame;
}

void TextureCache::Keep(const ArtworkPtr& art) {
  if (const auto found = _entries.find(art); found != _entries.end()) found->second.lastWantedFrame = _frame;
}

void TextureCache::DropUnwanted() {
  AddHalved();
  bool isErased = false;
  for (auto item = _entries.begin(); item != _entries.end();) {
    if (item->second.lastWantedFrame == _frame) {
      ++item;
      continue;
    }
    if (item->second.job) --_jobs;
    item = _entries.erase(item);
    isErased = true;
  }
  if (isErased) {
    _ahead.clear();
    _mipmapsAhead.clear();
  }
  // The few textures that stay would otherwise hold the pages of the scene that was left while the new one's
  // are made, and be gathered a page a frame only after that.
  CloseSparsePages(std::numeric_limits<int>::max());
}

void TextureCache::CloseSparsePages(int most) {
  for (int closed = 0; closed < most && _atlas.CloseSparsestPage(); ++closed) {
    int moved = 0;
    bool isEmptied = true;
    for (auto& [art, entry] : _entries) {
      for (Atlas::Region& mipmap : entry.mipmaps) {
        if (!_atlas.IsClosing(mipmap)) continue;
        if (auto region = _atlas.Move(mipmap)) {
          mipmap = *std::move(region);
          ++moved;
        } else {
          isEmptied = false;
        }
      }
    }
    _atlas.EndClosing();
    // A page that is still held by what was drawn before, or that keeps what found no room, would only be
    // chosen again.
    if (moved == 0 || !isEmptied) return;
  }
}

TextureCache::Texture TextureCache::Get(const ArtworkPtr& art, float scale, Patience patience) {
  Entry& entry = _entries.at(art);
  if (entry.job && (patience == Patience::UntilSharp || entry.scale == 0)) {
    if (entry.job->IsDone()) {
      Upload(*art, entry);
    } else if (patience != Patience::None) {
      ++_waits;
      // Bands are painted only as they are taken: `Upload` takes them to the end.
      if (!entry.job->IsBanded()) UploadWhileWaiting(entry);
      Upload(*art, entry);
    }
  }
  if (entry.mipmaps.empty()) return {};
  // Linear filtering reads every texel down to half size, so a mipmap is never enlarged.
  const float unclamped = std::log2(entry.scale / scale);
  const float level = std::clamp(unclamped, 0.0f, entry.levels - 1.0f);
  const auto index = static_cast<std::size_t>(level);
  MakeMipmaps(entry, static_cast<int>(index) + 1);
  // The next smaller, as the picture nears its scale.
  const int next = static_cast<int>(index) + 2;
  if (std::ssize(entry.mipmaps) < next && next <= entry.levels &&
      unclamped >= next - 1 - kMipmapLevelsAhead &&
      std::ranges::none_of(_mipmapsAhead, [&](const MipmapAhead& ahead) { return ahead.entry == &entry; })) {
    _mipmapsAhead.push_back({&entry, entry.scale, next});
  }
  return {&entry.mipmaps[index], entry.isOpaque, entry.isWhite};
}

void TextureCache::AfterDraw(const std::function<void()>& beginDrawing) {
  // The canvas draws the frame while what is made here is made, where anything is.
  bool isDrawing = false;
  const auto draw = [&] {
    if (!std::exchange(isDrawing, true) && beginDrawing) beginDrawing();
  };
  // The bands painted since the frame began, into their textures, which this frame does not draw from: as
  // many again as at a frame's start, for no more memory.
  for (auto& [art, entry] : _entries) {
    if (_jobs == 0) break;
    if (!entry.job || !entry.job->IsBanded() || entry.job->IsDone()) continue;
    draw();
    WriteBands(entry, false);
  }
  // A large texture of its own for a raster that is being made to replace one shown meanwhile, one a frame:
  // the memory that the rasteriser takes and touches for it would otherwise be taken in the frame that takes
  // the raster in. Not for a first raster, which a new scene's first frames make many of at once.
  for (auto& [art, entry] : _entries) {
    if (_jobs == 0) break;
    if (!entry.job || entry.mipmaps.empty() || !entry.isScalable || entry.own.Width() > 0) continue;
    const Rect area = art->Area();
    const int width = Raster::SideFor(area.width * entry.job->Scale()) + 2 * Raster::kFrame;
    const int height = Raster::SideFor(area.height * entry.job->Scale()) + 2 * Raster::kFrame;
    if (width * height < kLeastTexelsOfOwnMadeAhead) continue;
    draw();
    entry.own = _atlas.MakeOwn(width, height);
    ++_ownMadeAhead;
    break;
  }
  // The mipmaps that frames will soon show, in the order asked, at most so many texels read a frame, or one
  // that alone reads more: each as the frame that first shows it would make it. The rasteriser only reads the
  // pages meanwhile; writing to a shared page would wait until it is done with it, so what goes on one is put
  // there as the next frame begins.
  float read = 0;
  std::size_t asked = 0;
  for (; asked < _mipmapsAhead.size(); ++asked) {
    const auto [entry, scale, count] = _mipmapsAhead[asked];
    // Not what has been taken in anew since, or given the mipmap by a frame that showed it.
    if (entry->scale != scale || std::ssize(entry->mipmaps) != count - 1) continue;
    const float texels = TexelsOf(entry->mipmaps.back());
    if (read > 0 && read + texels > kMipmapTexelsAheadPerFrame) break;
    read += texels;
    draw();
    Raster mipmap = _atlas.ReadHalved(entry->mipmaps.back());
    if (Atlas::IsOwn(mipmap.FramedWidth(), mipmap.FramedHeight())) {
      entry->mipmaps.push_back(_atlas.Add(mipmap, entry->isOpaque ? InkCells() : InkCells(mipmap)));
    } else {
      _mipmapsHalved.emplace_back(MipmapAhead{entry, scale, count}, std::move(mipmap));
    }
  }
  _mipmapsAhead.erase(_mipmapsAhead.begin(), _mipmapsAhead.begin() + static_cast<std::ptrdiff_t>(asked));
}

void TextureCache::AddHalved() {
  for (auto& [ahead, mipmap] : _mipmapsHalved) {
    Entry& entry = *ahead.entry;
    if (entry.scale == ahead.scale && std::ssize(entry.mipmaps) == ahead.count - 1) {
      entry.mipmaps.push_back(_atlas.Add(mipmap, entry.isOpaque ? InkCells() : InkCells(mipmap)));
    }
  }
  _mipmapsHalved.clear();
}

void TextureCache::MakeMipmaps(Entry& entry, int count) {
  if (std::ssize(entry.mipmaps) >= count) return;
  // The largest is held only by its page: the smaller are halved from what the page holds, texel for texel
  // as from the raster, and a band at a time, so that a large raster is not held again whole beside them.
  Raster mipmap = _atlas.ReadHalved(entry.mipmaps.back());
  while (true) {
    entry.mipmaps.push_back(_atlas.Add(mipmap, entry.isOpaque ? InkCells() : InkCells(mipmap)));
    if (std::ssize(entry.mipmaps) >= count) break;
    mipmap = mipmap.Halved();
  }
}

void TextureCache::UploadWhileWaiting(const Entry& awaited) {
  while (!awaited.job->IsDone()) {
    bool isTaken = false;
    for (auto& [art, entry] : _entries) {
      // Only one that has no texture yet, which nothing drawn in this frame can point at.
      if (&entry != &awaited && entry.mipmaps.empty() && entry.lastShownFrame == _frame && entry.job &&
          entry.job->IsDone()) {
        Upload(*art, entry);
        isTaken = true;
      }
    }
    if (!isTaken) awaited.job->WaitFor(kWaitingPoll);
  }
}

bool TextureCache::HasTexture(const ArtworkPtr& art) const {
  const auto found = _entries.find(art);
  if (found == _entries.end()) return false;
  const Entry& entry = found->second;
  return entry.scale > 0 || (entry.job && entry.job->IsDone());
}

TextureCache::Entry& TextureCache::EntryOf(const ArtworkPtr& art) {
  const auto [item, isNew] = _entries.try_emplace(art);
  Entry& entry = item->second;
  if (isNew) {
    entry.isScalable = art->IsScalable();
    entry.usualScale = art->UsualScale();
    entry.shownSince = _frame;
  }
  return entry;
}

TextureCache::Entry& TextureCache::Order(const ArtworkPtr& art, float scale, bool isUrgent) {
  Entry& entry = EntryOf(art);
  Order(art, entry, scale, isUrgent);
  return entry;
}

void TextureCache::Order(const ArtworkPtr& art, Entry& entry, float scale, bool isUrgent) {
  entry.lastWantedFrame = _frame;
  // A raster that is done is not thrown away for a better one: it shows until that is done.
  if (entry.job && entry.job->IsDone()) Upload(*art, entry);
  const float ordered = entry.job ? entry.job->Scale() : entry.scale;
  if (ordered == 0 || (entry.isScalable && scale > ordered)) {
    auto job = EarlyRasters::Take(art, scale);
    if (!job) job = NewJob(art, entry, scale);
    SetJob(entry, std::move(job));
    _workers.Add(entry.job, isUrgent);
  } else if (isUrgent && entry.scale == 0) {
    _workers.Add(entry.job, true);
  }
}

std::shared_ptr<RasterJob> TextureCache::NewJob(const ArtworkPtr& art, const Entry& entry, float scale) {
  // As `AfterDraw` makes its texture ahead: for a raster that replaces one shown.
  const Rect area = art->Area();
  const int width = Raster::SideFor(area.width * scale) + 2 * Raster::kFrame;
  const int height = Raster::SideFor(area.height * scale) + 2 * Raster::kFrame;
  if (entry.mipmaps.empty() || !entry.isScalable || !art->PaintsInBands() ||
      width * height < kLeastTexelsPaintedInBands) {
    return std::make_shared<RasterJob>(art, scale);
  }
  return std::make_shared<RasterJob>(art, scale, std::max(kTexelsPerBand / width, 1), kMostBandsHeld);
}

void TextureCache::SetJob(Entry& entry, std::shared_ptr<RasterJob> job, bool isSmaller) {
  if (!entry.job) ++_jobs;
  entry.job = std::move(job);
  entry.own = {};
  entry.isSmaller = isSmaller;
}

void TextureCache::ShrinkToAhead(Entry& entry) {
  if (entry.job || !entry.isScalable) return;
  // Each mipmap is half the one before.
  const float ahead = AheadScale(entry);
  int dropped = 0;
  float scale = entry.scale;
  while (entry.levels - dropped > 1 && scale / 2 >= ahead * kRoundingSlack) {
    ++dropped;
    scale /= 2;
  }
  if (dropped == 0) return;
  if (std::ssize(entry.mipmaps) > dropped) {
    entry.mipmaps.erase(entry.mipmaps.begin(), entry.mipmaps.begin() + dropped);
  } else {
    // Only the mipmap that stays is made, and the larger go before it is put on a page: a page that they
    // leave empty takes it rather than a new one.
    Raster mipmap = _atlas.ReadHalved(entry.mipmaps.back());
    for (auto made = std::ssize(entry.mipmaps); made < dropped; ++made) mipmap = mipmap.Halved();
    std::vector<std::shared_ptr<const void>> pages;
    for (const Atlas::Region& larger : entry.mipmaps) pages.push_back(_atlas.HoldPage(larger));
    entry.mipmaps.clear();
    entry.mipmaps.push_back(_atlas.Add(mipmap, entry.isOpaque ? InkCells() : InkCells(mipmap)));
  }
  entry.levels -= dropped;
  entry.scale = scale;
  // Shown again, it is rasterised for the scale that it shows at, as at first.
  entry.isSmaller = false;
}

bool TextureCache::IsEnlargedNoLonger(const Entry& entry) const {
  // As a raster is made no larger for a wobble, it is kept for one.
  if (!entry.isScalable || entry.job || entry.mipmaps.empty()) return false;
  const Atlas::Region& largest = entry.mipmaps.front();
  const float texels = largest.uv.width * largest.texels.x * largest.uv.height * largest.texels.y;
  return entry.scale > UsualRasterScale(entry) * kToleratedEnlargement && texels >= kLeastTexelsTakenBack &&
         _frame - entry.lastEnlargedFrame > _keptFrames;
}

float TextureCache::SmallerScale(const Entry& entry) const {
  if (!entry.isScalable || entry.job || entry.mipmaps.empty() || entry.wasSmaller ||
      entry.shownMost > entry.shownLeast * kSteadyScales) {
    return 0;
  }
  const float usual = UsualRasterScale(entry);
  const float wanted = entry.shownMost * kSmallerRoom;
  // Against the mipmap that it is drawn from, as `Get` chooses it.
  const float level =
      std::clamp(std::floor(std::log2(entry.scale / entry.shownMost)), 0.0f, entry.levels - 1.0f);
  const float drawnFrom = entry.scale / std::exp2(level);
  if (wanted * kLeastShrink > std::min(drawnFrom, usual) || wanted < usual * kLeastSmallerShare) return 0;
  const float steps = std::floor(std::log2(usual / wanted) * kStepsPerOctave);
  return usual / std::exp2(steps / kStepsPerOctave);
}

float TextureCache::RasterScaleFor(const Artwork& art, float scale) const {
  const Rect area = art.Area();
  float rasterScale = _screenScale * art.UsualScale();
  for (int step = 0; step < kMaxEnlargementSteps && scale > rasterScale * kToleratedEnlargement; ++step) {
    const float next = rasterScale * kEnlargementStep;
    if (area.width * area.height * next * next > kMaxEnlargedTexels) break;
    rasterScale = next;
  }
  return rasterScale;
}

int TextureCache::Upload(const Artwork& art, Entry& entry) {
  const int written = entry.job->IsBanded() ? WriteBands(entry, true) : 0;
  const auto job = std::move(entry.job);
  --_jobs;
  entry.scale = job->Scale();
  // A page that the smaller raster leaves empty takes the larger one, if it finds no room elsewhere, rather
  // than a new page being made: the rasteriser would hold the page that was let go of until the next draw,
  // beside the new one.
  std::vector<std::shared_ptr<const void>> pages;
  for (const Atlas::Region& mipmap : entry.mipmaps) pages.push_back(_atlas.HoldPage(mipmap));
  entry.mipmaps.clear();
  entry.levels = 0;
  try {
    if (job->IsBanded()) {
      const RasterJob::Result result = job->TakeBandsResult();
      entry.isOpaque = result.isOpaque;
      entry.isWhite = result.isWhite;
      entry.levels = MipmapLevels(art, job->Width(), job->Height());
      entry.mipmaps.reserve(entry.levels);
      entry.mipmaps.push_back(_atlas.Add(std::exchange(entry.own, {}), result.ink));
      return written;
    }
    const RasterJob::Result result = job->Take();
    const Raster& largest = result.raster;
    if (!art.IsScalable()) entry.scale = largest.Width() / art.Area().width;
    entry.isOpaque = result.isOpaque;
    entry.isWhite = result.isWhite;
    // The smaller mipmaps, a third as much again, are made only for what is shown shrunk.
    entry.levels = MipmapLevels(art, largest.Width(), largest.Height());
    entry.mipmaps.reserve(entry.levels);
    entry.mipmaps.push_back(_atlas.Add(largest, result.ink, std::exchange(entry.own, {})));
    return largest.Width() * largest.Height();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    entry.own = {};
    return 0;
  }
}

int TextureCache::WriteBands(Entry& entry, bool isToEnd) {
  RasterJob& job = *entry.job;
  const int framedWidth = job.Width() + 2 * Raster::kFrame;
  const int framedHeight = job.Height() + 2 * Raster::kFrame;
  int written = 0;
  for (;;) {
    // Every band is told before the job is done.
    const bool isDone = job.IsDone();
    while (auto band = job.TakeBand()) {
      if (entry.own.Width() == 0) entry.own = _atlas.MakeOwn(framedWidth, framedHeight);
      // A band's frame above and below repeats its own first and last rows: the raster's only at its top
      // and bottom.
      const Raster& rows = band->rows;
      const int from = band->first == 0 ? 0 : Raster::kFrame;
      const int to =
          band->first + rows.Height() == job.Height() ? rows.FramedHeight() : rows.FramedHeight() - 1;
      entry.own.Write(band->first + from, to - from,
                      rows.FramedTexels() + std::ptrdiff_t{from} * framedWidth);
      written += rows.Width() * rows.Height();
    }
    if (isDone || !isToEnd) break;
    if (job.WantsRun()) {
      job.Run();
    } else {
      job.WaitFor(kWaitingPoll);
    }
  }
  if (!isToEnd && job.WantsRun()) _workers.Add(entry.job, false);
  return written;
}
