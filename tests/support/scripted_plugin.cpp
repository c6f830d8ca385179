/*
 * Plays the native side of the platform bridge. The client and the ad units log calls as text in
 * the plugin's `calls`, and the client answers some of them at once with values from the plugin's
 * public fields. Answers go through Report, which runs the callback on a thread of its own and
 * joins it. Ad units only log, so a test makes their callbacks itself. The Create methods store
 * who receives the callbacks, and so have to run before the matching Report.
 */
#include "tests/support/scripted_plugin.h"

#include <fmt/format.h>

#include <thread>

using namespace Wubo::SDK::Platforms;

namespace {

/// Writes calls down under one object's name.
class Recorder {
 public:
  explicit Recorder(ScriptedPlugin& plugin, std::string prefix = {})
      : _plugin(plugin), _prefix(std::move(prefix)) {}

  // Texts go in without quotes and a bool as true or false. With no arguments, or with a single
  // empty text, the brackets stay empty, as in "AppQuit()".
  void Note(std::string_view call, const auto&... arguments) {
    const std::vector<std::string> texts{fmt::to_string(arguments)...};
    _plugin.calls.push_back(fmt::format("{}{}({})", _prefix, call, fmt::join(texts, ", ")));
  }

 protected:
  ScriptedPlugin& _plugin;

 private:
  std::string _prefix;
};

class ScriptedClient : public ClientSDK, Recorder {
 public:
  explicit ScriptedClient(ScriptedPlugin& plugin) : Recorder(plugin) {}

  void GetClientID() override {
    // Noted before the answer, so that calls made from within the callback come later in the log.
    Note("GetClientID");
    Answer(&IOnClient::OnGetClientID, 2, _plugin.clientId, "OS 9", "77");
  }
  void AddNetworkInit(int network, const std::string& appId) override {
    Note("AddNetworkInit", network, appId);
    // With networksThatStart {3}, network 3 is answered with true and an empty text, and network 5
    // with false and networkError.
    const bool starts = _plugin.networksThatStart.contains(network);
    Answer(&IOnClient::OnAddNetworkInit, network, starts, starts ? "" : _plugin.networkError);
  }
  void CheckAppUpdate(const std::string& packageName, int appID) override {
    Note("CheckAppUpdate", packageName, appID);
    Answer(&IOnClient::OnCheckAppUpdate, 0, "");
  }
  void GetInstallRefferer(int storeType) override {
    Note("GetInstallRefferer", storeType);
    Answer(&IOnClient::OnGetInstallRefferer, _plugin.referrer);
  }
  void ChangeOrientation(int orientation) override {
    Note("ChangeOrientation", orientation);
    Answer(&IOnClient::OnChangeOrientation, orientation);
  }
  void CheckPermissionCamera() override {
    Note("CheckPermissionCamera");
    Answer(&IOnClient::OnCheckPermissionCamera, 0);
  }
  void SetContentRating(int rating) override { Note("SetContentRating", rating); }
  void SharedLink(const std::string& title, const std::string& link) override {
    Note("SharedLink", title, link);
  }
  void SharedImage(const std::string& title, const std::string& name, const std::string& type) override {
    Note("SharedImage", title, name, type);
  }
  void AppQuit() override { Note("AppQuit"); }
  // Read afresh at each call and not logged, so a test can change the height as it goes.
  float BannerGetHeight() override { return _plugin.bannerPixels; }
  float BannerGetHeightExtra(int) override { return _plugin.extraPixels; }

 private:
  // Capturing the arguments by reference works because Report does not return until the callback
  // has.
  void Answer(auto callback, auto... arguments) {
    _plugin.Report([&](IOnClient& client) { (client.*callback)(arguments...); });
  }
};

class ScriptedAdUnit : public NativeAdUnit, Recorder {
 public:
  ScriptedAdUnit(ScriptedPlugin& plugin, const std::string& className) : Recorder(plugin, className + ".") {}

  void Load(const std::string& adUnitId) override { Note("Load", adUnitId); }
  void Show() override { Note("Show"); }
  void Hide() override { Note("Hide"); }
  void Destroy() override { Note("Destroy"); }
  void SetPause(bool isPause) override { Note("SetPause", isPause); }
  void SetGravity(int gravity) override { Note("SetGravity", gravity); }
};

}  // namespace

ScriptedPlugin& ScriptedPlugin::Install() {
  const auto plugin = std::make_shared<ScriptedPlugin>();
  // The returned reference owns nothing: the plugin lives as long as a shared pointer to it is
  // held, here by Installed().
  Installed() = plugin;
  return *plugin;
}

void ScriptedPlugin::Report(const std::function<void(IOnClient&)>& callback) {
  // The caller is blocked until the callback ends, so a callback that waits for the calling thread
  // would hang. An exception that leaves the callback ends the whole program. Needs
  // CreateClientSDK first, as `_client` is null until then.
  std::thread(callback, std::ref(*_client)).join();
}

void ScriptedPlugin::Report(const std::string& className,
                            const std::function<void(IOnClientAdUnit&)>& callback) {
  // A class name without an ad unit makes `at` throw on the calling thread, before the new one
  // starts.
  std::thread(callback, std::ref(*_adUnits.at(className))).join();
}

std::unique_ptr<ClientSDK> ScriptedPlugin::CreateClientSDK(IOnClient& callbacks, bool isTesting,
                                                           int contentRating) {
  _client = &callbacks;
  Recorder(*this).Note("ClientSDK", isTesting, contentRating);
  return std::make_unique<ScriptedClient>(*this);
}

std::unique_ptr<NativeAdUnit> ScriptedPlugin::CreateAdUnit(const std::string& className,
                                                           IOnClientAdUnit& callbacks,
                                                           std::optional<int> gravity) {
  // Kept by class name: a second unit of the same class takes over the reports from the first.
  _adUnits[className] = &callbacks;
  Recorder(*this).Note(className, gravity ? std::to_string(*gravity) : "");
  return std::make_unique<ScriptedAdUnit>(*this, className);
}
