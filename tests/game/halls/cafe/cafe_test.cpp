/*
 * Follows a visit to the café from the door to the goodbye: ordering, being served, eating or
 * drinking, and leaving. A dish is handed over through a static setting before the level is
 * entered, so tests call Serve and then Enter, or ReturnWith, which does both and waits until the
 * dish can be touched. Arrive is the other way in, from the mall, and waits for the orders. What
 * was eaten shows in the stored purchases and the task list, while voices, sounds and animation
 * clips tell what happened in between. The Straw tests move liquid through one straw by hand.
 */
#include "game/halls/cafe/cafe.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/framework/buttons/buttons_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/characters/characters.h"
#include "game/halls/cafe/actions.h"
#include "game/halls/cafe/camera.h"
#include "game/halls/cafe/cocktail/liquid.h"
#include "game/halls/cafe/cup.h"
#include "game/halls/cafe/tube.h"
#include "game/mall/shopping/purchases.h"
#include "game/mall/shopping/tasks.h"
#include "tests/game/halls/cafe/cafe_child.h"
#include "tests/support/level_test.h"

namespace {

using enum LEVEL_TYPE;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Deriving opens the way to the protected _levelToLoad. The member pointer belongs to the base
// class, so it can be applied to a level that is no Departure itself.
struct Departure : GameMainClass {
  static LEVEL_TYPE Of(const GameMainClass& level) { return level.*&Departure::_levelToLoad; }
};

// The dishes are fixed, not random, so tests can check exact looks and amounts. Two of the five
// cocktail layers share a colour.
void Serve(KAFE_FOOD kind) {
  switch (kind) {
    case KAFE_FOOD::COCTAIL:
      return KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Coctail>(
          std::vector<Color>{Color::Hex(0xff6f66), Color::Hex(0xffd45e), Color::Hex(0xff6f66),
                             Color::Hex(0x7fcfc3), Color::Hex(0xa78bfa)}));
    case KAFE_FOOD::PIZZA:
      return KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Pizza>());
    default:
      return KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Icecream>(
          std::vector<std::vector<int>>{{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 3, 0, 5}}));
  }
}

LEVEL_TYPE GameOf(KAFE_FOOD kind) {
  return kind == KAFE_FOOD::COCTAIL ? Kafe_Coctail : kind == KAFE_FOOD::PIZZA ? Kafe_Pizza : Kafe_Icecream;
}

class Cafe : public LevelTest<KafeMap_General> {
 protected:
  // Starts the game but enters no level, because the tests differ in the dish and in where they
  // come from. Until Enter has run there is no level to use.
  void SetUp() override { StartGame(child); }

  /// From the mall: waits until the orders can be tapped.
  void Arrive() {
    Enter(Map_Kafe, Map);
    child.WaitUntil(
        [&] { return std::ranges::all_of(Guests(), [](auto g) { return CanTouch(g->Mound()); }); });
  }

  /// Back from a game that handed over that dish: waits until it can be touched.
  void ReturnWith(KAFE_FOOD kind) {
    // Has to come before Enter, since the café takes the dish while it is being set up.
    Serve(kind);
    Enter(Map_Kafe, GameOf(kind));
    child.WaitUntil([&] { return IsReady(); });
  }

  // A cup is touched as a whole, while pizza and ice cream are picked up piece by piece, so all
  // their pieces must be within reach.
  bool IsReady() const {
    const auto dish = level->_foodsController->Food();
    if (!dish) return false;
    if (dish.As<KafeMap_Cup>()) return CanTouch(dish);
    return std::ranges::all_of(Pieces(), [](auto piece) { return CanTouch(piece); });
  }

  const std::vector<Ref<KafeMap_Character>>& Guests() const { return level->_characters; }
  // The first guest is the child's own character, the one who walks in through the door while the
  // friends already sit.
  Ref<KafeMap_Character> Walker() const { return Guests().front(); }

