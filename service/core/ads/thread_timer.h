#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "service/facade/types.h"

namespace Wubo::SDK::Ads {

/// The service layer's count of the seconds in which the game is not minimised.
class IThreadTimer {
 public:
  virtual ~IThreadTimer() = default;

  /// Starts the session reports' marks from 0 again.
  virtual void SetSessionNewPeriod() = 0;
  /// Seconds between session reports.
  virtual void SetSessionPeriod(int sessionPeriod) = 0;
  /// The one callback that is called in each active second.
  virtual void SetBannerREF(DL_OnDone scenarioBannerTimeTicks) = 0;
  /// Adds to the active seconds, and returns the sum.
  virtual int GetActiveTimeInSecond(int addTime) = 0;
};

/// Counts active seconds, reports the session's length, and notices a long absence. It is also the layer's
/// calendar.
class ThreadTimer : public Component, public IThreadTimer {
 public:
  static constexpr int kFirstSessionPeriod = 13;

  static inline Ref<IThreadTimer> mi_this;
  /// `onLongAbsence` is called when the game has been minimised for five minutes.
  static void CreateAndInit(DL_OnDone onLongAbsence);
  /// Stops counting, and every other routine of the main object with it.
  static void Stop();

  static int GetUnixTimeStampSeconds();
  static std::int64_t GetUnixTimeStampMiliSeconds();

  explicit ThreadTimer(DL_OnDone onLongAbsence) : _onLongAbsence(std::move(onLongAbsence)) {}

  void SetSessionNewPeriod() override { m_sessionTime = 0; }
  void SetSessionPeriod(int sessionPeriod) override { m_sessionSendPeriod = sessionPeriod; }
  void SetBannerREF(DL_OnDone scenarioBannerTimeTicks) override {
    ScenarioBannerTimeTicks = std::move(scenarioBannerTimeTicks);
  }
  int GetActiveTimeInSecond(int addTime) override { return m_activeTimeSecond += addTime; }

 private:
  void onCreated() override;
  /// Being on the main object, the timer hears the engine's notice itself.
  void onPauseChanged(bool isPaused) override { OnAppPause(isPaused); }

  void OnAppPause(bool isPause);
  Routine CountSeconds();
  void OnSecond();

  float m_timeSecOne = 0;
  int m_activeTimeSecond = 0;
  /// The last mark that was reported.
  int m_sessionTime = 0;
  int m_sessionSendPeriod = kFirstSessionPeriod;
  bool m_isAppPause = false;
  DL_OnDone ScenarioBannerTimeTicks;

  DL_OnDone _onLongAbsence;
  RoutineHandle m_taskOfflineCancel;
  double _pausedAt = 0;
};

}  // namespace Wubo::SDK::Ads
