#pragma once

#include <functional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/artwork.h"
#include "engine/render/atlas.h"
#include "engine/render/raster_workers.h"

/// The textures of the artworks in use. An artwork is rasterised at the screen's scale, and again, in the
/// background, larger when it is shown enlarged and smaller when it shows steadily smaller. Scales are screen
/// pixels to an art pixel.
class TextureCache {
 public:
  /// How long `Get` waits for a texture that is being rasterised.
  enum class Patience {
    /// Not at all: what has no texture yet is left out of the frame.
    None,
    /// Until there is one.
    UntilShown,
    /// Until the best for the scale is done.
    UntilSharp,
  };

  struct Texture {
    const Atlas::Region* region = nullptr;  ///< None if the artwork cannot be rasterised.
    bool isOpaque = false;
    /// Every texel opaque white, in every mipmap: it shows its colour alone, however it is sampled.
    bool isWhite = false;
  };

  /// A texture is dropped when it has not been wanted for so many frames.
  explicit TextureCache(int keptFrames) : _keptFrames(keptFrames) {}

  /// `screenScale` is the scale of a sheet's sprite that is neither enlarged nor zoomed in on.
  void BeginFrame(float screenScale);
  /// Has it ready for a later frame.
  void Prefetch(const ArtworkPtr& art);
  /// Has them ready for a later frame, in turn. A frame that asks for the same as the frame before, in the
  /// same order, finds them without a lookup.
  void Prefetch(std::span<const ArtworkPtr> arts);
  /// Announces that this frame shows it. Announce all before getting any: they are rasterised side by side.
  void Request(const ArtworkPtr& art, float scale);
  /// The mipmap that suits `scale`; none if the artwork has no texture yet and `patience` does not wait.
  Texture Get(const ArtworkPtr& art, float scale, Patience patience);
  /// Once this frame's drawing has been sent to the canvas: makes, while it draws, what later frames will
  /// want, the mipmaps that shown pictures near and the textures of their own that rasters being made will go
  /// on, a few a frame. `beginDrawing` starts the canvas drawing, before the first is made.
  void AfterDraw(const std::function<void()>& beginDrawing = {});
  /// Counts its texture, if it has one, as wanted in this frame.
  void Keep(const ArtworkPtr& art);
  /// Frees at once the textures that this frame has not wanted so far, rather than after the frames that they
  /// are otherwise kept: on the first frame of a new scene, those of the scene that it follows. What stays is
  /// gathered on as few pages as take it; call it when nothing drawn before holds a texture.
  void DropUnwanted();
  /// Whether it can be shown without waiting.
  bool HasTexture(const ArtworkPtr& art) const;
  /// How often `Get` has waited for a raster that was not done yet.
  int Waits() const { return _waits; }
  /// How many textures of their own have been made before their rasters were done.
  int OwnMadeAhead() const { return _ownMadeAhead; }
  int Count() const { return static_cast<int>(_entries.size()); }
  /// Whether a raster is being made, or waits to be taken in.
  bool IsRasterising() const;
  /// Ends the rasterising for good: for a cache that outlives the program's end and the libraries that its
  /// rasters use.
  void StopRasterising() { _workers.Stop(); }

 private:
  struct Entry {
    /// Largest first; the smaller ones are made from the largest when first shown, and never move while a
    /// frame may point at them.
    std::vector<Atlas::Region> mipmaps;
    /// How many mipmaps it has, made or not.
    int levels = 0;
    float scale = 0;  ///< Of the largest mipmap; 0 before the first job is done.
    bool isOpaque = false;
    bool isWhite = false;
    std::shared_ptr<RasterJob> job;
    /// The texture of its own that the job's raster will go on, made before it is done.
    Atlas::Own own;
    long lastWantedFrame = 0;
    long lastShownFrame = 0;
    /// The last in which it was shown larger than its usual raster.
    long lastEnlargedFrame = 0;
    /// The artwork's, which never change.
    bool isScalable = true;
    float usualScale = 1;
    /// The smallest and largest scales that it has shown at since `shownSince`, in every frame since.
    float shownLeast = 0;
    float shownMost = 0;
    long shownSince = 0;
    /// Its raster, or the one being made, was made smaller than usual for the scale that it shows at.
    bool isSmaller = false;
    /// It has shown larger than such a raster since: it keeps its usual one.
    bool wasSmaller = false;
  };
  /// A mipmap to be made before a frame shows it.
  struct MipmapAhead {
    Entry* entry;
    float scale;  ///< Of the entry's largest mipmap when it was asked for.
    int count;    ///< The mipmaps that the entry has once it is made.
  };
  /// What was made ahead in this frame and the frames before, in the order asked.
  struct Ahead {
    const Artwork* art;
    Entry* entry;
  };

