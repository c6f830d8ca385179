/*
 * Plays the sweet shop through taps and drags and checks the scoop, the jars and the purchases
 * that come of them. A dip fills the scoop at a bin, a pour empties it into the current jar, and
 * three pours complete a jar. The level's current jar changes with the kind that is dipped, so a
 * test keeps its own reference to a jar that it wants to look at later.
 */
#include <optional>

#include "engine/scene/time.h"
#include "game/framework/animation/object_size.h"
#include "game/halls/food/sweets/sweet_shop.h"
#include "tests/game/halls/food/in_trolley.h"
#include "tests/support/level_test.h"

namespace {

using enum CANDYES_TYPE;

class SweetShop : public LevelTest<FoodCandyes_General> {
 protected:
  void SetUp() override {
    Enter(LEVEL_TYPE::Food_Candyes);
    // With just these two kinds on the list, STONES is a kind that nobody asked for, and two full
    // jars finish the level.
    level->_panelTasks->Fill({{BEAR}, {STARS}});
    scoop = level->_scope;
    WaitForTheScoop();
  }

  // The kind must have a bin in the level, as the result of the search is dereferenced unchecked.
  static Ref<FoodCandyes_Product> Bin(CANDYES_TYPE kind) {
    const auto bins = AllInLevel<FoodCandyes_Product>();
    return *std::ranges::find(bins, kind, &FoodCandyes_Product::_candyType);
  }

  void WaitForTheScoop() {
    child.WaitUntil([this] { return CanTouch(scoop); }, 5);
  }

  // The scoop must be touchable beforehand. This also returns when the bin refuses, with the scoop
  // still empty.
  void Dip(CANDYES_TYPE kind) {
    child.Tap(Bin(kind));
    WaitForTheScoop();
  }

  // Returns as soon as the scoop is empty, which may be before it can be touched again; wait for
  // the scoop before the next dip or before counting sweets.
  void Pour() {
    child.Tap(level->_jar);
    child.WaitUntil([this] { return !scoop->Product(); }, 5);
  }

  void Fill(CANDYES_TYPE kind, int pours) {
    for (int i = 0; i < pours; ++i) {
      WaitForTheScoop();
      Dip(kind);
      Pour();
    }
  }

  static int SweetsIn(Ref<FoodCandyes_Jar> jar) {
    return static_cast<int>(
        std::ranges::count_if(jar->_container->CurProduct()->_products, &FoodCandyes_JarProduct::IsShow));
  }

