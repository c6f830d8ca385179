/*
 * Loads the build's settings from YAML into one BuildConfig per world and checks address, token
 * and certificate entries on the way in. Current fills the record from the shipped file at its
 * first call and then keeps returning the same object; Override lays another file over it. Both
 * pass through ReadInto, so both are held to the same checks. MainObject copies its share of the
 * settings when constructed, so an Override has to come earlier to reach that copy.
 */
#include "service/core/build_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "engine/content/files.h"
#include "engine/content/registry.h"
#include "engine/scene/world.h"
#include "service/core/net/server_text.h"

// Lists the fields inherited from MainConfig next to BuildConfig's own, since ReadInto looks up
// the record by BuildConfig's type alone.
REGISTER_RECORD(Wubo::BuildConfig, _URL_HANDSHAKES, _URL_TESSIL, _URL_TESSIL_MIRROR, _URL_SESSION, _URL_EVENT,
                _URL_CRASH_REPORT, _URL_EVENTS, _WUBO_ADS_ACCOUNT_ID, accessToken, caFile, imageServer,
                videoServer, googlePlaySite, appGallerySite, appStoreSite, amazonSite, m_isTesting,
                m_eventsUID, m_developerName, m_urlYourSite, m_isNotification, m_isAddNotificationDefault,
                m_isKidsMode, m_isCheckAppUpdate, me_contentRating, me_storeType, m_GooglePlay_PackageName,
                m_Amazon_PackageName, m_Huawei_AppID, m_Apple_AppID, m_isCrossPromotion, m_isAdmob,
                m_isFacebook, m_isEngineAds, m_isHuAds, m_isAppLovin, m_isIronSource, m_isGameOffers,
                m_isKidoz, m_bannerIsUse, me_bannerGravity, m_interstitialIsUse, m_interstitialPeriodShow,
                m_rewardIsUse);

namespace Wubo {
namespace {

constexpr const char* kShippedFile = "Wubo/buildConfig.yml";

WorldLocal<std::optional<BuildConfig>> g_current;

/// Longer than any that a person writes; `/dev/zero` is not read to the end.
constexpr std::streamsize kLargestFile = 64 << 10;

/// The token travels in the query of these addresses, as it is.
void CheckKeepsTokenSafe(const ContentValue& entry) {
  // An empty value passes every check below, so an address, the token or caFile may be left unset.
  if (entry.text.empty()) return;
  const bool isServer = entry.key.starts_with("_URL_");
  if ((isServer || entry.key == "imageServer" || entry.key == "videoServer") &&
      !SDK::Net::IsServerAddress(entry.text)) {
    entry.Fail(fmt::format("{} must be empty or an https address of at most {} bytes", entry.key,
                           SDK::Net::kLongestAddress));
  }
  if (isServer && entry.text.ends_with('/')) entry.Fail(entry.key + " must not end with '/'");
  // The overload with an error_code returns false for a path that cannot be examined, where the
  // other would throw a filesystem error without the entry's position.
  if (std::error_code error; entry.key == "caFile" && !std::filesystem::is_regular_file(entry.text, error)) {
    entry.Fail("caFile names no file");
  }
  // Takes an unsigned char because std::isalnum is undefined for negative values, which bytes
  // above 127 can be in a plain char.
  const auto fitsQuery = [](unsigned char letter) {
    return std::isalnum(letter) || letter == '-' || letter == '_';
  };
  if (entry.key == "accessToken" && !std::ranges::all_of(entry.text, fitsQuery)) {
    entry.Fail("accessToken may hold only letters, digits, '-' and '_'");
  }
}

void ReadInto(BuildConfig& config, const ContentValue& document) {
  for (const ContentValue& entry : document.Entries()) {
    ContentClass::Find(typeid(BuildConfig))->ReadField(entry, &config);
    CheckKeepsTokenSafe(entry);
  }
}

}  // namespace

BuildConfig& BuildConfig::Current() {
  if (!*g_current) ReadInto(g_current->emplace(), Content::Document(kShippedFile));
  return **g_current;
}

void BuildConfig::Override(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // On Linux a directory can be opened as a stream, so the stream's state alone would not reveal
  // it.
  if (!stream || is_directory(file)) throw ContentError(file.string() + ": cannot be read");
  // One byte more than the limit tells a full file from one too long: 65536 bytes pass, while
  // reading 65537 means that there is too much.
  std::string text(kLargestFile + 1, '\0');
  stream.read(text.data(), kLargestFile + 1);
  text.resize(static_cast<std::size_t>(stream.gcount()));
  if (std::ssize(text) > kLargestFile) {
    throw ContentError(fmt::format("{}:{}: the file is longer than {} bytes", file.string(),
                                   std::ranges::count(text, '\n') + 1, kLargestFile));
  }
  ReadInto(*this, ContentValue::Parse(text, file));
}

}  // namespace Wubo