  static std::vector<Ref<KafeMap_Food>> Pieces() {
    std::vector<Ref<KafeMap_Food>> pieces;
    for (const auto& piece : AllInLevel<KafeMap_Food>()) {
      // Eaten or unused pieces stay out of the list because their nodes are inactive, so its size
      // tells how much is left.
      if ((piece.As<KafeMap_PizzaSlice>() || piece.As<KafeMap_Icecream>()) &&
          piece->GetNode().IsActiveInHierarchy())
        pieces.push_back(piece);
    }
    return pieces;
  }

  Ref<KafeMap_Cup> Cup() const { return InLevel<KafeMap_Cup>(); }

  LEVEL_TYPE Destination() {
    // The target is read only after the change of scene has begun, as it means nothing before
    // that.
    child.WaitUntil([&] { return level->IsSceneChange(); });
    return Departure::Of(*level);
  }

  void TapBack() { child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back)); }

  static Ref<KafeMap_Character> OrderingOf(const std::vector<Ref<KafeMap_Character>>& guests,
                                           LEVEL_TYPE game) {
    // Dereferenced unchecked, so one of the guests must order that game; after Arrive the three
    // guests order the three games between them.
    return *std::ranges::find(guests, game, &KafeMap_Character::LevelType);
  }

  static std::vector<CHARACTER> Animals(const std::vector<Ref<KafeMap_Character>>& guests) {
    std::vector<CHARACTER> animals;
    for (const auto& guest : guests) animals.push_back(guest->CommonCharacter()->_characterType);
    return animals;
  }

  /// Feeds the guests until the dish has gone, by touch.
  void EatUp() {
    WhileInLevel(child, [&] {
      child.WaitUntil([&] {
        // Checked before each move: with a dish on the table EatUpAndLeave feeds the guests, and
        // without one it would go on to order or tap Back.
        if (!level->_foodsController->Food()) return true;
        EatUpAndLeave(child);
        return false;
      });
    });
  }
};

class WholeVisit : public Cafe, public testing::WithParamInterface<KAFE_FOOD> {};

TEST_P(WholeVisit, OrderMakeServeEatTickAndOrderAgain) {
  const KAFE_FOOD kind = GetParam();
  const LEVEL_TYPE game = GameOf(kind);
  Arrive();
  EXPECT_EQ(heard.Count(AVoice::v43_My_friends_are_here_Hello_lets_order_something), 1);
  // Remembered across the trip to the game, to compare with the guests found on return.
  const auto animals = Animals(Guests());
  EXPECT_EQ(animals.front(), Common_Characters::CharacterMain);
  EXPECT_THAT(
      std::vector<LEVEL_TYPE>({Guests()[0]->LevelType(), Guests()[1]->LevelType(), Guests()[2]->LevelType()}),
      UnorderedElementsAre(Kafe_Coctail, Kafe_Pizza, Kafe_Icecream));

  child.Tap(OrderingOf(Guests(), game)->Mound());
  EXPECT_EQ(Destination(), game);
  WaitForNextLevel(child);

  // Forgets the greeting from the first arrival, so that the counts below belong to the return
  // alone.
  heard.Clear();
  ReturnWith(kind);
  EXPECT_EQ(Animals(Guests()), animals) << "the same friends are still at the table";
  EXPECT_EQ(heard.Count(AVoice::v43_My_friends_are_here_Hello_lets_order_something), 0);
  // While a dish is on the table nobody may order, and the task panel must not react either.
  for (const auto& guest : Guests()) EXPECT_FALSE(CanTouch(guest->Mound()));
  EXPECT_FALSE(level->_panelTask->_uiScroll->GetNode().IsActiveInHierarchy() &&
               CanTouch(level->_panelTask->GetNode().Find("board")));

  EatUp();
  EXPECT_EQ(Storage_Purchases::PurchasesCount(game), 1);
  EXPECT_EQ(heard.Count(AVoice::v50_Mmm_this_is_very_delicious), 1);
  // The orders come back by themselves after the meal, with no new entry into the level.
  child.WaitUntil([&] { return std::ranges::all_of(Guests(), [](auto g) { return CanTouch(g->Mound()); }); });
  EXPECT_EQ(heard.Count(ASound::Common_Taskpanel_Show), 1);
  const auto tasks = level->Tasks();
  const auto entry =
      std::ranges::find(tasks, game, [](auto t) { return t->template GetTaskType<LEVEL_TYPE>(); });
  // The entry is dereferenced below, so the test has to stop here if the panel lacks that game.
  ASSERT_NE(entry, tasks.end());
  EXPECT_TRUE((*entry)->IsTaskComplete());
  // The tick must be in the stored list as well as on the panel, which is merely its display.
  EXPECT_TRUE(Storage_Tasks::GetTask(game)->GetInfo(game)->IsComplete());

  // A done game cannot be chosen from the panel, but its bubble still orders it.
  child.Tap(*entry);
  // Gives a wrongly accepted tap the time to start a change of scene.
  child.WaitSeconds(0.5f);
  EXPECT_FALSE(level->IsSceneChange());
  child.Tap(OrderingOf(Guests(), game)->Mound());
  EXPECT_EQ(Destination(), game);
}

