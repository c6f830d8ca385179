/*
 * Runs the start menu against a fake service that records its calls. The tests cover choosing an
 * animal and leaving, the emptying of tasks and purchases on a return from the map, and the exit
 * prompt.
 */
#include "game/mall/menu/menu.h"

#include "game/mall/shopping/purchases.h"
#include "game/mall/shopping/tasks.h"
#include "tests/support/fake_service.h"
#include "tests/support/level_test.h"

namespace {

using testing::ElementsAre;

class Menu : public LevelTest<Menu_General> {
 protected:
  void SetUp() override {
    Enter(LEVEL_TYPE::Menu);
    // Drops whatever entering the menu recorded, so that the tests can compare the whole list of
    // calls exactly.
    service.calls.clear();
  }

  FakeService service;
};

TEST_F(Menu, TheFirstAnimalTouchedIsTheChildsAndTheOffersGoWithTheMenu) {
  const CHARACTER first = level->_characters.at(1)->CharacterType();
  child.Tap(level->_characters.at(1));
  // The choice is already made here: the second tap adds no second voice, and the level is left
  // only some time later.
  child.Tap(level->_characters.at(2));
  EXPECT_EQ(Common_Characters::CharacterMain, first);
  EXPECT_FALSE(level->IsSceneChange());

  child.WaitUntil([&] { return !level; });
  EXPECT_EQ(heard.Count(AVoice::v5_Well_done), 1);
  EXPECT_THAT(service.calls, ElementsAre("GameOfferHide"));
}

TEST_F(Menu, ComingBackBeginsANewVisit) {
  Storage_Tasks::Create(5);
  Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_Cafe(LEVEL_TYPE::Kafe_Pizza));
  Storage_Purchases::PacketSet(LEVEL_TYPE::Map_Food, true);
  Enter(LEVEL_TYPE::Menu, LEVEL_TYPE::Map);
  EXPECT_FALSE(Storage_Tasks::Tasks());
  EXPECT_TRUE(Storage_Purchases::Purchases().empty());
  EXPECT_FALSE(Storage_Purchases::PacketCheck(LEVEL_TYPE::Map_Food));
}

TEST_F(Menu, ExitAsksFirstAndTheAnimalsWaitForTheAnswer) {
  child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Exit));
  child.Tap(level->_characters.at(0));
  EXPECT_EQ(heard.Count(ASound::Menu_Play), 0);

  service.answerPrompt(Wubo::EButtonResponse::_LAITER);
  EXPECT_THAT(service.calls, ElementsAre("GameOfferHide", "AppQuitTry", "GameOfferShow"));
  // The same tap that was silent under the prompt now plays its sound.
  child.Tap(level->_characters.at(0));
  EXPECT_EQ(heard.Count(ASound::Menu_Play), 1);
}

}  // namespace
