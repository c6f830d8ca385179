#pragma once

#include "engine/scene/component.h"
#include "service/core/net/net_request.h"

namespace Wubo::SDK::UI {

using Net::Dl_OnLoadTexture;

/// The pictures of the maker's games, by their path on the image server. A texture is null if there is none.
class IdbTexture {
 public:
  virtual ~IdbTexture() = default;

  /// From the cache, at once.
  virtual Sprite LoadLocal(const std::string& fileNameExist) const = 0;
  /// For a routine to await: from the server, and into the cache.
  virtual Routine LoadWWW(std::string fileNameExist, Sprite& texture) = 0;
  /// From the cache, before it returns; else from the server.
  virtual void LoadMax(const std::string& fileNameExist, Dl_OnLoadTexture onLoadTexture) = 0;
};

/// Keeps each downloaded PNG and JPG picture as a file of the data folder, for good.
class dbTexture final : public Component, public IdbTexture {
 public:
  /// What stands in for a game's pictures while they are missing. They are named after their sizes.
  struct dbTextureResource {
    int m_appId = 0;
    Sprite mr_240_256;
    Sprite mr_288_512;
    Sprite mr_888_500;
  };

  static inline Ref<IdbTexture> mi_this;

  static void Init();
  /// The first entry, of app id 0, suits any game.
  static std::span<const dbTextureResource> mmr_dbTextureResource();

  Sprite LoadLocal(const std::string& fileNameExist) const override;
  Routine LoadWWW(std::string fileNameExist, Sprite& texture) override;
  void LoadMax(const std::string& fileNameExist, Dl_OnLoadTexture onLoadTexture) override;

 private:
  Routine LoadAndTell(std::string fileNameExist, Dl_OnLoadTexture onLoadTexture);
  Routine Save(std::string fileNameExist, Bitmap picture);
};

}  // namespace Wubo::SDK::UI
