/*
 * Drives ThreadTimer with stepped frames and skipped real time, counting ticks through its
 * callback and reading the reported times from the captured session requests.
 */
#include "engine/platform/application.h"
#include "tests/service/core/core_fixture.h"

namespace {

using testing::ElementsAre;
using Wubo::SDK::Ads::ThreadTimer;

class SessionTimer : public CoreFixture {
 protected:
  SessionTimer() {
    Start();
    ThreadTimer::mi_this->SetBannerREF([this] { ++ticks; });
  }

  /// As the window does it: no frames pass meanwhile.
  static void MinimiseFor(double seconds) {
    Application::SetPaused(true);
    Time::SkipRealTime(seconds);
    Application::SetPaused(false);
  }

  int ticks = 0;
};

TEST_F(SessionTimer, ReportsEveryPeriodOfActiveSeconds) {
  StepOnline(20.5f);
  MinimiseFor(100);
  ThreadTimer::mi_this->SetSessionPeriod(10);
  StepOnline(2);
  EXPECT_THAT(Sent("/api/session", "TimerSec"), ElementsAre("13"));
  StepOnline(11);
  EXPECT_THAT(Sent("/api/session", "TimerSec"), ElementsAre("13", "23", "33"));
  // 20.5 + 2 + 11 stepped seconds make 33.5, hence 33 whole ticks; the 100 minimised seconds add
  // none.
  EXPECT_EQ(ticks, 33);
}

TEST_F(SessionTimer, FiveMinutesAwayInOnePieceAreALongAbsence) {
  MinimiseFor(299);
  MinimiseFor(299);
  StepSeconds(3);
  // Two absences of 299 seconds are not added up to 598.
  EXPECT_EQ(longAbsences, 0);
  MinimiseFor(300);
  StepSeconds(3);
  EXPECT_EQ(longAbsences, 1);
}

TEST_F(SessionTimer, TheLastReportGetsOutAfterTheTimerHasStopped) {
  StepSeconds(2.5f);
  ThreadTimer::Stop();
  StepSeconds(2);
  // 2.5 seconds count as 2, and the two stepped after the stop add nothing.
  Requests().SendSessionTime(ThreadTimer::mi_this->GetActiveTimeInSecond(0));
  HttpTransfer::WaitForAll(std::chrono::seconds(20));
  EXPECT_THAT(Sent("/api/session", "TimerSec"), ElementsAre("2"));
}

}  // namespace
