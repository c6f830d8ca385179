/*
 * Drives the hub of the offers: a bar of buttons that slides in and out, and the choice of page
 * behind each button. SetPage is the way in. For a button it slides the bar out first and opens
 * the page from the callback at the end of the slide, through IGameOffers::OnSetViewActive. Each
 * layout leaves a __MovePanel closure taking a progress from 0, hidden, to 1, fully shown, so the
 * slides need not know the orientation. A layout must therefore have run before the bar is first
 * shown.
 */
#include "service/offers/hub.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "service/views/kit/colliders.h"
#include "service/views/kit/db_texture.h"
#include "service/views/kit/updater.h"
#include "service/views/kit/view_resources.h"
#include "service/views/kit/wubo_views.h"
#include "service/views/parents/settings.h"

REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::Main::MainPanel, Component, mh_transPanel, mh_spRenBgShort,
                   mh_colliderPanel, mh_butSetting, mh_butCategory, mh_butMyGames, mh_butSpecialOffer);
REGISTER_COMPONENT(Wubo::SDK::UI::GameOffer::ViewGoMain, Wubo::SDK::UI::GameOffer::AViewGo, mc_mainPanel);

namespace Wubo::SDK::UI::GameOffer {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kCream{1, 0.9725f, 0.9372f, 1};
constexpr Color kGrey{0.5411f, 0.5411f, 0.5411f, 1};
constexpr Color kOrange{1, 0.4706f, 0, 1};

Vec2 DrawnSize(const SpriteRenderer& renderer) { return renderer.Size(); }

/// A page by the interface through which the others reach it; null if the template has none.
template <class Interface>
Ref<IAViewGo> PageOf() {
  // The cast crosses from the page's own interface to IAViewGo, two bases of one object, which
  // needs the runtime check. A null pointer passes through as null.
  return Ref<IAViewGo>(dynamic_cast<IAViewGo*>(Interface::mi_this.Get()));
}

}  // namespace