  Ref<FoodCandyes_Scoop> scoop;
};

TEST_F(SweetShop, ThreePoursFillAJarAndThenItsBinRefusesLikeAnUnlistedOne) {
  Dip(STONES);
  EXPECT_FALSE(level->_jar);
  // Each pour adds four sweets, and the task counts as done only after the third.
  for (const int sweets : {4, 8, 12}) {
    EXPECT_EQ(level->GetTasksCount(true), 0);
    Fill(BEAR, 1);
    WaitForTheScoop();
    EXPECT_EQ(SweetsIn(level->_jar), sweets);
  }
  EXPECT_EQ(level->GetTasksCount(true), 1);

  Dip(BEAR);
  EXPECT_FALSE(scoop->Product());
  // One refusal was for the stones, the other for the bears whose jar is full; neither made the
  // sound of a filled scoop.
  EXPECT_EQ(heard.Count(ASound::FCandyes_Wrong), 2);
  EXPECT_EQ(heard.Count(ASound::FCandyes_ScoopPour), 3);
}

TEST_F(SweetShop, AFullScoopDroppedOnABinFliesHomeWithItsSweets) {
  const Vec3 home = scoop->Position();
  Dip(BEAR);
  child.Drag(scoop, Bin(STARS));
  WaitForTheScoop();
  EXPECT_EQ(scoop->Position(), home);
  EXPECT_EQ(scoop->Product(), Bin(BEAR));
}

TEST_F(SweetShop, AJarThatMakesWayTakesNoPoursAndComesBackWithItsSweets) {
  Fill(BEAR, 1);
  const auto bears = level->_jar;
  WaitForTheScoop();
  Dip(STARS);
  // Dipping another kind brings another jar to the front; the bears' jar gives up its collider, so
  // a tap cannot reach it.
  EXPECT_NE(level->_jar, bears);
  EXPECT_FALSE(bears->GetComponent<Common_ItemCollider>()->IsEnable());
  Pour();

  Fill(BEAR, 1);
  WaitForTheScoop();
  EXPECT_EQ(level->_jar, bears);
  // Four from before the swap and four from now; the pour of stars in between went into the other
  // jar.
  EXPECT_EQ(SweetsIn(bears), 8);
}

TEST_F(SweetShop, TapsOnTheJarWhileTheScoopFliesHomeCountOnePour) {
  Dip(BEAR);
  // Let go over an empty spot, the scoop flies home still full, and the taps below land on the jar
  // during that flight.
  child.Drag(scoop, {-1, -0.3f});
  ASSERT_TRUE(scoop->IsFlying());
  child.WaitUntil([this] {
    if (scoop->Product()) child.Tap(level->_jar);
    return !scoop->Product();
  });
  WaitForTheScoop();
  EXPECT_EQ(heard.Count(ASound::FCandyes_ScoopPourout), 1);
  EXPECT_EQ(SweetsIn(level->_jar), 4);
}

TEST_F(SweetShop, TheJarsAreBoughtInTheOrderOfMakingAndRideAsTheyWereFilled) {
  Fill(STARS, 3);
  const auto stars = level->_jar;
  Fill(BEAR, 3);
  child.WaitUntil([this] { return level->IsSceneChange(); });
  ASSERT_EQ(Storage_Purchases::Purchases().size(), 2u);
  EXPECT_NE(stars->GetPoint(), level->_jar->GetPoint());

  const auto& pile = stars->_container->CurProduct()->_products;
  std::vector<Vec2> inJar;
  // Places are compared in the jar's own space, since the jar itself stands elsewhere once it is
  // in the trolley.
  for (const auto& sweet : pile) inJar.push_back(stars->GetNode().ToLocal(sweet->Position()));
  auto shown = PicturesInTrolley(0);
  std::erase_if(shown, [](const auto& picture) {
    return picture->sprite != Sprite::Load("halls/food/sweets/goods#STARS");
  });
  ASSERT_EQ(shown.size(), inJar.size());
  for (int i = 0; const Vec2 place : inJar)
    EXPECT_THAT(shown[i++]->GetNode().LocalPosition(), IsAt(place.x, place.y));
}

TEST_F(SweetShop, TheFullJarsLineUpInTheMiddleAndRiseAQuarterSecondApart) {
  Dip(STARS);
  // Measured while the jar stands in the shop, because its scale starts again from 0 when it rises
  // at the end.
  const float width = level->_jar->_objectSize->GetSize().x;
  Pour();
  Fill(STARS, 2);
  const auto stars = level->_jar;
  Fill(BEAR, 3);
  const auto bears = level->_jar;
  child.WaitUntil([this] { return heard.Count(ASound::FCandyes_JarsComplete) == 1; });
  // The jars' middles are one width and a gap of 0.025 apart, centred on 0: a width of 0.3 would
  // put them at -0.1625 and 0.1625.
  EXPECT_THAT(stars->Position(), IsAt(-(width + 0.025f) / 2, 0));
  EXPECT_THAT(bears->Position(), IsAt((width + 0.025f) / 2, 0));
  EXPECT_FLOAT_EQ(stars->Position().z, -6);
  EXPECT_FLOAT_EQ(bears->Position().z, -6);

  std::optional<double> starsRise;
  std::optional<double> bearsRise;
  child.WaitUntil(
      [&] {
        if (!starsRise && stars->GetNode().LocalScale().x > 0) starsRise = Time::Now();
        if (!bearsRise && bears->GetNode().LocalScale().x > 0) bearsRise = Time::Now();
        return starsRise && bearsRise;
      },
      2);
  ASSERT_TRUE(starsRise && bearsRise);
  // Each rise is noticed only at a frame, so the difference may be off by about a step.
  EXPECT_NEAR(*bearsRise - *starsRise, 0.25, 1.5 * Time::kStep);
}

}  // namespace
