#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "service/core/platform/plugin.h"

/// A platform plug-in that writes down every call and makes every callback from another thread, as a native
/// one would. That thread has ended by the time the call returns, so tests stay in step.
class ScriptedPlugin : public Wubo::SDK::Platforms::Plugin {
 public:
  using IOnClient = Wubo::SDK::Platforms::IOnClient;
  using IOnClientAdUnit = Wubo::SDK::Platforms::IOnClientAdUnit;

  /// Puts one behind the bridge for the rest of the test.
  static ScriptedPlugin& Install();

  std::string clientId = "client-1";
  std::string referrer = "from-a-friend";
  /// The numbers of the networks that start. The others fail with `networkError`.
  std::set<int> networksThatStart;
  std::string networkError;
  float bannerPixels = 90;
  float extraPixels = 0;

  /// Oldest first, such as "AddNetworkInit(3, app-id)" and "ExampleBanner_ADMOB.Show()".
  std::vector<std::string> calls;

  /// Makes a callback that nobody asked for.
  void Report(const std::function<void(IOnClient&)>& callback);
  /// Has the advertisement of that class report something: none answers by itself.
  void Report(const std::string& className, const std::function<void(IOnClientAdUnit&)>& callback);

  std::unique_ptr<Wubo::SDK::Platforms::ClientSDK> CreateClientSDK(IOnClient& callbacks, bool isTesting,
                                                                   int contentRating) override;
  std::unique_ptr<Wubo::SDK::Platforms::NativeAdUnit> CreateAdUnit(const std::string& className,
                                                                   IOnClientAdUnit& callbacks,
                                                                   std::optional<int> gravity) override;

 private:
  IOnClient* _client = nullptr;
  std::map<std::string, IOnClientAdUnit*> _adUnits;
};