// GoogleTest allows only letters, digits and underscores in these names, and they must differ from
// each other.
INSTANTIATE_TEST_SUITE_P(Cafe, WholeVisit,
                         testing::Values(KAFE_FOOD::COCTAIL, KAFE_FOOD::PIZZA, KAFE_FOOD::ICECREAM),
                         [](const auto& each) { return std::string(NameOf(each.param)); });

TEST_F(Cafe, EnteringWithoutAListWritesOneOfFiveHalls) {
  Storage_Tasks::Reset();
  Arrive();
  ASSERT_TRUE(Storage_Tasks::Tasks());
  // The stored list covers five halls, while the café's own panel shows its three games.
  EXPECT_EQ(Storage_Tasks::Tasks()->size(), 5u);
  EXPECT_EQ(level->Tasks().size(), 3u);
}

TEST_F(Cafe, AGuestThatCheersDoesNotStopOneThatIsStillWalking) {
  Enter(Map_Kafe, Map);
  child.WaitUntil([&] { return Walker()->Clip() == "walk_1"; });
  const auto friendAtTable = Guests()[1];
  // Called directly, as if this friend had just cheered, at a moment when the first guest is still
  // on its way.
  friendAtTable->OnCharacter_ShowHappy(friendAtTable);
  EXPECT_EQ(Walker()->Clip(), "walk_1");
  // The other seated friend joins in, which proves that the cheer was passed on and that the
  // walker was left out of it.
  EXPECT_EQ(Guests()[2]->Clip(), "sitting_happy");
  // Had the cheer replaced the walking clip, the child might never reach its chair.
  child.WaitUntil([&] { return Walker()->IsSeated(); });
  EXPECT_EQ(Walker()->Clip(), "sitting_idle");
}

TEST_F(Cafe, BackWhileTheChildWalksInLeavesAtOnceWithoutGoodbye) {
  Enter(Map_Kafe, Map);
  child.WaitUntil([&] { return Walker()->Clip() == "walk_1"; });
  TapBack();
  EXPECT_EQ(Destination(), Map);
  EXPECT_EQ(heard.Count(AVoice::v51_Bye_see_you), 0);
}

TEST_F(Cafe, BackWithSeatedGuestsWalksTheChildOutOfTheDoor) {
  Arrive();
  TapBack();
  // Short enough that the child is still walking out: the goodbye has been said, but the scene
  // must not change yet.
  child.WaitSeconds(0.1f);
  EXPECT_EQ(heard.Count(AVoice::v51_Bye_see_you), 1);
  EXPECT_FALSE(level->IsSceneChange());
  child.WaitUntil([&] { return level->IsSceneChange(); });
  EXPECT_EQ(Departure::Of(*level), Map);
  EXPECT_LT(Walker()->Position().x, -2.4f) << "it has gone through the door";
  // The door opened once to let the child in and once to let it out.
  EXPECT_EQ(heard.Count(ASound::MapKafe_DoorOpen), 2);
}

