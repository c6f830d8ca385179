/*
 * Slides in a request to rate the game and reports how it ended. Show takes the callbacks and the
 * language, lays the panel out and starts Slide; OnClick starts Hide, which slides it out again. A
 * wish to rate then has to pass the parental gate, while closing goes straight to Finish. Finish
 * is where these ways meet: it sends the result, opens the store if the gate was passed, restores
 * the background and calls the callbacks. Slides run in m_routine, and taps are ignored meanwhile.
 */
#include "service/views/parents/rate_prompt.h"

#include "engine/content/registry.h"
#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "service/core/net/net_request.h"
#include "service/core/net/records.h"
#include "service/facade/facade.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/views_parent.h"
#include "service/views/parents/gate.h"

REGISTER_COMPONENT(Wubo::SDK::UI::ViewRateApp, Wubo::SDK::UI::AScreen, mh_trans, mh_spRenBg, mh_spRenBg2,
                   mc_butClosed, mh_butRate, mc_spRenLike, mh_textTitle1, mh_textTitle2, mhl_spRenStar,
                   mhl_transSun, mr_textureLike, mr_textureStar, mr_textureStarSun, mr_textureButRate,
                   mr_textureButRedClosed);

namespace Wubo::SDK::UI {
namespace {

// A whole slide takes 1 / 1.33, about 0.75 seconds.
constexpr float kSlidesPerSecond = 1.33f;
constexpr float kVeilAlpha = 0.55f;
// Negative, so the angle falls; one full turn takes 360 / 13, about 28 seconds.
constexpr float kRayDegreesPerSecond = -13;
constexpr float kAnimalDepth = -1;
// Shares of the outer panel's width.
constexpr float kInnerWidth = 0.95f;
// In portrait the question may be 0.88 * 0.832, about 0.73 wide, and the call 0.41 * 0.832, about
// 0.34, as it shares its row with the animal.
constexpr float kQuestionMostWidth = 0.88f;
constexpr float kCallMostWidth = 0.41f;

struct Layout {
  Vec2 panel;
  float innerHeight;
  float innerY;
  Vec2 closePlace;
  float closePixelsPerUnit;
  float closeSide;
  Vec2 ratePlace;
  float ratePixelsPerUnit;
  float likePixelsPerUnit;
  float questionY;
  float callY;
  Vec2 firstStar;
  float starGap;
  float starPixelsPerUnit;
  Vec2 animalPlace;
  float animalScale;
};

constexpr Layout kPortrait{.panel = {0.831996f, 0.726f},
                           .innerHeight = 0.52f,
                           .innerY = -0.078f,
                           .closePlace = {-0.382f, 0.3273f},
                           .closePixelsPerUnit = 1200,
                           .closeSide = 0.1f,
                           .ratePlace = {0.2117f, -0.2024f},
                           .ratePixelsPerUnit = 820,
                           .likePixelsPerUnit = 830,
                           .questionY = 0.1253f,
                           .callY = -0.051f,
                           .firstStar = {-0.24f, 0.2702f},
                           .starGap = 0.12f,
                           .starPixelsPerUnit = 830,
                           .animalPlace = {-0.179f, -0.244f},
                           .animalScale = 0.66f};
constexpr Layout kLandscape{.panel = {1.32858f, 1.089f},
                            .innerHeight = 0.82f,
                            .innerY = -0.1f,
                            .closePlace = {-0.615f, 0.491f},
                            .closePixelsPerUnit = 840,
                            .closeSide = 0.15f,
                            .ratePlace = {0.328f, -0.305f},
                            .ratePixelsPerUnit = 540,
                            .likePixelsPerUnit = 600,
                            .questionY = 0.21f,
                            .callY = -0.069f,
                            .firstStar = {-0.4f, 0.44f},
                            .starGap = 0.2f,
                            .starPixelsPerUnit = 500,
                            .animalPlace = {-0.299f, -0.358f},
                            .animalScale = 1};

// The text has to be in place before FitFontSize measures it. Each line brings its own font size
// for either orientation, and the width limits it.
void SetTitle(TextRenderer& title, const RateTitles::Line& line, Vec2 place, float mostWidth) {
  title.text = line.text;
  title.GetNode().SetLocalPosition(place);
  FitFontSize(title, ByOrientation(line.portrait, line.landscape), mostWidth);
}

}  // namespace

void ViewRateApp::Init() {
  if (mi_this) return;
  mi_this = this;
  GetNode().SetActive(false);
  // The animal is created once and kept under mh_trans, so it moves with the panel. The loaded
  // template is dereferenced, so it has to exist.
  mh_transAnimal = Instantiate(*Templates::Load("Wubo/Views/Rate/Anime/anime"), {.parent = mh_trans});
}

void ViewRateApp::LayOut() {
  const Layout layout = ByOrientation(kPortrait, kLandscape);
  mh_spRenBg->sprite = mh_spRenBg2->sprite = ViewResources::mi_this->rect_180_angle_34_pivol_center();
  mh_spRenBg->SetSize(layout.panel);
  // The inner panel takes its width from the outer one, 0.832 * 0.95 = 0.79 in portrait, but has a
  // height of its own.
  mh_spRenBg2->SetSize({layout.panel.x * kInnerWidth, layout.innerHeight});
  mh_spRenBg2->GetNode().SetLocalY(layout.innerY);
  mc_butClosed->Set(layout.closePlace.x, layout.closePlace.y, mr_textureButRedClosed, ViewResources::kCenter,
                    layout.closePixelsPerUnit, {layout.closeSide, layout.closeSide});
  mh_butRate->Set(layout.ratePlace.x, layout.ratePlace.y, mr_textureButRate, layout.ratePixelsPerUnit);
  mc_spRenLike->sprite = ViewResources::CreateSprite(mr_textureLike, layout.likePixelsPerUnit);
  for (std::size_t i = 0; i < mhl_spRenStar.size(); ++i) {
    mhl_spRenStar[i]->sprite = ViewResources::CreateSprite(mr_textureStar, layout.starPixelsPerUnit);
    // Stars run to the right from the first. The third lands in the middle in both layouts: -0.24
    // + 2 * 0.12 = 0 and -0.4 + 2 * 0.2 = 0.
    mhl_spRenStar[i]->GetNode().SetLocalPosition(layout.firstStar +
                                                 Vec2{layout.starGap * static_cast<float>(i), 0});
    // Stars and rays are paired by index, and at() throws if there are fewer rays than stars.
    mhl_transSun.at(i)->sprite = ViewResources::CreateSprite(mr_textureStarSun, layout.starPixelsPerUnit);
  }
  mh_transAnimal->SetLocalPosition({layout.animalPlace, kAnimalDepth});
  mh_transAnimal->SetLocalScale(layout.animalScale);

  // The titles depend on m_systemLanguage, so Show has to set it before it calls LayOut.
  const RateTitles titles = RateTitles::Of(m_systemLanguage);
  SetTitle(*mh_textTitle1, titles.question, {0, layout.questionY}, layout.panel.x * kQuestionMostWidth);
  // Takes its x from the rate button, so the call stays above it when that is moved.
  SetTitle(*mh_textTitle2, titles.call, {layout.ratePlace.x, layout.callY}, layout.panel.x * kCallMostWidth);
}

void ViewRateApp::Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing,
                       DL_OnRateAppResult onRateAppResult) {
  onBeforeShowing();
  m_onAfterShowing = std::move(onAfterShowing);
  m_onRateAppResult = std::move(onRateAppResult);
  m_systemLanguage = static_cast<SystemLanguage>(IWuboMain::mi_this->GetLanguage());
  // Laid out again for each showing, as the language may have changed. It comes before Slide,
  // which reads the panel's height.
  LayOut();
  ViewsParent::mi_this->OnViewShowedExceptSmall();
  SetActive_On();
  RestartRoutine(m_routine, Slide(0, 1));
}

