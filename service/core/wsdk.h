#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "service/core/ads/ad_types.h"
#include "service/core/build_config.h"
#include "service/core/platform/client.h"

namespace Wubo {

/// What the service layer asks of the platform's plug-in. Every answer arrives on the main thread.
class IWSDK {
 public:
  static inline Ref<IWSDK> mi_this;

  virtual ~IWSDK() = default;

  /// Completes the device info, then calls IWuboMain::OnGetClientID.
  virtual void GetClientID() = 0;
  /// Lines up the networks that the build uses, and marks the others as disabled.
  virtual void AddAdNetworksCheck(const MainConfig& config) = 0;
  /// Starts those one at a time. After the last, it asks the server for the configuration.
  virtual void CheckAdNetworks() = 0;

  /// Tells of the window's new shape; the views are laid out when the plug-in has answered.
  virtual void ChangeOrientation() = 0;
  virtual void SetContentRating(int contentRating) = 0;
  virtual void CheckAppUpdate(DL_OnDone onDone) = 0;
  /// As fractions of the screen's height.
  virtual float BannerGetHeight() = 0;
  virtual float BannerGetHeightExtra(EGravity gravity) = 0;
  virtual void SharedLink(const std::string& title, const std::string& link) = 0;
  virtual void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                           const std::string& imageType) = 0;
  /// Ignored while an earlier request waits for its answer.
  virtual void CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) = 0;
  /// Reports the session's length, and ends the program.
  virtual void AppQuit() = 0;
};

/// Owns the plug-in's client, and hands its callbacks to the main thread.
class WSDK final : public Component, public IWSDK, public SDK::Platforms::IOnWSDK {
 public:
  /// Calls back at once; never, if it exists already.
  static void Create(const DL_OnDone& onDone);

  void GetClientID() override { mi_clientAds->GetClientID(); }
  void AddAdNetworksCheck(const MainConfig& config) override;
  void CheckAdNetworks() override;
  void ChangeOrientation() override;
  void SetContentRating(int contentRating) override;
  void CheckAppUpdate(DL_OnDone onDone) override;
  float BannerGetHeight() override { return mi_clientAds->BannerGetHeight(); }
  float BannerGetHeightExtra(EGravity gravity) override {
    return mi_clientAds->BannerGetHeightExtra(gravity);
  }
  void SharedLink(const std::string& title, const std::string& link) override;
  void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                   const std::string& imageType) override;
  void CheckPermissionCamera(DL_OnButtonResponce onButtonResponce) override;
  void AppQuit() override;

  void OnGetClientID(int clientType, std::string clientId, std::string operatingSystemVersion,
                     std::string bundleCode) override;
  void OnAddNetworkInit(int adNetworkType, bool isInited, std::string messageError) override;
  void OnCheckAppUpdate(int statusAppUpdate, std::string messageError) override;
  void OnGetInstallRefferer(std::string referrer) override;
  void OnChangeOrientation(int orientation) override;
  void OnCheckPermissionCamera(int buttonResponse) override;
  void OnCrashReport(std::string crashDetails, std::string messageError) override;

 private:
  using Network = SDK::Ads::EAdNetworkType::E;

  void onCreated() override;
  /// The plug-in falls silent here, while the dispatcher that it calls is still there.
  void onDestroyed() override { mi_clientAds.reset(); }

  void OnMainThread(std::function<void()> action);
  void GetInstallRefferer();
  void StartNetwork(Network network);
  void FinishNetwork(Network network, bool isInited, const std::string& message = {});
  void Starting();

  std::unique_ptr<SDK::Platforms::IClientAds> mi_clientAds;
  /// The networks that are still to start.
  std::deque<Network> ml_adNetworksCheck;
  DL_OnDone m_onCheckAppUpdate;
  /// Set while a request waits, even if nobody listens.
  std::optional<DL_OnButtonResponce> OnButtonResponce_CheckPermissionCamera;
};

}  // namespace Wubo
