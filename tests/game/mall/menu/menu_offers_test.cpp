/*
 * Checks with real taps that a page opened from the offers bar turns touch off for the menu until
 * the page is closed, while the bar alone leaves it on. The fixture turns a view's path into a
 * screen pixel, taps there, and reads the state from the touch controller's node.
 */
#include "game/framework/touch/touch_controller.h"
#include "game/mall/menu/menu.h"
#include "service/offers/hub.h"
#include "service/views/kit/wubo_views.h"
#include "tests/support/level_test.h"
#include "tests/support/parents.h"

namespace {

using Wubo::SDK::UI::WuboViews;
using Wubo::SDK::UI::GameOffer::IViewGoMain;

/// The start menu with the real service layer and its bar, without a server.
class MenuOffers : public LevelTest<Menu_General> {
 protected:
  void SetUp() override { Enter(LEVEL_TYPE::Menu); }

  void TapView(std::string_view path) {
    child.TapPixel(WuboViews::mi_this->camera().WorldToScreen(ViewNode(path).Position()));
    // Gives the page time to open or close before the next expectation reads the result.
    child.WaitSeconds(0.6f);
  }
  static bool IsTouchOn() { return TouchController::instance->GetNode().IsActive(); }
};

TEST_F(MenuOffers, APageFromTheBarHoldsTheMenuWhileTheBarAloneDoesNot) {
  child.WaitUntil([] { return IViewGoMain::mi_this->isShowingPanel(); }, 2);
  EXPECT_TRUE(IsTouchOn());

  TapView("offers/hub/bar/slide/category");
  EXPECT_TRUE(ViewNode("offers/category").IsActiveInHierarchy());
  EXPECT_FALSE(IsTouchOn());
  TapView("offers/category/close");
  EXPECT_TRUE(IsTouchOn());

  TapView("offers/hub/bar/slide/myGames");
  EXPECT_FALSE(IsTouchOn());
  TapView("offers/myGames/close");
  EXPECT_TRUE(IsTouchOn());

  // Read before the tap, so the type that becomes CharacterMain is that of the touched animal.
  const CHARACTER chosen = level->_characters.at(1)->CharacterType();
  child.Tap(level->_characters.at(1));
  EXPECT_EQ(Common_Characters::CharacterMain, chosen);
  EXPECT_EQ(heard.Count(ASound::Menu_Play), 1);
}

}  // namespace
