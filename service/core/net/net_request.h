#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "service/core/net/net_base.h"

namespace Wubo::SDK::Net {

using Ads::EAdNetworkType;
using Ads::EAdUnitType;

/// Everything that the service layer tells or asks the maker's servers. No call waits for the network; a
/// callback is called once, on a later frame.
class INetRequest {
 public:
  virtual ~INetRequest() = default;

  /// The install report. Once it gets through, the first start counts as done.
  virtual void OnInstallRefferer(const std::string& referrer) = 0;
  /// Asks for the configuration and the rules, and the mirror if that fails. `type` comes back as the extra.
  virtual void TessilInit(DL_OnReceive callback, EAdUnitType::E type, const std::string& typeList,
                          bool queueReset, const std::string& hash) = 0;
  /// Asks for new rules. `type` comes back as the extra.
  virtual void TessilScenarioGet(DL_OnReceive callback, EAdUnitType::E type, bool queueReset) = 0;
  virtual void SendSessionTime(int seconds) = 0;

  virtual void SendEventLoaded(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel,
                               const std::string& adId) = 0;
  virtual void SendEventLoadFailed(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel,
                                   const std::string& adId, int errorCode) = 0;
  virtual void SendEventShowing(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel, int ruleId,
                                const std::string& adId) = 0;
  virtual void SendEventShowingError(EAdNetworkType::E network, int priceLevel, const std::string& adId,
                                     EAdUnitType::E type, const std::string& message) = 0;
  virtual void SendEventClick(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel, int ruleId,
                              const std::string& adId) = 0;
  virtual void SendEventRewarded(DL_OnReceive callback, EAdNetworkType::E network, int priceLevel, int ruleId,
                                 const std::string& adId, bool isIgnore, const std::string& tag) = 0;
  /// `rateValue` is not sent.
  virtual void SendRateAppResult(DL_OnReceive callback, ERateAppResult result, int rateValue) = 0;

  /// How the layer reports a failure that it then gets over.
  virtual void CrashError(const std::string& className, const std::string& methodName,
                          const std::string& code, const std::string& message) = 0;
  virtual void CrashWarn(const std::string& className, const std::string& methodName, const std::string& code,
                         const std::string& message) = 0;
  virtual void SendCrashReport(const std::string& details, const std::string& error) = 0;

  /// Starts sending events in batches, and answers true at once.
  virtual void SetEventsUID(const std::string& uid, Dl_OnEvents onEvents) = 0;
  /// Events that are added before that wait.
  virtual void AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                         float value) = 0;
};

/// Receives a picture, which is null if the download failed or is no PNG or JPEG.
using Dl_OnLoadTexture = Callback<Sprite>;
/// Receives a video file's bytes, or nothing if the download failed.
using Dl_OnLoadVideo = Callback<std::optional<std::string>>;

/// Downloads from the content servers, by http or https only:
/// `NetRequest::mi_this.As<INetRequestLoadResource>()`.
class INetRequestLoadResource {
 public:
  virtual ~INetRequestLoadResource() = default;

  /// For a routine to await.
  virtual Routine LoadBitmap(std::string url, std::optional<Bitmap>& bitmap) = 0;
  virtual Routine LoadTexture(std::string url, Sprite& texture) = 0;
  virtual void LoadTexture(const std::string& url, Dl_OnLoadTexture callback) = 0;
  /// Stopping the handle abandons the download.
  virtual RoutineHandle LoadVideo(const std::string& url, Dl_OnLoadVideo callback) = 0;
};

/// Builds each request's form, and hands it to the transport.
class NetRequest : public NetBase, public INetRequest, public INetRequestLoadResource {
 public:
  static inline Ref<INetRequest> mi_this;
  static void Create(Ref<Component> host);

  /// Greets the configuration server, as a routine of `host`. It needs no main object.
  static void HandsHakes(DL_OnReceive callback, Ref<Component> host);

  using NetBase::NetBase;

  void OnInstallRefferer(const std::string& referrer) override;
  void TessilInit(DL_OnReceive callback, EAdUnitType::E type, const std::string& typeList, bool queueReset,
                  const std::string& hash) override;
  void TessilScenarioGet(DL_OnReceive callback, EAdUnitType::E type, bool queueReset) override;
  void SendSessionTime(int seconds) override;
  void SendEventLoaded(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel,
                       const std::string& adId) override;
  void SendEventLoadFailed(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel,
                           const std::string& adId, int errorCode) override;
  void SendEventShowing(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel, int ruleId,
                        const std::string& adId) override;
  void SendEventShowingError(EAdNetworkType::E network, int priceLevel, const std::string& adId,
                             EAdUnitType::E type, const std::string& message) override;
  void SendEventClick(EAdNetworkType::E network, EAdUnitType::E type, int priceLevel, int ruleId,
                      const std::string& adId) override;
  void SendEventRewarded(DL_OnReceive callback, EAdNetworkType::E network, int priceLevel, int ruleId,
                         const std::string& adId, bool isIgnore, const std::string& tag) override;
  void SendRateAppResult(DL_OnReceive callback, ERateAppResult result, int rateValue) override;
  void CrashError(const std::string& className, const std::string& methodName, const std::string& code,
                  const std::string& message) override;
  void CrashWarn(const std::string& className, const std::string& methodName, const std::string& code,
                 const std::string& message) override;
  void SendCrashReport(const std::string& details, const std::string& error) override;
  void SetEventsUID(const std::string& uid, Dl_OnEvents onEvents) override;
  void AddEvents(const std::string& name, const std::string& subName, const std::string& extra,
                 float value) override;

  Routine LoadBitmap(std::string url, std::optional<Bitmap>& bitmap) override;
  Routine LoadTexture(std::string url, Sprite& texture) override;
  void LoadTexture(const std::string& url, Dl_OnLoadTexture callback) override;
  RoutineHandle LoadVideo(const std::string& url, Dl_OnLoadVideo callback) override;

 private:
  static Form GetPostInitOrGs(EAdUnitType::E type, bool queueReset);
  static Form SendEventDefault(EAdNetworkType::E network, int priceLevel, const std::string& adId,
                               EAdUnitType::E type);

  void SendToTracker(Commands::E command, Form form, DL_OnReceive callback = {});
  void CrashSend(const std::string& className, const std::string& methodName, const char* mark,
                 const std::string& code, const std::string& message);
};

}  // namespace Wubo::SDK::Net
