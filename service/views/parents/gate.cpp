/*
 * Asks for the result of a small addition and answers _YES for the right button, or _ESC for the
 * close button and for Cancel. IsShow folds the caller's callbacks into one, Show slides the panel
 * in, and OnClick starts Hide, Hit or Miss. These movements run in m_routine, which doubles as the
 * lock on taps. Finish closes the view, hides the dimmer borrowed from ViewWaiting and then
 * answers, while a wrong number only brings a new sum.
 */
#include "service/views/parents/gate.h"

#include <array>

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "service/views/kit/colliders.h"
#include "service/views/kit/updater.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/views_parent.h"
#include "service/views/parents/waiting.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewParentControl, Wubo::SDK::UI::AScreen, mh_trans, mh_collider,
                   mc_spRenFrameBg, mc_butClosed, mh_transScale, mac_scaleHit, mac_hideng, mh_transNumbers,
                   mh_textNumber_1, mh_textNumber_2, mh_textNumber_answer, ml_buts, mh_textTitle1,
                   mh_textTitle2, mr_textureButYellow, mr_textureButPink, mr_textureButGreen,
                   mr_textureButRedClosed);

namespace Wubo::SDK::UI {
namespace {

constexpr char kCategory[] = "parentControl";
constexpr int kLeastSum = 5;
constexpr int kDigits = 10;
constexpr float kSweepsPerSecond = 1.44f;
constexpr float kDimmerAlpha = 0.8f;
constexpr float kHitScale = 1.3f;
constexpr float kSecondsAfterHit = 0.61f;
constexpr float kShakeSeconds = 0.5f;
// Together with kShakeSeconds this gives 0.5 * 2160 = 1080 degrees, three turns. Change them so
// that the product stays a multiple of 360.
constexpr float kShakeDegreesPerSecond = 2160;
constexpr float kShakeWidth = 0.05f;
constexpr float kSecondsAfterMiss = 0.377f;
constexpr float kClosePixelsPerUnit = 600;
constexpr float kAnswerPixelsPerUnit = 420;
constexpr float kPortraitScale = 0.48f;

}  // namespace

void ViewParentControl::IsShow(const DL_OnDone& onParentPauseOn, DL_OnDone onParentPauseOff,
                               DL_OnDone onCancel, DL_OnDone onReDirect) {
  onParentPauseOn();
  mi_this->Show([onParentPauseOff, onCancel, onReDirect](EButtonResponse answer) {
    // Runs before either outcome, so the caller has taken its state back when onReDirect or
    // onCancel starts. Any answer but _YES cancels.
    onParentPauseOff();
    (answer == EButtonResponse::_YES ? onReDirect : onCancel)();
  });
}

void ViewParentControl::Init() {
  if (mi_this) return;
  mi_this = this;
  GetNode().SetActive(false);
}

void ViewParentControl::SetLanguage() {
  mh_textTitle1->text = Localized(kCategory, "title1");
  mh_textTitle2->text = Localized(kCategory, "title2");
}

void ViewParentControl::LayOut() {
  mh_collider->size = WuboViews::mi_this->screenFullSize();
  mc_butClosed->spRen().sprite = ViewResources::CreateSprite(mr_textureButRedClosed, kClosePixelsPerUnit);
  const std::array faces{mr_textureButYellow, mr_textureButPink, mr_textureButGreen};
  for (std::size_t i = 0; i < ml_buts.size(); ++i) {
    // There are three faces, and at() throws beyond them, so ml_buts may hold three buttons at
    // most.
    ml_buts[i]->spRen().sprite = ViewResources::CreateSprite(faces.at(i), kAnswerPixelsPerUnit);
  }
  mh_transScale->SetLocalScale(ByOrientation(kPortraitScale, 1.0f));
}

void ViewParentControl::Show(DL_OnButtonResponce onFinish) {
  m_onFinish = std::move(onFinish);
  // An earlier Hit leaves the answer scaled, and a shake cut short leaves the numbers off centre,
  // so both are reset here.
  mh_textNumber_answer->GetNode().SetLocalScale(1);
  mh_transNumbers->SetLocalX(0);
  SetActive_On();
  ViewsParent::mi_this->OnViewShowedExceptSmall();
  ViewWaiting::mi_this->ShowOnlyBgWithAlpha(0);
  AskNewSum();
  RestartRoutine(m_routine, Slide(0, 1));
}

void ViewParentControl::SetActive_On() {
  GetNode().SetActive(true);
  Colliders::mi_this->SetFullScreen(true);
  Updater::mi_this->SetViewGate({this, &AView::OnUpdate});
}

void ViewParentControl::AskNewSum() {
  m_rndAnswer = Random::Range(kLeastSum, kDigits);
  int first = 0;
  // Two equal numbers are drawn again: for 8, a first of 4 is refused, while 3 gives 3 and 5. An
  // odd answer can't repeat the loop.
  do {
    first = Random::Range(0, m_rndAnswer);
  } while (2 * first == m_rndAnswer);
  mh_textNumber_1->text = std::to_string(first);
  mh_textNumber_2->text = std::to_string(m_rndAnswer - first);
  mh_textNumber_answer->text = "?";

  std::vector<int> wrong;
  for (int digit = 0; digit < kDigits; ++digit) {
    if (digit != m_rndAnswer) wrong.push_back(digit);
  }
  const auto right = Random::Pick(ml_buts);
  for (const auto& button : ml_buts) {
    const int number = button == right ? m_rndAnswer : Random::Pick(wrong);
    // Taking the number out keeps the buttons different from each other. For the right button
    // nothing goes, since the list never held the answer.
    std::erase(wrong, number);
    button->text().text = std::to_string(number);
  }
}

void ViewParentControl::OnClick(AButton& button) {
  // Also covers the slide in, so no tap counts before the panel has arrived.
  if (m_routine.IsRunning()) return;
  if (button.eButton() == EButton::_QUIT) {
    RestartRoutine(m_routine, Hide(EButtonResponse::_ESC));
  } else if (button.eButton() == EButton::_YES) {
    RestartRoutine(m_routine, button.text().text == std::to_string(m_rndAnswer) ? Hit() : Miss());
  }
}

Routine ViewParentControl::Slide(float from, float to) {
  return Sweep(from, to, kSweepsPerSecond, [this](float t) {
    ViewWaiting::mi_this->SetAlpha(t * kDimmerAlpha);
    // The curve sets how far down the panel is: at -1 it stands at BelowScreen, at 0 in its place.
    mh_trans->SetLocalY(BelowScreen(mc_spRenFrameBg->Size().y) * -mac_hideng.Evaluate(t));
  });
}

Routine ViewParentControl::Hit() {
  mh_textNumber_answer->text = std::to_string(m_rndAnswer);
  co_await Sweep(0, 1, kSweepsPerSecond, [this](float t) {
    mh_textNumber_answer->GetNode().SetLocalScale(mac_scaleHit.Evaluate(t) * kHitScale);
  });
  co_await Seconds(kSecondsAfterHit);
  // Awaited within the same routine, so taps stay blocked from the hit until the panel has gone:
  // about 0.69 + 0.61 + 0.69 = 2 seconds.
  co_await Hide(EButtonResponse::_YES);
}

Routine ViewParentControl::Miss() {
  // The shake is a whole number of turns, so it ends where it began.
  co_await Sweep(0, kShakeSeconds * kShakeDegreesPerSecond, kShakeDegreesPerSecond,
                 [this](float angle) { mh_transNumbers->SetLocalX(std::sin(Radians(angle)) * kShakeWidth); });
  co_await Seconds(kSecondsAfterMiss);
  // Still inside the routine, so the old buttons can't be tapped again before their numbers
  // change.
  AskNewSum();
}

Routine ViewParentControl::Hide(EButtonResponse answer) {
  co_await Slide(1, 0);
  Finish(answer);
}

// Ends the gate at once, without the slide, but the caller still gets its answer.
void ViewParentControl::Cancel() {
  if (IsShown()) Finish(EButtonResponse::_ESC);
}

void ViewParentControl::Finish(EButtonResponse answer) {
  CloseEarly();
  ViewWaiting::mi_this->Hide();
  m_onFinish.CallOnce(answer);
}

// Gives no answer itself; Finish does that after calling it.
void ViewParentControl::CloseEarly() {
  m_routine.Stop();
  if (!IsShown()) return;
  SetActive_Off();
  ViewsParent::mi_this->OnViewHiddenExceptSmall();
}

}  // namespace Wubo::SDK::UI
