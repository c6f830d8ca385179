/*
 * Checks the needle of the scales by itself: the angle it aims for, its verdict on a weight, and
 * how often it reports that a swing has ended. The fixture spawns the needle from an inline
 * template, sets its callback before Init and gives it one goal of 4, so that a test only has to
 * set weights and step time.
 */
#include "game/halls/food/scales.h"

#include "tests/support/world.h"

namespace {

class ScalesNeedle : public testing::Test {
 protected:
  /// A needle from 60 degrees when empty to -60 at full scale, with a goal band of +-15 degrees around the
  /// top.
  void SetUp() override {
    needle = Spawn<Food_ScalesArrow>(
        "Food_ScalesArrow: {_angleTotalRange: [60, -60], _angleGoalRange: [15, -15]}");
    needle->OnArrow_AngleComplete = [this] { ++swingsEnded; };
    needle->Init();
    needle->AddGoal(kTask, 4, {});
  }

  static constexpr int kTask = 3;
  Ref<Food_ScalesArrow> needle;
  int swingsEnded = 0;
};

TEST_F(ScalesNeedle, TheGoalPointsAtTheMiddleOfTheBandAndTheEndsHold) {
  EXPECT_FLOAT_EQ(needle->GoalCur() ? 1 : 0, 0) << "no task yet";
  // The angle falls by 15 degrees per unit, so the goal of 4 lies at 0 and full scale is 8. Weight
  // 3 gives 60 - 45 = 15, the edge of the band, which still passes. Weights beyond either end are
  // held there.
  const struct {
    float weight;
    float angle;
    int check;
  } cases[] = {{-1, 60, -1}, {0, 60, -1}, {2, 30, -1}, {3, 15, 0},  {4, 0, 0},
               {5, -15, 0},  {6, -30, 1}, {8, -60, 1}, {20, -60, 1}};
  for (const auto& [weight, angle, check] : cases) {
    needle->SetWeight(kTask, weight);
    EXPECT_FLOAT_EQ(needle->AngleTo(), angle) << weight;
    EXPECT_EQ(needle->CheckWeight(), check) << weight;
  }
  EXPECT_FLOAT_EQ(needle->GoalCur()->WeightMax(), 8);
}

TEST_F(ScalesNeedle, TheSameWeightAgainSwingsOnceAndAnUnnamedTaskKeepsTheGoal) {
  needle->SetWeight(kTask, 4);
  // Repeating the weight must not start a second swing, or the callback would count 2.
  needle->SetWeight(kTask, 4);
  StepSeconds(7);
  EXPECT_EQ(swingsEnded, 1);
  EXPECT_NEAR(needle->GetNode().LocalAngle(), 0, 0.01f);

  // A task of -1 keeps the current goal and its scale, so weight 2 aims at 60 - 30 = 30.
  needle->SetWeight(-1, 2);
  EXPECT_EQ(needle->TaskCur(), kTask);
  EXPECT_FLOAT_EQ(needle->AngleTo(), 30);
  StepSeconds(4);
  EXPECT_EQ(swingsEnded, 2);
}

TEST_F(ScalesNeedle, ItSwingsTheShortWayThroughTheBottom) {
  const auto turned =
      Spawn<Food_ScalesArrow>("Food_ScalesArrow: {_angleTotalRange: [170, 10], _angleGoalRange: [100, 80]}");
  turned->Init();
  // From -170 to 170 is 20 degrees through the bottom but 340 through the top; a frame below 150
  // would betray the long way.
  turned->GetNode().SetLocalAngle(-170);
  turned->SetWeight(0, 0);
  for (int frame = 0; frame < 90; ++frame) {
    StepFrames();
    EXPECT_GE(std::abs(turned->GetNode().LocalAngle()), 150);
  }
  StepSeconds(2);
  EXPECT_NEAR(turned->GetNode().LocalAngle(), 170, 0.01f);
}

}  // namespace
