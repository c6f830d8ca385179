#include "service/core/platform/client.h"

#include "engine/platform/screen.h"

namespace Wubo::SDK::Platforms {
namespace {

float FractionOfScreen(float pixels) { return pixels / static_cast<float>(Screen::Height()); }

}  // namespace

Client::Client(IOnWSDK& facade, bool isTesting, int contentRating)
    : mc_sdkAds(Plugin::Installed()->CreateClientSDK(facade, isTesting, contentRating)) {}

void Client::GetClientID() { mc_sdkAds->GetClientID(); }
void Client::AddNetworkInit(int adNetworkType, const std::string& appId) {
  mc_sdkAds->AddNetworkInit(adNetworkType, appId);
}
void Client::CheckAppUpdate(const std::string& packageName, int appID) {
  mc_sdkAds->CheckAppUpdate(packageName, appID);
}
void Client::GetInstallRefferer(int storeType) { mc_sdkAds->GetInstallRefferer(storeType); }
void Client::SetContentRating(int contentRating) { mc_sdkAds->SetContentRating(contentRating); }
void Client::ChangeOrientation(int orientation) { mc_sdkAds->ChangeOrientation(orientation); }
void Client::SharedLink(const std::string& title, const std::string& link) {
  mc_sdkAds->SharedLink(title, link);
}

void Client::SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                         const std::string& imageType) {
  mc_sdkAds->SharedImage(titleOrUrl, imageName, imageType);
}

void Client::CheckPermissionCamera() { mc_sdkAds->CheckPermissionCamera(); }
void Client::AppQuit() { mc_sdkAds->AppQuit(); }

float Client::BannerGetHeight() { return FractionOfScreen(mc_sdkAds->BannerGetHeight()); }

float Client::BannerGetHeightExtra(EGravity gravity) {
  return FractionOfScreen(mc_sdkAds->BannerGetHeightExtra(static_cast<int>(gravity)));
}

}  // namespace Wubo::SDK::Platforms
