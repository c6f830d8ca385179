#include <fmt/core.h>
#include <sys/utsname.h>

#include <random>

#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "service/core/ads/ad_types.h"
#include "service/core/platform/plugin.h"

namespace Wubo::SDK::Platforms {
namespace {

constexpr std::string_view kClientIdKey = "desktopPlugin_clientID";
constexpr int kClientType = 0;
constexpr const char* kBundleCode = "1";
constexpr int kUpToDate = 0;
/// Of the window's shorter side.
constexpr float kBannerShare = 0.125f;

/// Says nothing of the machine, and is not drawn from the game's seeded numbers, which two players may share.
std::string RandomClientId() {
  std::random_device entropy;
  const auto four = [&] { return fmt::format("{:04x}", entropy() & 0xffff); };
  return fmt::format("{}{}-{}-{}-{}-{}{}{}", four(), four(), four(), four(), four(), four(), four(), four());
}

/// "Linux 6.1": the rest of the kernel's release may be the name of whoever built it.
std::string SystemVersion() {
  utsname system{};
  uname(&system);
  const auto numbers = Split(system.release, ".");
  return numbers.size() > 2 ? fmt::format("Linux {}.{}", numbers[0], numbers[1]) : "Linux";
}

/// A desktop has no store, no sharing and no outside networks, and a child's camera is not ours to use. It
/// answers inside the call.
class DesktopClient : public ClientSDK {
 public:
  explicit DesktopClient(IOnClient& callbacks) : _callbacks(callbacks) {}

  void GetClientID() override {
    if (Settings::GetString(kClientIdKey).empty()) Settings::SetString(kClientIdKey, RandomClientId());
    _callbacks.OnGetClientID(kClientType, Settings::GetString(kClientIdKey), SystemVersion(), kBundleCode);
  }
  void AddNetworkInit(int adNetworkType, const std::string&) override {
    _callbacks.OnAddNetworkInit(adNetworkType, /*isInited=*/false, "");
  }
  void CheckAppUpdate(const std::string&, int) override { _callbacks.OnCheckAppUpdate(kUpToDate, ""); }
  void GetInstallRefferer(int) override { _callbacks.OnGetInstallRefferer(""); }
  void ChangeOrientation(int orientation) override { _callbacks.OnChangeOrientation(orientation); }
  void CheckPermissionCamera() override {
    _callbacks.OnCheckPermissionCamera(static_cast<int>(EButtonResponse::_NO));
  }

  float BannerGetHeight() override {
    return kBannerShare * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
  }
  float BannerGetHeightExtra(int) override { return 0; }

  void SetContentRating(int) override {}
  void SharedLink(const std::string&, const std::string&) override {}
  void SharedImage(const std::string&, const std::string&, const std::string&) override {}
  void AppQuit() override {}

 private:
  IOnClient& _callbacks;
};

/// An advertisement of a network that never started: every load fails.
class AbsentAdUnit : public NativeAdUnit {
 public:
  explicit AbsentAdUnit(IOnClientAdUnit& callbacks) : _callbacks(callbacks) {}

  void Load(const std::string&) override {
    _callbacks.OnFailedToLoad(Ads::EAdUnitLoadFailed::_ERROR_NOT_INITIALIZED, "not inited");
  }
  void Show() override {}
  void Hide() override {}
  void Destroy() override {}
  void SetPause(bool) override {}
  void SetGravity(int) override {}

 private:
  IOnClientAdUnit& _callbacks;
};

/// The plug-in of the Linux build.
class DesktopPlugin : public Plugin {
 public:
  std::unique_ptr<ClientSDK> CreateClientSDK(IOnClient& callbacks, bool, int) override {
    return std::make_unique<DesktopClient>(callbacks);
  }
  std::unique_ptr<NativeAdUnit> CreateAdUnit(const std::string&, IOnClientAdUnit& callbacks,
                                             std::optional<int>) override {
    return std::make_unique<AbsentAdUnit>(callbacks);
  }
};

WorldLocal<std::shared_ptr<Plugin>> g_installed(std::make_shared<DesktopPlugin>());

}  // namespace

std::shared_ptr<Plugin>& Plugin::Installed() { return *g_installed; }

}  // namespace Wubo::SDK::Platforms