TEST_F(Cafe, ADishIsServedOnceAndAReturnWithoutOneShowsTheOrders) {
  ReturnWith(KAFE_FOOD::PIZZA);
  // The café has taken the setting, so the next entry from the same game finds none and must show
  // the orders.
  EXPECT_EQ(KafeMap_FoodsController::Setting(), nullptr);
  Enter(Map_Kafe, Kafe_Pizza);
  child.WaitUntil([&] { return std::ranges::all_of(Guests(), [](auto g) { return CanTouch(g->Mound()); }); });
  EXPECT_FALSE(level->_foodsController->Food());
  EXPECT_TRUE(std::ranges::none_of(AllInLevel<KafeMap_Food>(),
                                   [](auto food) { return food->GetNode().IsActiveInHierarchy(); }));
}

TEST_F(Cafe, ADishOfAKindThatTheCafeDoesNotServeIsDroppedAllTheSame) {
  // The base class is none of the three known dishes. It must be cleared all the same, or it would
  // still be waiting at the next visit.
  KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting>());
  Enter(Map_Kafe, Kafe_Pizza);
  EXPECT_FALSE(level->_foodsController->Food());
  EXPECT_EQ(KafeMap_FoodsController::Setting(), nullptr);
}

TEST_F(Cafe, AllSlicesShareOneLookAndADropAwayFromAMouthFliesHome) {
  ReturnWith(KAFE_FOOD::PIZZA);
  const auto slices = Pieces();
  ASSERT_EQ(slices.size(), 6u);
  for (const auto& slice : slices) {
    // Each slice is compared with the first, so one slice with another sprite is enough to fail.
    EXPECT_EQ(slice.As<KafeMap_PizzaSlice>()->_spriteRenderer->sprite,
              slices.front().As<KafeMap_PizzaSlice>()->_spriteRenderer->sprite);
  }
  const auto slice = slices.front();
  const Vec3 home = slice->Position();
  // A point away from the guests, so that no mouth takes the slice.
  child.Drag(slice, Vec2{-2.5f, -1.2f});
  // The slice can be touched again only when its flight is over, and then it must be exactly where
  // it began.
  child.WaitUntil([&] { return CanTouch(slice); });
  EXPECT_EQ(slice->Position(), home);

  // A guest that is eating does not open its mouth for another slice.
  const auto guest = Guests()[2];
  child.Drag(slices[1], guest->_collider);
  // Waits until the guest is really chewing, as the next slice has to arrive during that clip.
  child.WaitUntil([&] { return guest->Clip() == "eating_pizza"; });
  child.Drag(slice, guest->_collider);
  child.WaitUntil([&] { return CanTouch(slice); });
  EXPECT_EQ(slice->Position(), home);
  // One slice of six has been taken, and a purchase counts only when the whole dish is gone.
  EXPECT_EQ(Storage_Purchases::PurchasesCount(Kafe_Pizza), 0);
}

TEST_F(Cafe, ADraggedSliceOpensTheMouthOfTheIdleGuestUnderItAndClosesTheLastOne) {
  ReturnWith(KAFE_FOOD::PIZZA);
  const auto slice = Pieces().front();
  const auto left = Guests()[0];
  const auto right = Guests()[2];
  child.Press(slice);
  // The finger stays down between the two moves, so the mouths react to the slice passing over
  // them and not to a drop.
  child.MoveTo(left->_collider);
  EXPECT_EQ(left->Clip(), "idle_open_mouth");
  child.MoveTo(right->_collider);
  EXPECT_EQ(left->Clip(), "sitting_idle");
  EXPECT_EQ(right->Clip(), "idle_open_mouth");
  child.Release();
  child.WaitUntil([&] { return right->Clip() == "eating_pizza"; });
  child.WaitUntil([&] { return right->Clip() == "sitting_idle"; });
  // The slice that was eaten is no longer active, which leaves five of six.
  EXPECT_EQ(Pieces().size(), 5u);
}