  /// Made, with what the artwork tells, if it is new.
  Entry& EntryOf(const ArtworkPtr& art);
  Entry& Order(const ArtworkPtr& art, float scale, bool isUrgent);
  void Order(const ArtworkPtr& art, Entry& entry, float scale, bool isUrgent);
  float AheadScale(const Entry& entry) const { return kAheadScale * _screenScale * entry.usualScale; }
  float UsualRasterScale(const Entry& entry) const { return _screenScale * entry.usualScale; }
  void SetJob(Entry& entry, std::shared_ptr<RasterJob> job, bool isSmaller = false);
  /// The job of a new raster for the entry at that scale.
  static std::shared_ptr<RasterJob> NewJob(const ArtworkPtr& art, const Entry& entry, float scale);
  float RasterScaleFor(const Artwork& art, float scale) const;
  /// Empties into the others, one after another, at most so many of the pages that textures have mostly left.
  void CloseSparsePages(int most);
  /// Frees the mipmaps larger than what is made ahead.
  void ShrinkToAhead(Entry& entry);
  /// Whether it holds a raster made for showing it enlarged, though it has shown only at its usual size or
  /// smaller for the frames that a texture is kept.
  bool IsEnlargedNoLonger(const Entry& entry) const;
  /// The scale of a smaller raster for what has shown steadily smaller than the mipmap that it is drawn
  /// from; 0 if it keeps its own.
  float SmallerScale(const Entry& entry) const;
  /// Puts on their pages the mipmaps halved after the frame before was drawn.
  void AddHalved();
  /// Makes the mipmaps that it lacks, up to so many.
  void MakeMipmaps(Entry& entry, int count);
  /// Ends the entry's job, and returns how many texels that took.
  int Upload(const Artwork& art, Entry& entry);
  /// Writes the bands of the entry's job that are painted into its texture of its own, and returns how many
  /// texels they held; to the end, the bands not painted yet are waited for or painted on this thread.
  int WriteBands(Entry& entry, bool isToEnd);
  /// Until the entry's job is done, takes in the rasters that this frame shows and that are done, so that
  /// they are not all held at once beside their textures.
  void UploadWhileWaiting(const Entry& awaited);

  /// What may show later is made ahead at this share of its usual scale, so that a level's hidden things
  /// take a quarter of the memory; when one shows, it is blurred for the frames until its sharp texture is
  /// done.
  static constexpr float kAheadScale = 0.5f;

  int _keptFrames;
  Atlas _atlas;
  std::unordered_map<ArtworkPtr, Entry> _entries;
  /// How many entries have a job.
  int _jobs = 0;
  /// Emptied when an entry goes, whose place another may take.
  std::vector<Ahead> _ahead;
  std::size_t _aheadNext = 0;
  /// Asked for by frames that show their pictures nearly small enough for them, in the order asked; emptied
  /// when an entry goes.
  std::vector<MipmapAhead> _mipmapsAhead;
  /// Read back and halved while the rasteriser drew, to go on a shared page once it is done.
  std::vector<std::pair<MipmapAhead, Raster>> _mipmapsHalved;
  /// Those that have not shown for a while, to go back to the size made ahead.
  std::vector<Entry*> _shrinking;
  /// Those that have shown at their usual size for a while, to go back to their usual raster.
  std::vector<std::pair<const ArtworkPtr*, Entry*>> _returning;
  /// Those that have shown steadily smaller than their raster, with the scale of their new one.
  std::vector<std::tuple<const ArtworkPtr*, Entry*, float>> _madeSmaller;
  float _screenScale = 0;
  long _frame = 0;
  int _waits = 0;
  int _ownMadeAhead = 0;
  RasterWorkers _workers;
};
