/*
 * Plays the claw machine through a simulated child and checks what ends up in the bin, the chute
 * and the record. Toys leave the bin in two ways: GrabAt works the joystick and the push button
 * like a player, while SpillIntoTheChute puts a toy straight onto the collector. The collector's
 * count, the size of the bin's list and the sounds heard then show the result.
 */
#include "game/halls/attractions/claw/claw_game.h"

#include <set>

#include "tests/game/halls/attractions/claw/claw_child.h"
#include "tests/game/halls/attractions/ride_test.h"

namespace {

class ClawMachine : public RideTest<AttractionsToys_General, LEVEL_TYPE::Attractions_Toys> {
 protected:
  Ref<AttractionsToys_AutomatContainer> Bin() const { return level->_automat->_container; }
  int Collected() const { return level->_toysCollector->ToysCount(); }

  // One whole grab. The joystick goes deaf as soon as the button is pushed and wakes when the claw
  // has finished, so on return the next grab can start.
  void GrabAt(float x) {
    SteerClawTo(child, x);
    child.Tap(level->_automat->_push);
    EXPECT_FALSE(CanTouch(level->_automat->_joystick));
    child.WaitUntil([&] { return CanTouch(level->_automat->_joystick); });
  }

  /// As though it had bounced over the glass.
  void SpillIntoTheChute(Ref<AttractionsToys_Toy> toy) {
    // The reference turns empty once the toy is destroyed, which is the sign that the chute has
    // taken it.
    toy->GetNode().SetPosition(level->_toysCollector->Position().XY());
    child.WaitUntil([&] { return !toy; });
  }
};

TEST_F(ClawMachine, ThreeDifferentKindsOfTheTenToysInTheBinAreWanted) {
  EXPECT_EQ(Bin()->Toys().size(), 10);
  std::set<int> wanted;
  for (const auto& toy : Bin()->Toys()) {
    if (level->GetTask({toy->GetParam()})) wanted.insert(toy->GetParam());
  }
  EXPECT_EQ(wanted.size(), 3);
  EXPECT_EQ(level->Tasks().size(), 3);
}

TEST_F(ClawMachine, AimedRoughlyItEmptiesTheBinWithHardlyAMiss) {
  constexpr int kNoSuchToy = 3;
  // With this as the sole task, all ten toys can be collected without completing the list, so the
  // bin can be emptied to the end.
  level->_panelTasks->Fill({{kNoSuchToy}});
  child.WaitSeconds(2);
  int tries = 0;
  for (; !Bin()->Toys().empty() && tries < 20; ++tries) {
    // Even tries aim 0.08 to the right of the toy and odd ones as far to the left. Ten toys in at
    // most twelve tries leaves room for two misses.
    GrabAt(Bin()->Toys().front()->Position().x + (tries % 2 == 0 ? 0.08f : -0.08f));
  }
  EXPECT_EQ(Collected(), 10);
  EXPECT_LE(tries, 12);
  EXPECT_EQ(heard.Count(AVoice::v5_Well_done), 0);
}

TEST_F(ClawMachine, OneHookAloneCatchesNothing) {
  while (Bin()->Toys().size() > 1) {
    // The node has to go first, while back() still leads to this toy; after Remove it would name
    // the next one.
    Bin()->Toys().back()->GetNode().Destroy();
    Bin()->Remove(Bin()->Toys().back());
  }
  const auto toy = Bin()->Toys().front();
  toy->GetNode().SetPosition(Vec2{0.3f, -0.35f});
  child.WaitSeconds(4);

  // So far off centre the claw still closes on the toy, hence the one GripTake, but carries
  // nothing to the chute.
  GrabAt(toy->Position().x - 0.18f);
  EXPECT_EQ(heard.Count(ASound::AToys_GripTake), 1);
  EXPECT_EQ(Collected(), 0);
}

TEST_F(ClawMachine, AToyThatSpillsIntoTheChuteIsNotShuffledAgain) {
  SpillIntoTheChute(Bin()->Toys().front());
  child.Tap(level->_automat->_change);
  EXPECT_EQ(heard.Count(ASound::AToys_BtnChange_Click), 1);
  EXPECT_EQ(Bin()->Toys().size(), 9);
}

TEST_F(ClawMachine, ToysWiderThanTheAreaGetARowEach) {
  // No two toys fit side by side in an area this narrow, so Reset has to stack all of them.
  Bin()->_area.As<BoxCollider2D>()->size.x = 0.1f;
  Bin()->Reset();
  const auto& toys = Bin()->Toys();
  for (std::size_t i = 1; i < toys.size(); ++i)
    EXPECT_GT(toys[i]->Position().y, toys[i - 1]->Position().y + 0.2f);
}

TEST_F(ClawMachine, TheWinIsRecordedOnceWhateverFallsInAfterIt) {
  // Runs over a copy, because the bin's own list shrinks while each toy falls into the chute.
  for (const auto& toy : std::vector(Bin()->Toys())) SpillIntoTheChute(toy);
  WaitForNextLevel(child);
  EXPECT_EQ(Records(), 1);
  EXPECT_EQ(Celebrations(), 1);
}

}  // namespace
