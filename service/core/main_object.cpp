/*
 * Answers questions about the build from the main object's own copy of the settings, and registers
 * the first main object created as the shared instance that services are attached to.
 */
#include "service/core/main_object.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(Wubo::MainObject, Component);

namespace Wubo {

using SDK::Ads::EAdUnitType;

// Slices the MainConfig part out of the current BuildConfig; later changes on either side do not
// reach the other.
MainObject::MainObject() : MainConfig(BuildConfig::Current()) {}

std::string MainObject::GetPackageName() const {
  const auto orOwn = [](const std::string& packageName) -> std::string {
    constexpr size_t kTooShort = 5;
    // Five characters or fewer count as no name: "a.b.c" gives kApplicationId, "a.b.cd" is kept.
    return packageName.size() > kTooShort ? packageName : BuildConfig::kApplicationId;
  };
  switch (me_storeType) {
    case EStoreType::_GOOGLE_PLAY:
      return orOwn(m_GooglePlay_PackageName);
    case EStoreType::_AMAZON:
      return orOwn(m_Amazon_PackageName);
    case EStoreType::_HUAWEI:
      return m_Huawei_AppID;
    case EStoreType::_APPLE:
      return m_Apple_AppID;
    default:
      return BuildConfig::kApplicationId;
  }
}

bool MainObject::IsUsed(EAdUnitType::E type) const {
  switch (type) {
    case EAdUnitType::_BANNER:
      return m_bannerIsUse;
    case EAdUnitType::_INTERSTITIAL:
      return m_interstitialIsUse;
    case EAdUnitType::_REWARD:
      return m_rewardIsUse;
    case EAdUnitType::_GAME_TOP:
      return m_isGameOffers;
    default:
      return false;
  }
}

void MainObject::onCreated() {
  if (!instance) instance = this;
}

}  // namespace Wubo
