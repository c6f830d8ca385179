#pragma once

#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

/// Draws the world into the current GL framebuffer, which is as large as the screen.
class Painter {
 public:
  enum class Mode {
    /// Rasterises ahead in the background, and shows an enlarged sprite blurred until its better texture is
    /// done. Only the first frame of a camera or of a page that opens waits for textures.
    RealTime,
    /// Rasterises only what shows, and waits for it.
    Still,
  };

  explicit Painter(Mode mode);

  /// Returns the number of draw calls.
  int Paint();
  /// How often a frame has waited for a texture that was being rasterised.
  int TextureWaits() const { return _textures.Waits(); }

 private:
  struct Visible {
    float depth;
    const Renderer* renderer;
  };

  void Survey();
  void Prefetch();
  int Paint(const Camera& camera);

  Mode _mode;
  TextureCache _textures;
  Batcher _batcher{_textures};
  DrawList _list;
  std::vector<const Camera*> _cameras;  ///< In the order of drawing, like the next.
  std::vector<Visible> _visible;
  std::vector<const Sheet*> _sheets;
  /// The cameras and open pages of this frame and of the one before.
  std::vector<ObjectId> _views, _viewsBefore;
  TextureCache::Patience _patience = TextureCache::Patience::None;
};
