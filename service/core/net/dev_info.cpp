/*
 * Gathers what the servers are told about device and build, in two steps. Construction fixes the
 * package name and store; OnCreate later adds the client's type, id, system version and bundle
 * code, and needs dbLocal, and NetRequest too if no id is found. Language and screen values are
 * not kept but asked for at each call, so they follow changes.
 */
#include "service/core/net/dev_info.h"

#include <array>

#include "engine/platform/screen.h"
#include "engine/platform/system_language.h"
#include "service/core/main_object.h"
#include "service/core/net/db_local.h"
#include "service/core/net/net_request.h"

namespace Wubo::SDK::Ads {
namespace {

constexpr int kPortrait = 1;
constexpr int kLandscapeLeft = 3;

const char* GetLang(SystemLanguage language) {
  // In the order of SystemLanguage.
  static constexpr std::array kCodes = {"AF", "AR", "EN", "BE", "BG", "EN", "EN", "CZ", "DK", "NL", "EN",
                                        "EE", "EN", "FI", "FR", "DE", "GR", "HE", "HU", "EN", "ID", "IT",
                                        "JP", "KO", "LV", "EN", "NO", "PL", "PT", "RO", "RU", "HR", "SK",
                                        "SL", "ES", "SV", "TH", "TR", "UA", "VI", "ZH", "ZH", "EN", "EN"};
  // Catches a language added without a code, but not codes in the wrong order; Unknown has to stay
  // the last enumerator.
  static_assert(kCodes.size() == static_cast<size_t>(SystemLanguage::Unknown) + 1);
  return kCodes.at(static_cast<size_t>(language));
}

}  // namespace

void DevInfo::Create(std::string packageName, EStoreType storeType) {
  MainObject::CreateService<DevInfo>(std::move(packageName), storeType);
}

DevInfo::DevInfo(std::string packageName, EStoreType storeType)
    : m_packageName(std::move(packageName)), m_storeType(std::to_string(static_cast<int>(storeType))) {}

void DevInfo::OnCreate(int clientType, const std::string& clientId, const std::string& operatingSystemVersion,
                       const std::string& bundleCode) {
  if (!clientId.empty()) dbLocal::mi_this->SetClientID(clientId);
  // Read back from the store, so an empty argument yields the id of an earlier run. If there is
  // none either, the error is reported and the rest is still filled in.
  m_clientId = dbLocal::mi_this->_clientID();
  if (m_clientId.empty())
    Net::NetRequest::mi_this->CrashError("DevInfo", "OnCreate", "401", "_clientId.Length = 0");
  m_clientType = clientType;
  m_operating_system_version = operatingSystemVersion;
  m_bundle_code = bundleCode;
}

std::string DevInfo::DEVICE_LANGUAGE() const { return GetLang(GetSystemLanguage()); }
int DevInfo::SCREEN_ORIENTATION() const {
  // A square screen counts as landscape: 1080 by 1080 gives 3.
  return Screen::Width() < Screen::Height() ? kPortrait : kLandscapeLeft;
}
int DevInfo::SCREEN_HEIGHT() const { return Screen::Height(); }
int DevInfo::SCREEN_WIDTH() const { return Screen::Width(); }

}  // namespace Wubo::SDK::Ads
