#pragma once

#include <memory>
#include <optional>
#include <string>

/// The contract with a platform's native plug-in. It speaks in plain numbers, and may call back on any
/// thread.
namespace Wubo::SDK::Platforms {

/// What the plug-in's main object reports.
class IOnClient {
 public:
  virtual ~IOnClient() = default;

  virtual void OnGetClientID(int clientType, std::string clientId, std::string operatingSystemVersion,
                             std::string bundleCode) = 0;
  virtual void OnAddNetworkInit(int adNetworkType, bool isInited, std::string messageError) = 0;
  virtual void OnCheckAppUpdate(int statusAppUpdate, std::string messageError) = 0;
  virtual void OnGetInstallRefferer(std::string referrer) = 0;
  virtual void OnChangeOrientation(int orientation) = 0;
  virtual void OnCheckPermissionCamera(int buttonResponse) = 0;
  /// Comes unasked, at any time.
  virtual void OnCrashReport(std::string crashDetails, std::string messageError) = 0;
};

/// The calls that the bridge passes to the plug-in as they are. One that has an `On...` in IOnClient is
/// answered exactly once.
class IClientCalls {
 public:
  virtual ~IClientCalls() = default;

  virtual void GetClientID() = 0;
  virtual void AddNetworkInit(int adNetworkType, const std::string& appId) = 0;
  virtual void CheckAppUpdate(const std::string& packageName, int appID) = 0;
  virtual void GetInstallRefferer(int storeType) = 0;
  virtual void SetContentRating(int contentRating) = 0;
  virtual void ChangeOrientation(int orientation) = 0;
  virtual void SharedLink(const std::string& title, const std::string& link) = 0;
  virtual void SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                           const std::string& imageType) = 0;
  virtual void CheckPermissionCamera() = 0;
  virtual void AppQuit() = 0;
};

/// The plug-in's main object. It makes no callback once it is destroyed.
class ClientSDK : public IClientCalls {
 public:
  /// In pixels.
  virtual float BannerGetHeight() = 0;
  virtual float BannerGetHeightExtra(int gravity) = 0;
};

/// What an advertisement reports to its unit.
class IOnClientAdUnit {
 public:
  virtual ~IOnClientAdUnit() = default;

  virtual void OnLoaded() = 0;
  virtual void OnFailedToLoad(int errorCode, std::string errorMessage) = 0;
  virtual void OnShowing() = 0;
  virtual void OnClicked() = 0;
  virtual void OnClosed() = 0;
  virtual void OnDestroy() = 0;
  virtual void OnRewarded() = 0;
};

/// An outside network's advertisement, inside the plug-in. It makes no callback once it is destroyed.
class NativeAdUnit {
 public:
  virtual ~NativeAdUnit() = default;

  virtual void Load(const std::string& adUnitId) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual void SetPause(bool isPause) = 0;
  virtual void SetGravity(int gravity) = 0;
};

/// Makes the plug-in's objects.
class Plugin {
 public:
  /// The plug-in behind the bridge: in a fresh world the desktop's own, until a test puts another here.
  static std::shared_ptr<Plugin>& Installed();

  virtual ~Plugin() = default;

  virtual std::unique_ptr<ClientSDK> CreateClientSDK(IOnClient& callbacks, bool isTesting,
                                                     int contentRating) = 0;
  /// `className` is like "ExampleBanner_HUADS". Only a banner has a gravity.
  virtual std::unique_ptr<NativeAdUnit> CreateAdUnit(const std::string& className, IOnClientAdUnit& callbacks,
                                                     std::optional<int> gravity) = 0;
};

}  // namespace Wubo::SDK::Platforms