namespace Main {

void MainPanel::Init() {
  if (!IMainPanel::mi_this) IMainPanel::mi_this = this;
  // The offer may be announced before or after Init; the flag remembers it, so the button's state
  // comes out right in either order.
  mh_butSpecialOffer->GetNode().SetActive(m_isSpecialOffer);
}

void MainPanel::SetLanguage() {
  mh_butSetting->SetLanguage("Settings");
  mh_butCategory->SetLanguage("Category");
  mh_butMyGames->SetLanguage("My Games");
}

// Zero greys the three buttons and takes the colour out of the special offer's picture. Another
// value paints them orange and is itself used as the saturation; the hub passes 0 or 1.
void MainPanel::SetGrayType(float value) {
  const Color color = value == 0 ? kGrey : kOrange;
  for (const auto& button : {mh_butSetting, mh_butCategory, mh_butMyGames}) button->spRen().color = color;
  mh_butSpecialOffer->spRen().material.saturation = value;
}

// A slide still under way is stopped first, so two routines never move the panel together.
// Stopping a hide this way also drops its onDone.
void MainPanel::Show() {
  m_slideRoutine.Stop();
  GetNode().SetActive(true);
  ApplySpecialOfferIfReady();
  RestartRoutine(m_slideRoutine, ShowSlide());
}

void MainPanel::Hide(DL_OnDone onDone) {
  m_slideRoutine.Stop();
  // An inactive bar has nothing to slide, but onDone must still run, because the next page is
  // opened from it.
  if (!GetNode().IsActiveInHierarchy()) return Finish(onDone);
  RestartRoutine(m_slideRoutine, HideSlide(std::move(onDone)));
}

// The bar is fully put away before onDone, so whatever that opens finds the bar's collider already
// released.
void MainPanel::Finish(const DL_OnDone& onDone) {
  SetHide();
  onDone();
}

void MainPanel::SetHide() {
  // The mover is empty until the first layout, and a close can come before that.
  if (__MovePanel) __MovePanel(0);
  // Clearing the handle tells the layouts that no slide is running, so they may place the panel
  // themselves.
  m_slideRoutine = {};
  m_isShowingPanel = false;
  Colliders::mi_this->SetGameOffer(false);
  GetNode().SetActive(false);
}

Routine MainPanel::ShowSlide() {
  // The bar claims its touch area before it starts to move, not when it arrives.
  Colliders::mi_this->SetGameOffer(true);
  float t = 0;
  __MovePanel(t);
  while (t < 1) {
    co_await NextFrame();
    t += Time::Delta() * kSlidesPerSecond;
    // The clamp stops an overshoot on the last frame: 0.95 plus a step of 0.1 is drawn at 1, not
    // 1.05. The mover is read again on each frame, so a change of orientation takes effect in
    // mid-slide.
    __MovePanel(std::min(t, 1.0f));
  }
  m_slideRoutine = {};
  m_isShowingPanel = true;
}

Routine MainPanel::HideSlide(DL_OnDone onDone) {
  float t = 1;
  __MovePanel(t);
  // If the node is switched off during the slide, the loop ends early and Finish still runs.
  while (t > 0 && GetNode().IsActiveInHierarchy()) {
    co_await NextFrame();
    t -= Time::Delta() * kSlidesPerSecond;
    __MovePanel(std::max(t, 0.0f));
  }
  Finish(onDone);
}

void MainPanel::SetTextureIconSpecialOffer(const std::string& urlScreenSquare) {
  m_isSpecialOffer = true;
  mh_butSpecialOffer->GetNode().SetActive(true);
  LoadPicture(urlScreenSquare, {this, [this](const Sprite& texture) {
                                  if (!texture) return;
                                  m_texture2DSpecialOffer = texture;
                                  ApplySpecialOfferIfReady();
                                }});
}

void MainPanel::ApplySpecialOfferIfReady() {
  // The picture and the layout can arrive in either order, and both are needed. The closure is
  // emptied before it runs, so it is used once for each time a layout arms it.
  if (m_texture2DSpecialOffer && __SetButSpecialOfferSprite) std::exchange(__SetButSpecialOfferSprite, {})();
}

// The button must be in its place already: the position is read here and kept in the closure. The
// texture is read when the closure runs, so a picture that loads later is the one applied.
void MainPanel::ArmSpecialOfferSprite(float pixelPerUnit) {
  AButton& button = *mh_butSpecialOffer;
  const Vec2 position = button.trans().LocalPosition().XY();
  // The wrapped present of any game stands in until the featured one's picture has come.
  if (!m_texture2DSpecialOffer && !dbTexture::mmr_dbTextureResource().empty()) {
    button.Set(position.x, position.y, dbTexture::mmr_dbTextureResource().front().mr_240_256, pixelPerUnit);
  }
  __SetButSpecialOfferSprite = {this, [this, position, pixelPerUnit] {
                                  mh_butSpecialOffer->Set(position.x, position.y, m_texture2DSpecialOffer,
                                                          pixelPerUnit);
                                }};
  // It stays armed, so that the next Show puts the picture on again.
  if (m_texture2DSpecialOffer) __SetButSpecialOfferSprite();
}

// The buttons have to be positioned before this call, since each one's current place is read back
// and passed to Set unchanged.
void MainPanel::SetButtons(float pixelPerUnit, float labelY, int fontSize) {
  const IGameOffers_Resources& art = *IGameOffers_Resources::mi_this;
  const std::pair<Ref<AButton>, Sprite> buttons[] = {{mh_butSetting, art.iconSetting()},
                                                     {mh_butCategory, art.iconCategory()},
                                                     {mh_butMyGames, art.iconMyGames()}};
  for (const auto& [button, icon] : buttons) {
    const Vec2 position = button->trans().LocalPosition().XY();
    button->Set(position.x, position.y, icon, pixelPerUnit);
    AView::SetTextMeshInfo(button->text(), TextAnchor::MiddleCenter, fontSize, 0, labelY);
  }
}

void MainPanel::SetPortrait() {
  const IWuboViews& views = *IWuboViews::mi_this;
  const float width = views.screenFullSize().x;
  const float xLeft = views.xLeft();
  mh_transPanel->SetLocalPosition(Vec2{0, -1});

  constexpr float kHeight = 0.24f;
  mh_spRenBgShort->sprite = ViewResources::CreateSprite(ViewResources::mi_this->rect_180_angle_0_texture(),
                                                        {0.5f, 0}, ViewResources::kPanelBorder, 680);
  mh_spRenBgShort->SetSize({width, kHeight});
  AView::SetRound(mh_spRenBgShort->material, 34, true, true, false, false);
  const Vec2 size = DrawnSize(*mh_spRenBgShort);
  mh_colliderPanel->size = size;
  // The sprite's pivot is on its bottom edge, so the collider's centre is moved up by half the
  // height: 0.12 for a height of 0.24.
  mh_colliderPanel->offset = {0, size.y * 0.5f};
  Colliders::mi_this->SetGameOfferSize(size, mh_colliderPanel->offset);
  Colliders::mi_this->SetGameOfferPosition(0, -1);
  // Progress 1 gives y = -1, the resting place set above, and 0 gives -1.34. The travel of 0.34
  // exceeds the bar's height of 0.24, so the bar clears its resting line.
  __MovePanel = [this](float s) { mh_transPanel->SetLocalPosition(Vec2{0, s * 0.34f - 1.34f}); };

  constexpr float kButtonsY = 0.144f;
  // With a width of 1, the three buttons stand 0.08, 0.24 and 0.40 from the left edge.
  const float step = 0.16f * width;
  mh_butSetting->trans().SetLocalPosition(Vec2{xLeft + 0.08f * width, kButtonsY});
  mh_butCategory->trans().SetLocalPosition(Vec2{xLeft + 0.08f * width + step, kButtonsY});
  mh_butMyGames->trans().SetLocalPosition(Vec2{xLeft + 0.08f * width + 2 * step, kButtonsY});
  SetButtons(720, -0.084f, 28);

  // SetButtons must come first, since the icon's drawn size is used here. The special offer is
  // centred between this point and the right edge: with a width of 1, xLeft of -0.5 and an icon
  // 0.1 wide, the point is 0.11 and the centre 0.305.
  const float myGamesRight =
      mh_butMyGames->trans().LocalPosition().x + step + DrawnSize(mh_butMyGames->spRen()).x / 2;
  mh_butSpecialOffer->trans().SetLocalPosition(Vec2{(-xLeft + myGamesRight) / 2, 0.16f});
  ArmSpecialOfferSprite(880);
  // A running slide picks up the new mover on its next frame, and a hidden bar is placed by its
  // next Show. Otherwise the bar is put straight at its end position for this orientation.
  if (m_slideRoutine.IsRunning() || !GetNode().IsActive()) return;
  __MovePanel(m_isShowingPanel ? 1 : 0);
}

void MainPanel::SetLandscape() {
  const IWuboViews& views = *IWuboViews::mi_this;
  const float xLeft = views.xLeft();
  mh_transPanel->SetLocalPosition(Vec2{xLeft, 0});

  const float width = views.isSquare() ? 0.5f : 0.64f;
  mh_spRenBgShort->sprite = ViewResources::CreateSprite(ViewResources::mi_this->rect_180_angle_0_texture(),
                                                        {0, 0.5f}, ViewResources::kPanelBorder, 340);
  mh_spRenBgShort->SetSize({width, 2});
  AView::SetRound(mh_spRenBgShort->material, 34, false, true, true, false);
  const Vec2 size = DrawnSize(*mh_spRenBgShort);
  mh_colliderPanel->size = size;
  // Here the pivot is on the left edge, so the collider shifts right by half the width: 0.32 for
  // 0.64.
  mh_colliderPanel->offset = {size.x * 0.5f, 0};
  Colliders::mi_this->SetGameOfferSize(size, mh_colliderPanel->offset);
  Colliders::mi_this->SetGameOfferPosition(xLeft, 0);
  const float band = size.x;
  // The edge and width are captured by value because the closure outlives this call. With xLeft at
  // -1.78 and a band of 0.64, the panel travels from -2.42 to -1.78.
  __MovePanel = [this, xLeft, band](float s) {
    mh_transPanel->SetLocalPosition(Vec2{xLeft - band + band * s, 0});
  };

  // Slightly right of the band's middle: a band of 0.64 gives about 0.356, against a centre of
  // 0.32.
  const float x = band / 1.8f;
  mh_butSetting->trans().SetLocalPosition(Vec2{x, 0.85f});
  mh_butCategory->trans().SetLocalPosition(Vec2{x, 0.5f});
  mh_butMyGames->trans().SetLocalPosition(Vec2{x, 0.15f});
  SetButtons(360, -0.17f, 56);
  mh_butSpecialOffer->trans().SetLocalPosition(Vec2{x, -0.7f});
  ArmSpecialOfferSprite(540);
  if (m_slideRoutine.IsRunning() || !GetNode().IsActive()) return;
  __MovePanel(m_isShowingPanel ? 1 : 0);
}

}  // namespace Main

