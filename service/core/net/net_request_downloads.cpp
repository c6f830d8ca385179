#include "engine/core/background_job.h"
#include "engine/net/fetch.h"
#include "engine/render/bitmap.h"
#include "service/core/build_config.h"
#include "service/core/net/net_request.h"

namespace Wubo::SDK::Net {
namespace {

constexpr std::chrono::seconds kDownloadTimeout{90};
constexpr size_t kMaxPictureBytes = 8 << 20;
constexpr size_t kMaxVideoBytes = 64 << 20;

HttpRequest Download(std::string url, size_t maxBytes) {
  return {.url = std::move(url),
          .timeout = kDownloadTimeout,
          .maxBodyBytes = maxBytes,
          .caFile = BuildConfig::Current().caFile};
}

Routine IELoadTexture(INetRequestLoadResource& loader, std::string url, Dl_OnLoadTexture callback) {
  Sprite texture;
  co_await loader.LoadTexture(std::move(url), texture);
  callback(texture);
}

Routine IELoadVideo(std::string url, Dl_OnLoadVideo callback) {
  HttpResponse response;
  co_await Fetch(Download(std::move(url), kMaxVideoBytes), response);
  callback(response.ok ? std::optional(std::move(response.body)) : std::nullopt);
}

}  // namespace

Routine NetRequest::LoadBitmap(std::string url, std::optional<Bitmap>& bitmap) {
  bitmap.reset();
  HttpResponse response;
  co_await Fetch(Download(std::move(url), kMaxPictureBytes), response);
  if (!response.ok) co_return;

  // A large picture takes longer than a frame to decode.
  BackgroundJob<std::optional<Bitmap>> decoding([&] { return Bitmap::Decode(response.body); });
  co_await Wait([&] { return decoding.IsDone(); });
  bitmap = decoding.Take();
}

Routine NetRequest::LoadTexture(std::string url, Sprite& texture) {
  std::optional<Bitmap> bitmap;
  co_await LoadBitmap(std::move(url), bitmap);
  texture = bitmap ? Sprite::FromPixels(*bitmap) : Sprite();
}

void NetRequest::LoadTexture(const std::string& url, Dl_OnLoadTexture callback) {
  m_routineHost->StartRoutine(IELoadTexture(*this, url, std::move(callback)));
}

RoutineHandle NetRequest::LoadVideo(const std::string& url, Dl_OnLoadVideo callback) {
  return m_routineHost->StartRoutine(IELoadVideo(url, std::move(callback)));
}

}  // namespace Wubo::SDK::Net