TEST_F(Cafe, TheDoorCallsBackOnceAndOnlyForTheLastRequest) {
  Arrive();
  int opened = 0;
  int closed = 0;
  level->_door->Open({[&] { ++opened; }});
  // Comes in the same frame as Open and replaces it, so the callback of the opening must never
  // run.
  level->_door->Close({[&] { ++closed; }});
  child.WaitSeconds(1);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(closed, 1);
  level->_door->Open();
  child.WaitSeconds(1);
  // The callback of the earlier closing has been used up and must not run again when the door next
  // moves.
  EXPECT_EQ(closed, 1);
  // One opening was for the child's arrival and two were asked for here, the first of them cut
  // short.
  EXPECT_EQ(heard.Count(ASound::MapKafe_DoorOpen), 3);
}

TEST_F(Cafe, AnIceCreamShowsTheLooksThatTheGameListed) {
  ReturnWith(KAFE_FOOD::ICECREAM);
  const auto icecreams = AllInLevel<KafeMap_IcecreamContainer>();
  ASSERT_EQ(icecreams.size(), 3u);
  // Serve gave this one {3, 2, 1, 0}: cone 3, ice cream 2 for both sprites, powder 1 and topping
  // 0.
  const auto& second = *icecreams[1];
  EXPECT_EQ(second._coneSR->sprite, second._coneSs[3]);
  EXPECT_EQ(second._icecream1SR->sprite, second._icecream1Ss[2]);
  EXPECT_EQ(second._icecream2SR->sprite, second._icecream2Ss[2]);
  EXPECT_EQ(second._powderSR->sprite, second._powderSs[1]);
  // Topping 0 was chosen, so the first object is active and the others are not.
  for (int i = 0; i < static_cast<int>(second._topGs.size()); ++i)
    EXPECT_EQ(second._topGs[i]->IsActive(), i == 0);

  // A topping that the café does not have hides them all, and keeps the one before.
  auto& first = *icecreams[0];
  const auto before = first._top;
  // The last number picks the topping, and 99 lies beyond the list.
  first.SetSetting({0, 0, 0, 99});
  EXPECT_TRUE(std::ranges::none_of(first._topGs, [](auto top) { return top->IsActive(); }));
  EXPECT_EQ(first._top, before);
}

TEST_F(Cafe, BackWhileTheLastIceCreamIsEatenCountsItAndLeavesWithoutOrdersOrList) {
  ReturnWith(KAFE_FOOD::ICECREAM);
  auto icecreams = Pieces();
  ASSERT_EQ(icecreams.size(), 3u);
  const auto last = icecreams.back();
  // Held back, so that Back can be tapped while this very piece is being eaten.
  icecreams.pop_back();
  for (int i = 0; i < static_cast<int>(icecreams.size()); ++i) {
    // Guests 0 and 1 eat the first two, which leaves guest 2 idle for the last.
    const auto guest = Guests()[i];
    child.Drag(icecreams[i], guest->_collider);
    child.WaitUntil([&] { return guest->Clip() == "sitting_idle"; });
  }
  const auto eater = Guests()[2];
  child.Drag(last, eater->_collider);
  child.WaitUntil([&] { return eater->Clip() == "eating_icecream"; });
  TapBack();
  // Lets the eating come to its end after Back. Only then is the dish used up and counted.
  child.WaitSeconds(1.5f);
  EXPECT_EQ(Storage_Purchases::PurchasesCount(Kafe_Icecream), 1) << "the one in the hand is eaten";
  EXPECT_EQ(heard.Count(ASound::Common_Taskpanel_Show), 0) << "the list stays away";
  EXPECT_EQ(heard.Count(AVoice::v51_Bye_see_you), 1);
  // The bubbles would normally return after a meal, but not for guests who are about to leave.
  for (const auto& guest : Guests()) EXPECT_NE(guest->MoundCompleteKey(), "show");
  EXPECT_EQ(Destination(), Map);
}

