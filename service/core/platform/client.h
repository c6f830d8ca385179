#pragma once

#include <memory>
#include <string>

#include "service/core/platform/plugin.h"
#include "service/facade/types.h"

namespace Wubo::SDK::Platforms {

/// The facade hears the plug-in's answers unchanged, on the plug-in's own thread.
using IOnWSDK = IOnClient;

/// What the facade asks of the plug-in.
class IClientAds : public IClientCalls {
 public:
  /// As a fraction of the screen's height.
  virtual float BannerGetHeight() = 0;
  virtual float BannerGetHeightExtra(EGravity gravity) = 0;
};

/// The bridge to the plug-in's main object, which it owns.
class Client : public IClientAds {
 public:
  /// The facade must outlive the client.
  Client(IOnWSDK& facade, bool isTesting, int contentRating);

  void GetClientID() override;
  void AddNetworkInit(int adNetworkType, const std::string& appId) override;
  void CheckAppUpdate(const std::string& packageName, int appID) override;
  void GetInstallRefferer(int storeType) override;
  void SetContentRating(int contentRating) override;
  void ChangeOrientation(int orientation) override;
  void SharedLink(const std::string& title, const std::string& link) override;
  void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                   const std::string& imageType) override;
  void CheckPermissionCamera() override;
  void AppQuit() override;
  float BannerGetHeight() override;
  float BannerGetHeightExtra(EGravity gravity) override;

 private:
  std::unique_ptr<ClientSDK> mc_sdkAds;
};

}  // namespace Wubo::SDK::Platforms