Routine ViewRateApp::Slide(float from, float to) {
  return Sweep(from, to, kSlidesPerSecond, [this](float t) {
    ViewsParent::mi_this->SetBackgroundShowBlackAlpha(t * kVeilAlpha);
    // The curve is the gate's own, so both panels move alike, and the gate has to exist before
    // this view slides. A value of -1 puts the panel at BelowScreen, 0 in its place.
    const float lowered = -IViewParentControl::mi_this->macHideng().Evaluate(t);
    mh_trans->SetLocalY(BelowScreen(mh_spRenBg->Size().y) * lowered);
  });
}

void ViewRateApp::OnUpdate() {
  AView::OnUpdate();
  for (const auto& rays : mhl_transSun) {
    // Scaled by the frame time, so the speed doesn't depend on the frame rate: at 60 frames a
    // second each step is about -0.22 degrees.
    rays->GetNode().SetLocalAngle(rays->GetNode().LocalAngle() + kRayDegreesPerSecond * Time::Delta());
  }
}

void ViewRateApp::OnClick(AButton& button) {
  const bool wantsToRate = button.eButton() == EButton::_RATE;
  // Only the rate and close buttons count, and neither does during a slide, so Hide can't be
  // started twice.
  if (m_routine.IsRunning() || (!wantsToRate && button.eButton() != EButton::_QUIT)) return;
  RestartRoutine(m_routine, Hide(wantsToRate));
}

Routine ViewRateApp::Hide(bool wantsToRate) {
  co_await Slide(1, 0);
  // The view is off before the gate opens, so the two are never up together.
  SetActive_Off();
  if (wantsToRate) {
    // The first callback is the gate's cancel, the second its success. Until one of them runs, the
    // caller has heard nothing.
    ViewParentControl::IsShow([this] { Finish(ERateAppResult::_PARENT_FAILED); },
                              [this] { Finish(ERateAppResult::_REDIRECT); });
  } else {
    Finish(ERateAppResult::_CANCEL);
  }
}

void ViewRateApp::Finish(ERateAppResult result) {
  Net::NetRequest::mi_this->SendRateAppResult(&Net::TRate::Parse, result, 0);
  // Only a passed gate leads to the store; the result is sent in every case, even when the player
  // cancels.
  if (result == ERateAppResult::_REDIRECT) IWuboMain::mi_this->OpenRateAppInMarket();
  ViewsParent::mi_this->SetBackgroundHide();
  ViewsParent::mi_this->OnViewHiddenExceptSmall();
  // The callbacks come last, after the background and ViewsParent are restored, and the result
  // follows the general one.
  m_onAfterShowing.CallOnce();
  m_onRateAppResult.CallOnce(result);
}

void ViewRateApp::CloseEarly() {
  m_routine.Stop();
  if (IsShown()) SetActive_Off();
}

}  // namespace Wubo::SDK::UI