void ViewGoMain::Init() {
  if (!IViewGoMain::mi_this) IViewGoMain::mi_this = this;
  mc_mainPanel->Init();
  GetNode().SetActive(false);
}

// Registration with the Updater goes together with the node's state; SetActive_Off undoes both in
// the reverse order.
void ViewGoMain::SetActive_On() {
  GetNode().SetActive(true);
  Updater::mi_this->SetView({this, &ViewGoMain::OnUpdate});
}

void ViewGoMain::SetActive_Off() {
  Updater::mi_this->DelView(*this);
  GetNode().SetActive(false);
}

// Restores the colours and the input that opening the special offer took away. The bar's slide is
// not started here; SetPage does that afterwards.
void ViewGoMain::Show() {
  SetActive_On();
  mc_mainPanel->SetGrayType(1);
  SetEnabled(true);
}

// The stored callbacks are cleared at the end of the slide, before onHide, so a later Set with
// empty callbacks finds none left to run.
void ViewGoMain::Hide(DL_OnDone onHide) {
  mc_mainPanel->Hide({this, [this, onHide] {
                        Hide();
                        onHide();
                      }});
}

void ViewGoMain::Hide() {
  SetActive_Off();
  __OnBeforeShowing = {};
  __OnAfterShowing = {};
}

