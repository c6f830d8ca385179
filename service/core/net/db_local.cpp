/*
 * Keeps the service layer's lasting values in the engine's Settings under fixed keys: setters
 * write straight through, and getters read the store at each call, mostly with a default for a
 * missing key. Creation first drops stored domains that fail the address check, then writes the
 * starting values unless a marker shows that this was done. MainObject::instance must exist before
 * Create, which adds the component to its node, and its store type picks the starting network and
 * the click address.
 */
#include "service/core/net/db_local.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "service/core/ads/thread_timer.h"
#include "service/core/main_object.h"
#include "service/core/net/server_text.h"

namespace Wubo::SDK::Ads {
namespace {

// Only the presence of this key counts, not its value. Changing the text makes existing
// installations repeat the first run, which overwrites their session period, volume, rules and
// reward data.
constexpr std::string_view mk_firstRunDone = "wubo_dbLocal_7.0.1";
constexpr std::string_view mk_isFirstStart = "mk_isFirstStart";
constexpr std::string_view mk_clientID = "mk_clientID";
constexpr std::string_view mk_sessionPeriod = "mk_sessionPeriod";
constexpr std::string_view mk_videoVolume = "mk_videoVolume";
constexpr std::string_view mk_domenUrlClick = "mk_domenUrlClick";
constexpr std::string_view mk_domenUrlImage = "mk_domenUrlImage";
constexpr std::string_view mk_domenUrlVideo = "mk_domenUrlVideo";
constexpr std::string_view mk_rewardCountPerDayMax = "mk_rewardCountPerDayMax";
constexpr std::string_view mk_rewardCountShowing24 = "mk_rewardCountShowing24";
constexpr std::string_view mk_rewardNextTimeShowAvailable = "mk_rewardNextTimeShowAvailable";

constexpr std::string_view kDomainKeys[] = {mk_domenUrlClick, mk_domenUrlImage, mk_domenUrlVideo};

// Both the floor when a period is stored and the default when none is.
constexpr int kMinSessionPeriod = 10;
constexpr int kVideoVolume = 21;
constexpr int kNoDailyLimit = -1;
constexpr int kFirstRewardCount = 55;
constexpr std::pair<EAdUnitType::E, int> kStoredShowSeconds[] = {
    {EAdUnitType::_BANNER, 38}, {EAdUnitType::_INTERSTITIAL, 3}, {EAdUnitType::_REWARD, 30}};

// Shared by the writer and the reader of the rules, so that both arrive at the same key for a
// type.
std::string RulesKey(EAdUnitType::E type) {
  return fmt::format("mk_scenarioRules_{}", EAdUnitType::GetString(type));
}

/// Stores a queue of one rule for the store's own advertisement network.
void SetScenarioRules(EAdUnitType::E type, int showSeconds) {
  const bool isHuawei = MainObject::instance->me_storeType == EStoreType::_HUAWEI;
  // Every store but Huawei's gets _ADMOB here, Amazon's and Apple's included.
  const auto network = isHuawei ? EAdNetworkType::_HUADS : EAdNetworkType::_ADMOB;
  // Doubled braces are fmt's escape for literal ones; the single pairs take the type's index, the
  // network's index and the seconds in that order. A banner's 38 ends up as "S":38.
  Settings::SetString(
      RulesKey(type),
      fmt::format(R"({{"A":{},"R":[{{"U":0,"A":{},"L":5,"V":0,"S":{},"P":2}}]}})",
                  EAdUnitType::GetIndex(type), EAdNetworkType::GetIndex(network), showSeconds));
}

std::string StoreSite() {
  const BuildConfig& config = BuildConfig::Current();
  switch (MainObject::instance->me_storeType) {
    case EStoreType::_GOOGLE_PLAY:
      return config.googlePlaySite;
    case EStoreType::_HUAWEI:
      return config.appGallerySite;
    case EStoreType::_APPLE:
      return config.appStoreSite;
    case EStoreType::_AMAZON:
      return config.amazonSite;
    default:
      return {};
  }
}

/// A server's domain is stored only if it is one that the layer may use.
void SetDomain(std::string_view key, const std::string& address) {
  // A refused address leaves the one stored before in force.
  if (!Net::IsServerAddress(address)) {
    Log::Warning("UUU: dbLocal: {} is not an https address of at most {} bytes, and is ignored: {}", key,
                 Net::kLongestAddress, Net::Logged(address));
    return;
  }
  Settings::SetString(key, address);
}

/// Older versions stored whatever a server named.
void DropUnusableDomains() {
  for (const std::string_view key : kDomainKeys) {
    const std::string stored = Settings::GetString(key);
    // A key that was never stored is passed over without a warning.
    if (!Settings::HasKey(key) || Net::IsServerAddress(stored)) continue;
    Log::Warning(
        "UUU: dbLocal: the stored {} is not an https address of at most {} bytes, and is dropped: {}", key,
        Net::kLongestAddress, Net::Logged(stored));
    // With the key gone, the getter falls back to the build's own address.
    Settings::DeleteKey(key);
  }
}

}  // namespace

void dbLocal::Create() { MainObject::CreateService<dbLocal>(); }

void dbLocal::onCreated() {
  // Stands before the early return so that it runs at every start, not just the first.
  DropUnusableDomains();
  if (Settings::HasKey(mk_firstRunDone)) return;
  SetSessionPeriod(ThreadTimer::kFirstSessionPeriod);
  SetVideoVolume(kVideoVolume);
  for (const auto& [type, showSeconds] : kStoredShowSeconds) SetScenarioRules(type, showSeconds);
  // With the limit at -1, _isRewardAvailable is true whatever the count and the time say, so these
  // two matter only once SetRewardData brings a limit of 0 or more.
  SetRewardData(kNoDailyLimit, kFirstRewardCount, 0);
  // Last, so that a first run that is cut short is done again.
  Settings::SetInt(mk_firstRunDone, 0);
}

// Separate from the first-run marker: it stays true over any number of runs until
// SetFirstStartDone is called.
bool dbLocal::_firstStart() const { return !Settings::HasKey(mk_isFirstStart); }
void dbLocal::SetFirstStartDone() { Settings::SetInt(mk_isFirstStart, 0); }

std::string dbLocal::_clientID() const { return Settings::GetString(mk_clientID); }
void dbLocal::SetClientID(const std::string& clientId) { Settings::SetString(mk_clientID, clientId); }

int dbLocal::_sessionPeriod() const { return Settings::GetInt(mk_sessionPeriod, kMinSessionPeriod); }
void dbLocal::SetSessionPeriod(int seconds) {
  // Raises short periods instead of refusing them: 3 is stored as 10, 60 stays 60.
  Settings::SetInt(mk_sessionPeriod, std::max(seconds, kMinSessionPeriod));
}

int dbLocal::_videoVolume() const { return Settings::GetInt(mk_videoVolume, kVideoVolume); }
void dbLocal::SetVideoVolume(int volume) { Settings::SetInt(mk_videoVolume, volume); }

// StoreSite is evaluated even when an address is stored, so this needs the main object in either
// case.
std::string dbLocal::_domenUrlClick() const { return Settings::GetString(mk_domenUrlClick, StoreSite()); }

std::string dbLocal::_domenUrlImage() const {
  return Settings::GetString(mk_domenUrlImage, BuildConfig::Current().imageServer);
}

std::string dbLocal::_domenUrlVideo() const {
  return Settings::GetString(mk_domenUrlVideo, BuildConfig::Current().videoServer);
}

void dbLocal::SetDomenUrlClick(const std::string& address) { SetDomain(mk_domenUrlClick, address); }
void dbLocal::SetDomenUrlImage(const std::string& address) { SetDomain(mk_domenUrlImage, address); }
void dbLocal::SetDomenUrlVideo(const std::string& address) { SetDomain(mk_domenUrlVideo, address); }

std::string dbLocal::GetScenarioRules(EAdUnitType::E type) const {
  return Settings::GetString(RulesKey(type));
}

void dbLocal::SetRewardData(int countPerDayMax, int rewardCountShowing24, int rewardNextTimeShowAvailable) {
  Settings::SetInt(mk_rewardCountPerDayMax, countPerDayMax);
  Settings::SetInt(mk_rewardCountShowing24, rewardCountShowing24);
  Settings::SetInt(mk_rewardNextTimeShowAvailable, rewardNextTimeShowAvailable);
}

bool dbLocal::_isRewardAvailable() const {
  const int countPerDayMax = Settings::GetInt(mk_rewardCountPerDayMax, kNoDailyLimit);
  // A negative limit means none, and 0 means no reward at all. With a limit of 3, a count of 2 is
  // available once the waiting time is over, and a count of 3 is not, however long ago that was.
  return countPerDayMax < 0 ||
         (Settings::GetInt(mk_rewardCountShowing24) < countPerDayMax && _isRewardTimeOk() <= 0);
}

int dbLocal::_isRewardTimeOk() const {
  // The server's number may be anything; one before 1970 would overflow the difference.
  const int nextTime = std::max(Settings::GetInt(mk_rewardNextTimeShowAvailable), 0);
  // If the stored time is 1000 and the clock says 940, 60 seconds remain; a stored 0 gives a large
  // negative number, which means now.
  return nextTime - ThreadTimer::GetUnixTimeStampSeconds();
}

}  // namespace Wubo::SDK::Ads
