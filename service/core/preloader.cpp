/*
 * Brings the service layer up before the game scene loads, and sends the game back to the start-up
 * scene for a reset. A first start goes from the handshake through IsWubo and Create, which
 * repeats CreateMain for as long as it reports an error, to LoadGameScene. When the main object
 * already exists, the handshake and Create are skipped. Reset sets m_isResetNow, which blocks
 * further resets until LoadGameScene clears it.
 */
#include "service/facade/preloader.h"

#include "engine/content/registry.h"
#include "service/core/main_thread_queue.h"
#include "service/core/net/net_request.h"
#include "service/core/net/records.h"
#include "service/core/wubo_main.h"
#include "service/facade/fader.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::WuboPreloader, Component);

namespace Wubo {
namespace {

constexpr char kStartUpScene[] = "scenes/startup";
constexpr char kGameScene[] = "scenes/game";

/// A second longer after each of the first tries, then always the same.
float RetrySeconds(int tryCount) {
  // A count of 0 gives no wait and 5 gives 5 seconds; from 6 on, the wait is 8 seconds.
  constexpr int kQuickTries = 6;
  constexpr float kLongWaitSeconds = 8;
  return tryCount < kQuickTries ? static_cast<float>(tryCount) : kLongWaitSeconds;
}

}  // namespace

void WuboPreloader::IsWubo(DL_OnDone onDone, const std::string& hash) {
  if (IWuboMain::mi_this) {
    onDone();
  } else {
    Create(std::move(onDone), hash);
  }
}

void WuboPreloader::Create(DL_OnDone onDone, const std::string& hash) {
  WuboMain::CreateMain(hash, [onDone, hash](EWuboResult result) {
    // _ALREADY_INSTALLED counts as success too. RetrySeconds gets the count as it was before this
    // failure.
    if (result != EWuboResult::_ERROR) return onDone();
    CallAfter(RetrySeconds((*m_tryCount)++), [onDone, hash] { Create(onDone, hash); });
  });
}

void WuboPreloader::onStarted() {
  if (!IWuboMain::mi_this)
    return SDK::Net::NetRequest::HandsHakes(
        {this, [this](const std::string& reply, const auto&) { OnHandshake(reply); }}, this);
  // The old scene ran on to the end of its frame, and may have opened another view.
  SDK::UI::WuboViews::mi_this->CloseEarly();
  LoadGameScene();
}

void WuboPreloader::OnHandshake(const std::string& reply) {
  IsWubo({this, &WuboPreloader::LoadGameScene}, SDK::Net::THandsHakes::Parse(reply));
}

void WuboPreloader::LoadGameScene() {
  SDK::UI::IFader::mi_this->StartingTo50([] {
    World::LoadScene(kGameScene);
    *m_isResetNow = false;
  });
}

void WuboPreloader::NeadReset(DL_OnDoneDL_OnButtonResponce onDone) {
  if (*m_isResetNow) return;
  if (onDone) {
    onDone(&Reset);
  } else {
    Reset(EButtonResponse::_YES);
  }
}

void WuboPreloader::Reset(EButtonResponse answer) {
  // The answer is tested first, so a refusal leaves the flag alone. A second _YES finds it set and
  // stops here.
  if (answer != EButtonResponse::_YES || std::exchange(*m_isResetNow, true)) return;
  MainThreadQueue::Instance().Enqueue([] {
    SDK::UI::WuboViews::mi_this->CloseEarly();
    IWuboAds::mi_ads->BannerHide();
    ___Reset();
    World::LoadScene(kStartUpScene);
  });
}

}  // namespace Wubo