// Neither slides nor runs the stored callbacks; they are simply dropped.
void ViewGoMain::CloseEarly() {
  mc_mainPanel->SetHide();
  Hide();
}

void ViewGoMain::Set(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing) {
  __OnBeforeShowing = std::move(onBeforeShowing);
  // When the callbacks are withdrawn while an after-showing one is still held, as when the offers
  // close from another page, that one runs a last time. It is emptied first, so a call back into
  // Set cannot run it twice.
  if (!onAfterShowing && __OnAfterShowing) std::exchange(__OnAfterShowing, {})();
  __OnAfterShowing = std::move(onAfterShowing);
}

// __OnBeforeShowing is read when the slide has ended, not at the press, so the callback current at
// that moment is used.
void ViewGoMain::OpenPage(Ref<IAViewGo> page, bool isBgFull, Color color) {
  mc_mainPanel->Hide({this, [this, page, isBgFull, color] {
                        if (page)
                          IGameOffers::mi_this->OnSetViewActive(page, isBgFull, color, __OnBeforeShowing);
                      }});
}

void ViewGoMain::SetPage(EButton eButton) {
  switch (eButton) {
    case EButton::_NONE:
      // _NONE and _BACK both return to the bar, but _BACK also runs the after-showing callback,
      // since a page has just been left. The hub is made active before the bar slides in.
      IGameOffers::mi_this->OnSetViewActive(this, false, kBlack, {});
      mc_mainPanel->Show();
      break;
    case EButton::_BACK:
      IGameOffers::mi_this->OnSetViewActive(this, false, kBlack, __OnAfterShowing);
      mc_mainPanel->Show();
      break;
    case EButton::_GAME_OFFER_SETTING:
      mc_mainPanel->Hide({this, &ViewGoMain::OpenSettings});
      break;
    case EButton::_GAME_OFFER_CATEGORY:
      OpenPage(PageOf<IViewGoCategory>(), true, kCream);
      break;
    case EButton::_GAME_OFFER_MYGAMES:
      OpenPage(PageOf<IViewGoMyGames>(), true, kCream);
      break;
    case EButton::_GAME_OFFER_SPECIAL_OFFER:
      mc_mainPanel->Hide({this, [this] {
                            const auto page = PageOf<IViewGoSpecialOffer>();
                            if (!page) return;
                            IGameOffers::mi_this->OnSetViewActive(page, false, kBlack, __OnBeforeShowing);
                            // The grey look and the disabled input last until the hub's next Show.
                            // The full background stays off for this page.
                            mc_mainPanel->SetGrayType(0);
                            SetEnabled(false);
                          }});
      break;
    default:
      // _ESC closes the offers only in a scene of advertisements, which this game does not have.
      break;
  }
}

// Settings do not go through OnSetViewActive, so the hub remains the container's active page while
// they are up. Without settings the bar simply comes back.
void ViewGoMain::OpenSettings() {
  SetActive_Off();
  if (!ISettings::mi_this) return SetPage(EButton::_NONE);
  // These closures read the stored callbacks when they run, so a Set made while the settings are
  // open takes effect. The second and third also switch the hub back on; the last one just slides
  // the bar in.
  ISettings::mi_this->Show({this, [this] { __OnBeforeShowing(); }},
                           {this,
                            [this] {
                              __OnAfterShowing();
                              SetActive_On();
                            }},
                           {this,
                            [this] {
                              SetActive_On();
                              mc_mainPanel->Show();
                            }},
                           {this, [this] { mc_mainPanel->Show(); }});
}

}  // namespace Wubo::SDK::UI::GameOffer
