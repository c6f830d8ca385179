/*
 * Checks how hits, wrong taps and missed figures drive the party, the score, the bar and the end
 * of the dance ride. Hit waits for the bar to come to rest and then taps the button that Button
 * picks for the current figure. ExpectParty reads the outcome from the music's fade volume and the
 * character's dance clip.
 */
#include "game/halls/attractions/dance/dance_floor.h"

#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/characters/characters.h"
#include "tests/game/halls/attractions/ride_test.h"

namespace {

class DanceFloor : public RideTest<AttractionsDance_General, LEVEL_TYPE::Attractions_Dance> {
 protected:
  Ref<AttractionsDance_Figure> Figure() const { return level->_figuresController->Figure(); }
  int Score() const { return level->_score->Score(); }

  // A figure must exist before types can be compared, hence the wait. With false it gives the
  // first button of another type. The search result is dereferenced unchecked, so a button of the
  // wanted sort has to exist.
  Ref<AttractionsDance_Button> Button(bool matching) {
    child.WaitUntil([&] { return static_cast<bool>(Figure()); });
    return *std::ranges::find_if(level->_buttons, [&](const auto& button) {
      return (button->_figureType == Figure()->FigureType()) == matching;
    });
  }

  void Hit(int times = 1) {
    for (int i = 0; i < times; ++i) {
      // The bar has caught up with the hit before.
      child.WaitUntil([&] { return TweenEngine::Count(level->_progress->GetNode()) == 0; });
      child.Tap(Button(true));
    }
  }

  void ExpectParty(bool isOn) {
    // The volume is compared with exactly 1 or 0, so the wait has to outlast the fade.
    child.WaitSeconds(1.1f);
    EXPECT_EQ(AudioController::instance->VolumeGet(AMusic::ADance, "fade"), isOn ? 1 : 0);
    EXPECT_EQ(InLevel<Common_Character>()->_animatorPlayer->ClipName() == "dance", isOn);
  }
};

TEST_F(DanceFloor, AHitStartsThePartyAndAWrongButtonOrAMissEndsIt) {
  ExpectParty(false);
  EXPECT_TRUE(Button(true)->_tutorialPoint->IsActive());
  EXPECT_FALSE(Button(false)->_tutorialPoint->IsActive());

  Hit();
  ExpectParty(true);
  child.Tap(Button(false));
  ExpectParty(false);
  Hit();
  ExpectParty(true);
  // Long enough without a tap for a figure to go by unanswered. That ends the party but leaves the
  // score at the two hits.
  child.WaitSeconds(5.5f);
  ExpectParty(false);
  EXPECT_EQ(Score(), 2);
}

TEST_F(DanceFloor, AHitAtTheVeryEndOfTheLaneKeepsTheMusicOn) {
  child.WaitUntil([&] { return Figure()->Position().y < -0.6f; });
  Hit();
  ExpectParty(true);
}

TEST_F(DanceFloor, AButtonIsDeafWhileItBounces) {
  const auto wrong = Button(false);
  child.Tap(wrong);
  // This tap comes while the button still bounces from the first, so one click is heard in all.
  child.Tap(wrong);
  EXPECT_EQ(heard.Count(ASound::ADance_BtnClick), 1);
}

TEST_F(DanceFloor, TheTwentiethHitIsTheLastAndEndsTheRideWhenTheBarHasFilled) {
  Hit(10);
  child.WaitSeconds(0.6f);
  // Ten of twenty hits fill half the bar, so the full width must be twice this one.
  const float half = level->_progress->_progressSR->Size().x;
  Hit(10);
  // Hit returns right after its last tap, with the bar still growing, and the record waits for the
  // bar.
  EXPECT_EQ(Records(), 0);

  child.WaitSeconds(0.6f);
  EXPECT_FLOAT_EQ(level->_progress->_progressSR->Size().x, 2 * half);
  EXPECT_EQ(Records(), 1);
  EXPECT_FALSE(Figure());
}

TEST_F(DanceFloor, BackLeavesAtOnceBeforeTheFirstHit) {
  PressBack();
  EXPECT_TRUE(level->IsSceneChange());
  EXPECT_EQ(Celebrations(), 0);
}

TEST_F(DanceFloor, BackAfterAHitCelebratesButRecordsNothing) {
  Hit();
  PressBack();
  EXPECT_EQ(Celebrations(), 1);
  WaitForNextLevel(child);
  EXPECT_EQ(Records(), 0);
}

TEST_F(DanceFloor, BackWhileTheBarFillsCelebratesTwiceAndStillLeaves) {
  Hit(20);
  PressBack();
  WaitForNextLevel(child);
  // One celebration comes from Back after a hit, the other from the ride's own end when the bar is
  // full.
  EXPECT_EQ(Celebrations(), 2);
  EXPECT_EQ(Records(), 1);
}

}  // namespace
