#pragma once

#include <string>

#include "engine/scene/component.h"
#include "service/core/ads/ad_types.h"

namespace Wubo::SDK::Ads {

/// What the service layer keeps from one run to the next.
class IdbLocal {
 public:
  virtual ~IdbLocal() = default;

  /// True until the install report has got through.
  virtual bool _firstStart() const = 0;
  virtual void SetFirstStartDone() = 0;

  virtual std::string _clientID() const = 0;
  virtual void SetClientID(const std::string& clientId) = 0;

  /// Seconds between session reports; never stored below 10.
  virtual int _sessionPeriod() const = 0;
  virtual void SetSessionPeriod(int seconds) = 0;

  virtual int _videoVolume() const = 0;
  virtual void SetVideoVolume(int volume) = 0;

  /// The addresses that house ads' click paths and picture and video names are appended to.
  virtual std::string _domenUrlClick() const = 0;
  virtual std::string _domenUrlImage() const = 0;
  virtual std::string _domenUrlVideo() const = 0;
  virtual void SetDomenUrlClick(const std::string& address) = 0;
  virtual void SetDomenUrlImage(const std::string& address) = 0;
  virtual void SetDomenUrlVideo(const std::string& address) = 0;

  /// The queue that serves while no server answers, as JSON; empty if there is none of that type.
  virtual std::string GetScenarioRules(EAdUnitType::E type) const = 0;

  virtual void SetRewardData(int countPerDayMax, int rewardCountShowing24,
                             int rewardNextTimeShowAvailable) = 0;
  virtual bool _isRewardAvailable() const = 0;
  /// Seconds until the next reward may be shown; 0 or less is now.
  virtual int _isRewardTimeOk() const = 0;
};

/// IdbLocal on the engine's stored settings. It writes the starting values on an installation's first run.
class dbLocal : public Component, public IdbLocal {
 public:
  static inline Ref<IdbLocal> mi_this;
  static void Create();

  bool _firstStart() const override;
  void SetFirstStartDone() override;
  std::string _clientID() const override;
  void SetClientID(const std::string& clientId) override;
  int _sessionPeriod() const override;
  void SetSessionPeriod(int seconds) override;
  int _videoVolume() const override;
  void SetVideoVolume(int volume) override;
  std::string _domenUrlClick() const override;
  std::string _domenUrlImage() const override;
  std::string _domenUrlVideo() const override;
  void SetDomenUrlClick(const std::string& address) override;
  void SetDomenUrlImage(const std::string& address) override;
  void SetDomenUrlVideo(const std::string& address) override;
  std::string GetScenarioRules(EAdUnitType::E type) const override;
  void SetRewardData(int countPerDayMax, int rewardCountShowing24, int rewardNextTimeShowAvailable) override;
  bool _isRewardAvailable() const override;
  int _isRewardTimeOk() const override;

 private:
  void onCreated() override;
};

}  // namespace Wubo::SDK::Ads
