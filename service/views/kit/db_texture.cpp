/*
 * Supplies game pictures from three places: a built-in sheet, files in the data folder, and the
 * image server. `LoadMax` tries the stored file first and downloads only when that gives no
 * picture; `LoadWWW` then stores what it fetched through `Save`, so that the next request can be
 * met locally. Decoding and encoding there run as background jobs that the routines wait for.
 */
#include "service/views/kit/db_texture.h"

#include "engine/core/background_job.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/data_folder.h"
#include "engine/render/sheet.h"
#include "service/core/ads/loader_ad_unit.h"
#include "service/core/main_object.h"
#include "service/core/net/server_text.h"

namespace Wubo::SDK::UI {
namespace {

constexpr char kDefaultSheet[] = "Wubo/Views/GamesOffer/defaultGame.svg";
constexpr int kDefaultAppIds[] = {0, 11, 15, 24, 126, 190, 244};

/// A game that the sheet has no picture of gets the one that suits any.
Sprite DefaultPicture(std::string_view size, int appId) {
  // The name is built from both parts, such as "game11_240_256"; a missing one falls back to
  // "game0_240_256", which the sheet must therefore contain.
  const Sheet& sheet = Sheet::Open(kDefaultSheet);
  const auto own = sheet.Sprites().find(fmt::format("game{}_{}", appId, size));
  return own == sheet.Sprites().end() ? sheet.Get(fmt::format("game0_{}", size)) : own->second;
}

// Flattens a server path into a single file name: "icons/11.png" becomes "icons$11.png". Reading
// and writing must both use it, or stored files would not be found again.
std::string GetNameConvert(const std::string& fileNameExist) { return Replace(fileNameExist, "/", "$"); }

}  // namespace

void dbTexture::Init() { MainObject::CreateService<dbTexture>(); }

std::span<const dbTexture::dbTextureResource> dbTexture::mmr_dbTextureResource() {
  // Built on the first call and kept for the program's life, so the returned span stays valid.
  static const auto table = [] {
    std::vector<dbTextureResource> entries;
    for (const int appId : kDefaultAppIds) {
      entries.push_back({appId, DefaultPicture("240_256", appId), DefaultPicture("288_512", appId),
                         DefaultPicture("888_500", appId)});
    }
    return entries;
  }();
  return table;
}

Sprite dbTexture::LoadLocal(const std::string& fileNameExist) const {
  const auto bytes = DataFolder::Read(GetNameConvert(fileNameExist));
  // A missing or empty file gives an empty sprite without a warning; only one that fails to decode
  // is logged.
  if (!bytes || bytes->empty()) return {};
  const Sprite texture = Sprite::Decode(*bytes);
  if (!texture) Log::Warning("SSCC: dbTexture: LoadLocal: Error = {} is damaged", Net::Logged(fileNameExist));
  return texture;
}

// The name is a copy because the routine outlives the call, while `texture` is a reference that
// the caller must keep alive until the routine ends.
Routine dbTexture::LoadWWW(std::string fileNameExist, Sprite& texture) {
  const std::string url = Ads::LoaderAdUnit::_domenUrlImage() + fileNameExist;
  std::optional<Bitmap> picture;
  co_await Net::NetRequest::mi_this.As<Net::INetRequestLoadResource>()->LoadBitmap(url, picture);
  if (!picture) {
    Log::Warning("SSCC: dbTexture: Error: = {}", Net::Logged(url));
    texture = {};
    co_return;
  }
  // Made before `Save`, which takes the pixels away by move.
  const Sprite downloaded = Sprite::FromPixels(*picture);
  co_await Save(fileNameExist, std::move(*picture));
  texture = downloaded;
}

void dbTexture::LoadMax(const std::string& fileNameExist, Dl_OnLoadTexture onLoadTexture) {
  StartRoutine(LoadAndTell(fileNameExist, std::move(onLoadTexture)));
}

Routine dbTexture::LoadAndTell(std::string fileNameExist, Dl_OnLoadTexture onLoadTexture) {
  Sprite texture;
  // As LoadLocal, but a large picture takes longer than a frame to decode.
  if (const auto bytes = DataFolder::Read(GetNameConvert(fileNameExist)); bytes && !bytes->empty()) {
    // The job reads `bytes` by reference, so the wait must stay inside this block, where they are
    // still alive.
    BackgroundJob<std::optional<Bitmap>> decoding([&] { return Bitmap::Decode(*bytes); });
    co_await Until([&] { return decoding.IsDone(); });
    if (const auto picture = decoding.Take()) {
      texture = Sprite::FromPixels(*picture);
    } else {
      Log::Warning("SSCC: dbTexture: LoadLocal: Error = {} is damaged", Net::Logged(fileNameExist));
    }
  }
  if (!texture) co_await LoadWWW(fileNameExist, texture);
  // Called in either case; an empty sprite means that neither the file nor the server gave a
  // picture.
  onLoadTexture(texture);
}

Routine dbTexture::Save(std::string fileNameExist, Bitmap picture) {
  const std::string name = GetNameConvert(fileNameExist);
  const auto pieces = Split(name, ".");
  if (pieces.size() < 2) {
    Log::Warning("SSCC: dbTexture: Saved: Error = {} has no extension", Net::Logged(name));
    co_return;
  }
  const bool isPng = EqualsIgnoringCase(pieces[1], "png");
  // Other extensions are shown but not stored, and letter case does not matter.
  const bool isKept = isPng || EqualsIgnoringCase(pieces[1], "jpg");
  // Only a file that does not decode is ever replaced.
  if (!isKept || !DataFolder::PathOf(name) || LoadLocal(fileNameExist)) co_return;

  // The picture is encoded anew from its pixels, not stored as the server's bytes. The job uses
  // this routine's locals by reference, which the wait below keeps alive.
  BackgroundJob<std::string> encoding([&] { return isPng ? picture.EncodePng() : picture.EncodeJpeg(); });
  co_await Until([&] { return encoding.IsDone(); });
  DataFolder::Write(name, encoding.Take());
}

}  // namespace Wubo::SDK::UI
