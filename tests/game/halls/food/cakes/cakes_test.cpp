/*
 * Builds cakes step by step from the parts panel and checks what is offered, what stands on
 * display and what reaches the trolley. Each step waits for the panel to be shown again, since it
 * is out of reach while a pick is cooked. The results are compared as lists of sprites, so their
 * order matters too.
 */
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/food/cakes/cake_shop.h"
#include "tests/game/halls/food/in_trolley.h"
#include "tests/support/level_test.h"

namespace {

Sprite Picture(const std::string& name) { return Sprite::Load("halls/food/cakes/goods#" + name); }

class CakeShop : public LevelTest<FoodCakes_General> {
 protected:
  void SetUp() override { Enter(LEVEL_TYPE::Food_Cakes); }

  std::vector<Ref<UIPanel_Item>> Offer() {
    child.WaitUntil([this] { return level->_panelParts->_objectAnimation->CompleteKey() == "Show"; });
    return level->_panelParts->GetItems();
  }

  // Places count from zero. The frame after the tap lets the panel react, so that the next Offer
  // waits for the new choice and does not take the old one.
  void Pick(int place) {
    child.Tap(Offer().at(place));
    child.WaitFrames();
  }

  std::vector<Sprite> OnTheStand() const {
    std::vector<Sprite> shown;
    for (const auto& picture : level->_cake->GetNode().GetComponentsInChildren<SpriteRenderer>()) {
      if (picture->IsActiveAndEnabled()) shown.push_back(picture->sprite);
    }
    return shown;
  }
};

TEST_F(CakeShop, APickIsCookedOutOfReachAndThenOnlyThatDoughsCreamsAreOffered) {
  const auto doughs = Offer();
  EXPECT_TRUE(TutorialController::instance->IsPlay());
  EXPECT_EQ(heard.Count(ASound::Common_Itemspanel_Show), 0);
  Pick(2);
  EXPECT_FALSE(FirstTouchable(doughs));
  EXPECT_EQ(AudioController::instance->CheckPlay(ASound::FCakes_Cooking), 1);
  EXPECT_THAT(OnTheStand(), testing::IsEmpty());

  std::vector<Sprite> creams;
  for (const auto& entry : Offer()) creams.push_back(entry->_icoSR->sprite);
  // Each dough has four creams of its own, numbered in a row: dough 2 starts at 2 * 4 = 8 and ends
  // at 11.
  EXPECT_EQ(creams,
            (std::vector{Picture("cream8"), Picture("cream9"), Picture("cream10"), Picture("cream11")}));
  EXPECT_EQ(OnTheStand(), std::vector{Picture("dough2")});
  EXPECT_EQ(AudioController::instance->CheckPlay(ASound::FCakes_Cooking), 0);
  EXPECT_EQ(heard.Count(ASound::Common_Itemspanel_Show), 1);
  EXPECT_FALSE(TutorialController::instance->IsPlay());
}

TEST_F(CakeShop, AnyCakeEndsTheLevelAndRidesInTheTrolleyAsItWasBuilt) {
  // The task asks for {0, 0} while the picks start with 3 and 1, so the level ends although the
  // cake is a different one.
  level->_panelTasks->Fill({{0, 0}});
  for (const int place : {3, 1, 2, 1, 3}) Pick(place);
  child.WaitUntil([this] { return level->IsSceneChange(); });
  EXPECT_EQ(heard.Count(ASound::FCakes_Cakeitems_Show), 4);
  EXPECT_EQ(heard.Count(ASound::FCakes_Cakebox_Show), 1);

  // Dough 3 with the cream at place 1 gives 3 * 4 + 1 = 13. The dough's own picture is no longer
  // on the stand, and the other picks keep their place as number.
  const std::vector built{Picture("cream13"), Picture("top2"), Picture("box1"), Picture("bow3")};
  EXPECT_EQ(OnTheStand(), built);
  ASSERT_EQ(Storage_Purchases::Purchases().size(), 1u);
  EXPECT_EQ(SpritesInTrolley(0), built);
}

}  // namespace
