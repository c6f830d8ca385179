#include <future>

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

Routine NetRequest::LoadTexture(std::string url, Sprite& texture) {
  texture = {};
  HttpResponse response;
  co_await Fetch(Download(std::move(url), kMaxPictureBytes), response);
  if (!response.ok) co_return;

  // A large picture takes longer than a frame to decode.
  auto decoding =
      std::async(std::launch::async, [bytes = std::move(response.body)] { return Bitmap::Decode(bytes); });
  co_await Until(
      [&decoding] { return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  if (const auto bitmap = decoding.get()) texture = Sprite::FromPixels(*bitmap);
}

void NetRequest::LoadTexture(const std::string& url, Dl_OnLoadTexture callback) {
  m_routineHost->StartRoutine(IELoadTexture(*this, url, std::move(callback)));
}

void NetRequest::LoadVideo(const std::string& url, Dl_OnLoadVideo callback) {
  m_routineHost->StartRoutine(IELoadVideo(url, std::move(callback)));
}

}  // namespace Wubo::SDK::Net
