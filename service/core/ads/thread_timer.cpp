/*
 * Counts the seconds in which the game is active and drives the work that depends on them. A
 * routine on the main object gathers frame times and calls OnSecond, which sends due session
 * reports and then ticks the banner. Separately, a pause starts a wait that reports a long absence
 * unless the game returns in time.
 */
#include "service/core/ads/thread_timer.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "service/core/main_object.h"
#include "service/core/net/net_request.h"

namespace Wubo::SDK::Ads {
namespace {

constexpr float kLongAbsenceSeconds = 300;

template <class Unit>
std::int64_t UnixTime() {
  return std::chrono::duration_cast<Unit>(Time::Date().time_since_epoch()).count();
}

}  // namespace

void ThreadTimer::CreateAndInit(DL_OnDone onLongAbsence) {
  MainObject::CreateService<ThreadTimer>(std::move(onLongAbsence));
}

void ThreadTimer::Stop() {
  if (mi_this) MainObject::instance->StopAllRoutines();
}

int ThreadTimer::GetUnixTimeStampSeconds() { return static_cast<int>(UnixTime<std::chrono::seconds>()); }
std::int64_t ThreadTimer::GetUnixTimeStampMiliSeconds() { return UnixTime<std::chrono::milliseconds>(); }

void ThreadTimer::onCreated() { MainObject::instance->StartRoutine(CountSeconds()); }

void ThreadTimer::OnAppPause(bool isPause) {
  m_isAppPause = isPause;
  // A wait that is still running is not restarted, so its first starting time stands.
  if (isPause && !m_taskOfflineCancel.IsRunning()) {
    _pausedAt = Time::RealNow();
    m_taskOfflineCancel = CallAfter(kLongAbsenceSeconds, {this, [this] { _onLongAbsence(); }});
  }
  // No frames pass while the game is minimised, so a wait that ran out has not called back yet.
  const bool ranOut = Time::RealNow() - _pausedAt + Time::kTolerance >= kLongAbsenceSeconds;
  // A return after 299 seconds cancels the wait. After 301 it is left running, so that the late
  // callback still comes.
  if (!isPause && !ranOut) m_taskOfflineCancel.Stop();
}

Routine ThreadTimer::CountSeconds() {
  for (;;) {
    co_await NextFrame();
    if (m_isAppPause) continue;
    m_timeSecOne += Time::Delta();
    if (m_timeSecOne <= 1) continue;
    // The rest is carried over: 1.03 leaves 0.03. After a frame of 2.5 seconds, one second is
    // counted now and another in the next frame.
    m_timeSecOne -= 1;
    // A banner that throws must not end the count.
    Guarded(Id(), [this] { OnSecond(); });
  }
}

void ThreadTimer::OnSecond() {
  ++m_activeTimeSecond;
  if (m_activeTimeSecond - m_sessionTime >= m_sessionSendPeriod) {
    // The mark moves by whole periods: with 13 seconds, the reports say 13, 26 and 39.
    m_sessionTime += m_sessionSendPeriod;
    Net::NetRequest::mi_this->SendSessionTime(m_sessionTime);
  }
  ScenarioBannerTimeTicks();
}

}  // namespace Wubo::SDK::Ads