TEST_F(Cafe, LeavingBeforeTheStrawsHaveGrownDrinksNothing) {
  Serve(KAFE_FOOD::COCTAIL);
  Enter(Map_Kafe, Kafe_Coctail);
  ASSERT_TRUE(Cup());
  // Back has to be tapped before the straws appear, so the test makes sure that it is early
  // enough.
  ASSERT_FALSE(Cup()->_tubes.front()->IsShow());
  TapBack();
  child.WaitUntil([&] { return level->IsSceneChange(); });
  // Goes on after the change of scene has begun, so that a straw growing late would still get the
  // chance to drink.
  child.WaitSeconds(1.5f);
  EXPECT_EQ(Storage_Purchases::PurchasesCount(Kafe_Coctail), 0);
}

TEST_F(Cafe, LettingGoSendsTheStrawsLiquidBackAndTheCupIsDoneOnlyWhenAllIsDrunk) {
  ReturnWith(KAFE_FOOD::COCTAIL);
  const auto cup = Cup();
  const auto& liquid = *cup->_liquidsController;
  const auto guest = Guests()[0];
  // Pressing one guest makes that guest drink alone, until a little over a twentieth of the glass
  // is gone.
  child.Hold(guest, [&] { return liquid.T() < 0.95f; });
  const float afterSip = liquid.T();
  // There must be liquid on its way up the straw, or nothing could flow back.
  ASSERT_GT(cup->_tubes[0]->LiquidsCount(), 0);
  child.WaitUntil([&] { return cup->_tubes[0]->LiquidsCount() == 0; });
  EXPECT_GT(liquid.T(), afterSip) << "what was in the straw went back into the glass";
  EXPECT_EQ(Storage_Purchases::PurchasesCount(Kafe_Coctail), 0);
  EXPECT_TRUE(CanTouch(cup));

  // Held, the whole table drinks: a guest alone takes ten seconds for a glass, three take a third of that.
  const float full = liquid.T();
  const auto start = Time::Frame();
  auto dry = start;
  child.Hold(cup, [&] {
    // Remembers the last frame with liquid in the glass. The press goes on while the straws empty,
    // and that time must not count.
    if (liquid.T() > 0) dry = Time::Frame();
    return !CanTouch(cup);
  });
  const float seconds = static_cast<float>(dry - start) / Time::kFramesPerSecond;
  // With a glass that is full to 0.99 this expects 3.3 seconds, give or take 0.6.
  EXPECT_NEAR(seconds, 10 * full / 3, 0.6f);
  child.WaitUntil([&] { return !level->_foodsController->Food(); });
  EXPECT_EQ(Storage_Purchases::PurchasesCount(Kafe_Coctail), 1);
}

/// A straight straw of ten steps, to move runs along by hand.
class Straw : public Cafe {
 protected:
  void SetUp() override {
    Cafe::SetUp();
    Serve(KAFE_FOOD::COCTAIL);
    Enter(Map_Kafe, Kafe_Coctail);
    // Taken straight after entering, when the straw may not have grown yet, so each test first
    // waits for IsShow.
    tube = Cup()->_tubes[0];
  }
  Ref<KafeMap_CupTube> tube;
};

TEST_F(Straw, RunsClimbAndFlowBackStepByStep) {
  child.WaitUntil([&] { return tube->IsShow(); });
  std::vector<float> flows;
  // Records the amounts that the straw reports: positive when it draws from the glass, negative
  // when it gives back.
  tube->OnTube_LiquidUpdate = {[&](Ref<KafeMap_CupTube>, float dd) { flows.push_back(dd); }};
  const float r = static_cast<float>(tube->R());
  const Color red{1, 0, 0, 1};
  const Color blue{0, 0, 1, 1};

  tube->SetStart();
  tube->SetShift(0.25f, red);  // a quarter of a second of drinking: a quarter of the straw
  ASSERT_EQ(tube->LiquidsCount(), 1);
  EXPECT_FLOAT_EQ(tube->Liquids()[0]->PidEnd(), r / 4);
  tube->SetShift(0.25f, blue);  // the colour changes: the red run closes and climbs above a new blue one
  ASSERT_EQ(tube->LiquidsCount(), 2);
  EXPECT_FLOAT_EQ(tube->Liquids()[0]->PidStart(), r / 4);
  EXPECT_FLOAT_EQ(tube->Liquids()[1]->PidEnd(), r / 4);
  EXPECT_THAT(flows, ElementsAre(0.25f, 0.25f));

  tube->SetComplete();  // let go: it all flows back, twice as fast, the newest run first
  flows.clear();
  tube->SetShift(0.05f);
  // At double speed 0.05 seconds move 0.1 of the straw, and the minus sign says that it goes back.
  EXPECT_NEAR(flows.at(0), -0.1f, 1e-5f);
  child.WaitUntil([&] { return tube->LiquidsCount() == 0; });
  float total = 0;
  for (const float f : flows) total += f;
  // Two sips of 0.25 went up, so 0.5 must come down, however many frames that takes.
  EXPECT_NEAR(total, -0.5f, 1e-4f) << "all that was drunk in came back";
}

TEST_F(Straw, ARunThatReachesTheMouthIsDrunk) {
  child.WaitUntil([&] { return tube->IsShow(); });
  tube->SetStart();
  tube->SetShift(0.5f, Color{1, 0, 0, 1});
  // Closes the run, so that later shifts move it along instead of drawing more. It now fills the
  // straw from the bottom to the middle.
  tube->SetLiquidClose();
  // The front passes the mouth, but the tail has come only to 0.6, so the run still counts.
  tube->SetShift(0.6f);
  EXPECT_EQ(tube->LiquidsCount(), 1) << "half a straw is still in it";
  // The tail is now at 1.1, beyond the mouth, and the run is gone.
  tube->SetShift(0.5f);
  EXPECT_EQ(tube->LiquidsCount(), 0);
}

TEST_F(Cafe, TheCameraNeverShowsAnythingOutsideTheCafe) {
  Arrive();
  const auto& camera = *KafeMap_Camera::instance;
  const Rect area = camera._areaRect->Bounds();
  // Works out the visible rectangle afresh on each call, from the camera's middle to its lower
  // left corner.
  const auto view = [] {
    const auto& main = *CameraController::instance->_cameraMain;
    const Vec2 size = main.ViewSize();
    const Vec3 at = CameraController::instance->TransformMain()->Position();
    return Rect{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
  };
  const float z = CameraController::instance->TransformMain()->Position().z;
  // Far below and to the left of the café, so the view has to stop in that corner. The 42 must not
  // reach the camera's own z.
  KafeMap_Camera::instance->SetCharacter(Vec3{-100, -100, 42});
  EXPECT_NEAR(view().Left(), area.Left(), 1e-4f);
  EXPECT_NEAR(view().Bottom(), area.Bottom(), 1e-4f);
  EXPECT_FLOAT_EQ(CameraController::instance->TransformMain()->Position().z, z);

  // A flight to where the camera is takes no time, however much it zooms.
  bool arrived = false;
  KafeMap_Camera::instance->Set(CameraController::instance->TransformMain()->Position(), 1.05f,
                                {[&] { arrived = true; }});
  // Two frames are enough for a flight without length, but not for one whose time grew with the
  // zoom.
  child.WaitFrames(2);
  EXPECT_TRUE(arrived);
  EXPECT_FLOAT_EQ(CameraController::instance->_cameraMain->orthographicSize, 1.05f);
}

}  // namespace
