/*
 * Walks through the mall, its halls and the park as a child would, and checks where each way out
 * leads and what the list, the trolley, the hints and the voices do. Tasks and purchases are put
 * into storage before a map is entered, because it acts on them as the walker arrives. Arrive then
 * gets past the notepad or the choice of a trolley, while tests of those moments call Enter and
 * stop there. A departure is read from the level that the map has asked for, before the next one
 * replaces it.
 */
#include "game/mall/map/map.h"

#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/mall/map/aquarium.h"
#include "game/mall/map/camera.h"
#include "game/mall/map/luggage.h"
#include "game/mall/map/trolley_choice.h"
#include "game/mall/shopping/paid_hall.h"
#include "game/mall/shopping/purchases.h"
#include "game/mall/shopping/tasks.h"
#include "tests/game/mall/map/map_child.h"
#include "tests/support/level_test.h"

namespace {

using enum LEVEL_TYPE;
using Levels = std::vector<LEVEL_TYPE>;

/// Tells which level a map has asked for, whether or not that has a template.
struct Departure : GameMainClass {
  // Naming the member through the derived class gives access to it, yet the pointer has the base's
  // type and so applies to any level without a cast.
  static LEVEL_TYPE Of(const GameMainClass& level) { return level.*&Departure::_levelToLoad; }
};

class Maps : public LevelTest<Map_General> {
 protected:
  // No map is entered here, since each test has to fill the storage first.
  void SetUp() override { StartGame(child); }

  /// Returns when the list and the arrows can be touched.
  void Arrive(LEVEL_TYPE map, LEVEL_TYPE from) {
    Enter(map, from);
    while (level->Tasks().empty()) {
      // A frame is let pass only when there was nothing to put away or to take.
      if (!GetPastTheEntrance(child)) child.WaitFrames();
    }
    child.WaitSeconds(1);
  }

  static void List(LEVEL_TYPE hall, const Levels& departments) {
    // The first call makes the list and later ones add halls to it.
    if (!Storage_Tasks::Tasks()) Storage_Tasks::Tasks().emplace();
    Storage_Tasks::Tasks()->emplace_back(hall, departments);
  }

  // Serves a department's line and a hall's own line alike. The level must be on the list already,
  // as both lookups are dereferenced.
  static Storage_TaskInfo& Line(LEVEL_TYPE level) { return *Storage_Tasks::GetTask(level)->GetInfo(level); }

  static void Buy(LEVEL_TYPE department) {
    Storage_PurchasesInfo_ToysPack bag;
    bag._levelType = department;
    Storage_Purchases::PurchaseAdd(bag);
  }

  /// Walks there, taps the door, and returns the level that the map is left for.
  LEVEL_TYPE GoThrough(LEVEL_TYPE door) {
    const auto location = level->GetLocation(door);
    // Each turn makes one move and lets a frame pass. Doors stop being offered once the walker is
    // on its way through one, and that ends the loop.
    while (IsOffered(door)) {
      MakeForDoor(child, location);
      child.WaitFrames();
    }
    return Destination();
  }

  LEVEL_TYPE Destination() {
    child.WaitUntil([&] { return level->IsSceneChange(); });
    return Departure::Of(*level);
  }

  bool IsOffered(LEVEL_TYPE door) const {
    return level->GetLocation(door)->_button->_touchObject->IsTouchable();
  }
  Ref<Map_CharacterMain> Walker() const { return level->_character; }
  Ref<ButtonGeneral> Arrow(int side) const {
    return side < 0 ? Walker()->_control->_arrowLeft : Walker()->_control->_arrowRight;
  }
  std::string WalkerClip() const { return Walker()->CommonCharacter()->_animatorPlayer->ClipName(); }
  void TapBack() { child.Tap(level->_buttonsController->GetButton(BUTTONS_TYPE::Back)); }
  static float CameraX() { return CameraController::instance->TransformMain()->Position().x; }

  std::vector<Ref<Map_Cart>> WaitForTrolleys() {
    const auto trolleys = AllInLevel<Map_Cart>();
    // The whole row counts as ready when its last trolley can be touched.
    child.WaitUntil([&] { return CanTouch(trolleys.back()); });
    return trolleys;
  }
};

class Doors : public Maps, public testing::WithParamInterface<LEVEL_TYPE> {};

TEST_P(Doors, EachLeadsToItsLevelAndLetsTheWalkerOutAgain) {
  const LEVEL_TYPE map = GetParam();
  Levels doors = map == Map ? Storage_TaskInfo::GetMain() : Storage_TaskInfo::GetSecondary(map);
  // The last entry is the way out, to the menu from the mall and to the mall from a hall; it also
  // serves as the place to arrive from first.
  doors.push_back(map == Map ? Menu : Map);
  Arrive(map, doors.back());
  for (const LEVEL_TYPE door : doors) {
    SCOPED_TRACE(NameOf(door));
    EXPECT_EQ(GoThrough(door), door);
    EXPECT_NEAR(Walker()->Position().x, level->GetLocation(door)->Position().x, 0.3f);
    WaitForNextLevel(child);

    // Coming back from the level must put the walker near the door it went in by, close enough to
    // tap it again.
    Arrive(map, door);
    EXPECT_NEAR(Walker()->Position().x, level->GetLocation(door)->Position().x, 0.7f);
    EXPECT_TRUE(CanTouch(level->GetLocation(door)->_button));
    // Only the shopping halls have a trolley; the mall and the park do without.
    EXPECT_EQ(Walker()->_cart->IsUse(), map != Map && map != Map_Attractions);
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, Doors, testing::Values(Map, Map_Food, Map_Cloth, Map_Toys, Map_Attractions),
                         [](const auto& each) { return std::string(NameOf(each.param)); });

TEST_F(Maps, TheFirstVisitPansAlongTheMallAndWritesTheList) {
  Enter(Map);
  const Vec2 border = Map_Camera::instance->_border->BorderCam();
  // The border holds the camera's leftmost place in x and its rightmost in y, so the view starts
  // at the right end.
  EXPECT_NEAR(CameraX(), border.y, 0.02f);
  const Vec3 behindTheDoor = Walker()->Position();
  // The pan covers at least two units a second: a way of 6 must be done within 2.9 seconds. The
  // walker stays put meanwhile.
  child.WaitSeconds((CameraX() - border.x) / 2 - 0.1f);
  EXPECT_NEAR(CameraX(), border.x, 0.02f);
  EXPECT_EQ(Walker()->Position(), behindTheDoor);

  child.WaitUntil([&] { return CanTouch(level->_wndTask); });
  EXPECT_FALSE(CanTouch(level->GetLocation(Menu)->_button));
  // Left alone, the notepad stays for about five seconds: it is still there after 4.9, and the
  // list of five has replaced it within one more.
  child.WaitSeconds(4.9f);
  EXPECT_EQ(heard.Count(ASound::Map_Tasknotepad_Hide), 0);
  child.WaitUntil([&] { return level->Tasks().size() == 5; }, 1);
  child.WaitSeconds(1);
  for (const auto& task : level->Tasks()) EXPECT_TRUE(CanTouch(task));

  Enter(Map, Map_Toys);
  child.WaitUntil([&] { return !level->Tasks().empty(); }, 2);
  // Still the one showing from the first visit: with the list made, the mall goes straight to it.
  EXPECT_EQ(heard.Count(ASound::Map_Tasknotepad_Show), 1);
}

TEST_F(Maps, NewGoodsAreCheeredAndTheirLinesTickedAtTheTop) {
  List(Map_Toys, {Toys_Factory, Toys_Shelves, Toys_Find, Toys_Warehouse});
  // One line was ticked on an earlier visit and another is bought just now, to tell old ticks from
  // new ones.
  Line(Toys_Factory).SetComplete();
  Buy(Toys_Find);
  Arrive(Map_Toys, Toys_Find);

  Levels shown;
  std::vector<bool> ticks;
  for (const auto& task : level->Tasks()) {
    shown.push_back(task->GetTaskType<LEVEL_TYPE>());
    ticks.push_back(task->IsTaskComplete());
  }
  // The new purchase comes first, then the open lines, and what was done before goes last.
  EXPECT_EQ(shown, (Levels{Toys_Find, Toys_Warehouse, Toys_Shelves, Toys_Factory}));
  EXPECT_EQ(ticks, (std::vector{true, false, false, true}));
  EXPECT_TRUE(Line(Toys_Find).IsComplete());
  // Only the new purchase is cheered; the factory's old tick makes no sound.
  EXPECT_EQ(heard.Count(ASound::Common_Taskpanel_Taskcomplete), 1);
  EXPECT_EQ(heard.Count(AVoice::v63_What_else_do_we_need_to_buy), 1);
  // Goods alone do not open the checkout on arrival while lines of the list are still open.
  EXPECT_FALSE(IsOffered(Cash));
  EXPECT_FALSE(CanTouch(Walker()->_mound));

  // A ticked line sends the walker nowhere, so the doors stay unlocked; the open line after it
  // starts a walk.
  child.Tap(level->Tasks().at(0));
  EXPECT_TRUE(IsOffered(Toys_Find));
  child.Tap(level->Tasks().at(1));
  EXPECT_EQ(Destination(), Toys_Warehouse);
  EXPECT_EQ(heard.Count(AVoice::v40_Catch_the_toys), 1);
}

TEST_F(Maps, WithEverythingBoughtTheSignLeadsToTheCheckout) {
  // The list has a single line, so one purchase completes it.
  List(Map_Toys, {Toys_Find});
  Buy(Toys_Find);
  Arrive(Map_Toys, Toys_Find);
  EXPECT_EQ(heard.Count(AVoice::v68_Hooray_We_made_it_We_bought_everything_we_needed), 1);
  EXPECT_TRUE(IsOffered(Cash));
  child.Tap(Walker()->_mound);
  EXPECT_EQ(Destination(), Cash);
}

TEST_F(Maps, TheExitLeadsToTheCheckoutWithGoodsAndElseParksTheTrolley) {
  for (const LEVEL_TYPE hall : {Map_Cloth, Map_Toys}) {
    Arrive(hall, Map);
    EXPECT_EQ(GoThrough(Map), Map);
    // The trolley no longer hangs under the walker, which has left it in the hall.
    EXPECT_FALSE(Walker()->_cart->_items->GetNode().IsWithin(Walker()->GetNode()));
    WaitForNextLevel(child);
  }
  EXPECT_EQ(heard.Count(AVoice::v64_You_havent_bought_anything_yet), 2);

  Buy(Toys_Shelves);
  Arrive(Map_Toys, Toys_Shelves);
  EXPECT_EQ(GoThrough(Map), Cash);
  // The same door now leads to the checkout, and it stays shut, as the walker does not pass
  // through it.
  EXPECT_TRUE(level->GetLocation(Map)->_door->CheckClose());
}

TEST_F(Maps, BackDuringTheWalkOutStillTicksWhatIsAboutToBePaid) {
  List(Map_Toys, {Toys_Find, Toys_Shelves});
  Buy(Toys_Find);
  // Enter does not wait for the list, so Back is tapped while the walker is still coming out of
  // the shop.
  Enter(Map_Toys, Toys_Find);
  TapBack();
  EXPECT_EQ(Destination(), Cash);
  // The tick must not depend on the walker finishing its way out, or a bought line would stay open
  // after the payment.
  EXPECT_TRUE(Line(Toys_Find).IsComplete());
  EXPECT_FALSE(Line(Toys_Shelves).IsComplete());
}

TEST_F(Maps, AfterTheCheckoutTheWalkerCarriesItsBagOutOfThePaidHall) {
  List(Map_Toys, {Toys_Find});
  // Sets up what a paid visit leaves behind: the line ticked, the goods still stored, the hall
  // marked as paid and remembered as the one the child came from.
  Line(Toys_Find).SetComplete();
  Buy(Toys_Find);
  Storage_Purchases::PacketSet(Map_Toys, true);
  *PaidHall::_prevLevelType = Map_Toys;
  Arrive(Map, Cash);

  EXPECT_NEAR(Walker()->Position().x, level->GetLocation(Map_Toys)->Position().x, 0.7f);
  // Arriving in the mall clears the goods of the paid hall and ticks the hall's own line.
  EXPECT_EQ(Storage_Purchases::PurchasesCount(Map_Toys), 0);
  EXPECT_TRUE(Line(Map_Toys).IsComplete());
  EXPECT_EQ(WalkerClip(), "idle_packs");
  EXPECT_TRUE(Walker()->CommonCharacter()->FindSpriteRenderer("pack_toys", false));
  // Only the bag of the hall just paid for is carried.
  EXPECT_FALSE(Walker()->CommonCharacter()->FindSpriteRenderer("pack_foods", false));
}

TEST_F(Maps, AnArrowCallsOffAWalkAndOffersTheCheckoutOnlyWithGoods) {
  for (const bool hasGoods : {false, true}) {
    // Clears the list of the turn before, which would otherwise stay in storage beside the new
    // one.
    Storage_Tasks::Reset();
    List(Map_Toys, {Toys_Warehouse});
    if (hasGoods) Buy(Toys_Shelves);
    Arrive(Map_Toys, Toys_Shelves);
    child.Tap(level->Tasks().at(0));
    child.WaitSeconds(0.5f);
    // Doors are locked during a walk that the list started.
    EXPECT_FALSE(IsOffered(Toys_Find));
    child.Tap(Arrow(-1));
    const Vec3 stopped = Walker()->Position();
    child.WaitSeconds(1);
    // The tap only stops the walk: a second later the walker has not moved, and the doors are open
    // to taps again.
    EXPECT_EQ(Walker()->Position(), stopped);
    EXPECT_TRUE(IsOffered(Toys_Find));
    EXPECT_EQ(IsOffered(Cash), hasGoods);
  }
}

TEST_F(Maps, ALineWithoutADoorIsIgnored) {
  // The pizza place is not behind any door of the toy hall, so tapping its line must neither start
  // a walk nor lock the doors.
  List(Map_Toys, {Kafe_Pizza});
  Arrive(Map_Toys, Toys_Find);
  child.Tap(level->Tasks().at(0));
  EXPECT_TRUE(IsOffered(Toys_Find));
}

TEST_F(Maps, ADoorOpensUnderAFingerAndShutsWhenThatSlidesOff) {
  Arrive(Map_Cloth, Cloth_Dressing);
  const auto shop = level->GetLocation(Cloth_Dressing);
  child.Press(shop->_button);
  child.WaitUntil([&] { return shop->_door->CheckOpen(); }, 1);
  // The finger leaves the door before it lifts, so the door shuts and no walk begins, which the
  // other door still being on offer confirms.
  child.MoveTo({CameraX(), -0.9f});
  child.Release();
  child.WaitUntil([&] { return shop->_door->CheckClose(); }, 1);
  EXPECT_TRUE(IsOffered(Cloth_Shooes));
  EXPECT_EQ(heard.Count(ASound::Map_Store_Comein), 1);
}

TEST_F(Maps, AnArrowWalksToTheEndOfTheMapAndThenHides) {
  Arrive(Map_Cloth, Cloth_Shooes);
  EXPECT_EQ(TutorialController::instance->SettingName(), "ArrowControl");
  const float start = Walker()->Position().x;
  child.Press(Arrow(1));
  child.WaitSeconds(1);
  // The walker covers about 1.125 units in a second; the margin allows for a few frames.
  EXPECT_NEAR(Walker()->Position().x - start, 1.125f, 0.04f);
  EXPECT_EQ(WalkerClip(), "walk_2_cart");

  child.WaitUntil([&] { return !CanTouch(Arrow(1)); });
  EXPECT_FLOAT_EQ(CameraX(), Map_Camera::instance->_border->BorderCam().y);
  // The walker stops 0.75 short of the right edge of the view: in a view 4 wide that is 1.25 right
  // of the camera.
  EXPECT_NEAR(Walker()->Position().x, CameraX() + CameraController::CameraSize().x / 2 - 0.75f, 1e-4f);
  // The finger is still down here, so it is the end of the way that stops the walker and hides the
  // arrow.
  EXPECT_EQ(WalkerClip(), "leave_cart");
  EXPECT_TRUE(CanTouch(Arrow(-1)));

  child.Release();
  // After a few seconds without a touch the next hint comes, and only the door by the walker shows
  // its marker.
  child.WaitSeconds(3.5f);
  EXPECT_EQ(TutorialController::instance->SettingName(), "LocationSelect");
  EXPECT_TRUE(level->GetLocation(Cloth_Shooes)->GetNode().Find("marker")->IsActive());
  EXPECT_FALSE(level->GetLocation(Cloth_Dressing)->GetNode().Find("marker")->IsActive());
}

TEST_F(Maps, TheArrowsHintPressesTheRightArrowWithTheWholeHandInSight) {
  Arrive(Map_Cloth, Cloth_Shooes);
  ASSERT_EQ(TutorialController::instance->SettingName(), "ArrowControl");
  const auto finger = TutorialController::instance->_finger;
  const auto hand = finger->GetNode().Find("hand")->GetComponent<SpriteRenderer>();
  // The hand fades in, so it is looked at only once it is opaque and has had time to move into its
  // press.
  child.WaitUntil([&] { return hand->color.a == 1; }, 5);
  child.WaitSeconds(0.6f);

  // Points spread over the hand's drawing.
  const Rect view = CameraController::instance->_cameraUI->ViewBounds();
  constexpr int kSide = 20;
  int ink = 0;
  int outside = 0;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // Takes the middle of each cell of a 20 by 20 grid, in coordinates from -1 to 1: column 0
      // lies at -0.95 and column 19 at 0.95.
      const Vec2 point = hand->Bounds().At({(column + 0.5f) / kSide * 2 - 1, (row + 0.5f) / kSide * 2 - 1});
      // Points off the drawing do not matter, as the empty rim of the picture may well reach past
      // the screen.
      if (hand->InkDistance(point) > 0) continue;
      ++ink;
      outside += view.Contains(point) ? 0 : 1;
    }
  }
  // Without a point on the drawing, the next check would pass for nothing.
  EXPECT_GT(ink, 0);
  EXPECT_EQ(outside, 0);
  EXPECT_TRUE(Arrow(1)->_touchObject->GetTouchBounds()->Contains(finger->GetNode().Position()));
}

/// On the widest screen, where a door's neighbour comes into the view while the door is still clear of Back.
class WideMaps : public Maps {
 protected:
  void SetUp() override {
    // The screen has its size before the game starts, so the first level is already laid out for
    // 20:9.
    Screen::Open(2400, 1080);
    Maps::SetUp();
  }
  // Puts the usual screen back for the tests that follow.
  void TearDown() override { Screen::Open(1280, 720); }
};

TEST_F(WideMaps, TheDoorsHintPointsOnlyAtADoorClearOfThePanel) {
  Arrive(Map_Food, Food_Fruits);
  const auto fruits = level->GetLocation(Food_Fruits);
  const auto breads = level->GetLocation(Food_Breads);
  // Breads' badge comes into the view, its door still under the panel.
  const float edge = CameraController::CameraSize().x / 2;
  // The walk ends when the badge is 0.1 inside the right edge, in view but with its door not yet
  // clear.
  child.Hold(Arrow(1),
             [&] { return breads->GetNode().Find("marker")->Position().x < CameraX() + edge - 0.1f; });
  child.WaitSeconds(3.5f);
  ASSERT_EQ(TutorialController::instance->SettingName(), "LocationSelect");

  // Checked again after the wait: the marker must be off because of the panel and not because it
  // is out of view.
  EXPECT_LT(breads->GetNode().Find("marker")->Position().x, CameraX() + edge);
  EXPECT_FALSE(breads->GetNode().Find("marker")->IsActive());
  EXPECT_TRUE(fruits->GetNode().Find("marker")->IsActive());
  EXPECT_LT(Distance(Vec2(TutorialController::instance->_finger->GetNode().Position()),
                     Vec2(fruits->GetNode().Find("marker")->Position())),
            0.01f);
}

TEST_F(Maps, InTheParkTheArrowsCarryOnAlongTheWalkwayFromWhereverAWalkEnded) {
  List(Map_Attractions, {Attractions_Roller});
  Arrive(Map_Attractions, Attractions_Beach);
  child.Tap(level->Tasks().at(0));
  child.WaitSeconds(2);
  const Vec2 interrupted = Walker()->Position();
  // Calls off the walk wherever it has got to, which need not be at a stop along the walkway.
  child.Tap(Arrow(-1));
  child.WaitSeconds(1);
  EXPECT_LT(Distance(Walker()->Position(), interrupted), 0.1f);
  // The ride's voice belongs to an arrival, so it must stay silent after a walk that was called
  // off.
  EXPECT_EQ(heard.Count(AVoice::v61_Slides), 0);

  child.Hold(Arrow(-1), [&] { return !CanTouch(Arrow(-1)); });
  // Held to the end, the left arrow brings the walker exactly to the start of the curve, so it has
  // rejoined the walkway.
  EXPECT_EQ(Walker()->Position(), InLevel<BezierSpline>()->GetPointAt(0));
}

TEST_F(Maps, ATrolleyDroppedBesideTheWalkerRollsBackAndOneDroppedOnItIsKept) {
  Enter(Map_Food, Map);
  const auto trolleys = WaitForTrolleys();
  EXPECT_EQ(TutorialController::instance->SettingName(), "CartSelect");
  const Vec3 home = trolleys.at(2)->Position();
  child.Press(trolleys.at(2));
  // The trolley is held over the walker without being let go: the walker reaches out, and draws
  // its hand back when the trolley moves away.
  child.MoveTo(InLevel<Map_CharacterCollider>());
  EXPECT_EQ(WalkerClip(), "idle_give_hand");
  child.MoveTo({CameraX(), 0.6f});
  EXPECT_NE(WalkerClip(), "idle_give_hand");
  child.Release();
  child.WaitUntil([&] { return CanTouch(trolleys.at(2)); });
  // A trolley dropped elsewhere returns to its exact place and can be taken again.
  EXPECT_EQ(trolleys.at(2)->Position(), home);
  EXPECT_FALSE(Walker()->_cart->IsUse());

  child.Drag(trolleys.at(2), InLevel<Map_CharacterCollider>());
  // Once one is chosen the rest are out of reach too, so a second cannot be dragged to the walker.
  for (const auto& trolley : trolleys) EXPECT_FALSE(CanTouch(trolley));
  child.WaitUntil([&] { return !level->Tasks().empty(); }, 4);
  EXPECT_TRUE(Walker()->_cart->IsUse());
  // The skin that is kept is the index of the trolley in the row.
  EXPECT_EQ(Map_CharacterMain::CartSkinId(), 2);
}

TEST_F(Maps, TheWalkerGoesOnWhenTheTrolleyThatLandsIsTheLast) {
  Enter(Map_Food, Map);
  const auto trolleys = WaitForTrolleys();
  // Cuts the row to the trolley that is about to land, so that going on cannot depend on another
  // one still rolling.
  InLevel<Map_CartsController>()->_carts = {trolleys.front()};
  child.Drag(trolleys.front(), InLevel<Map_CharacterCollider>());
  child.WaitUntil([&] { return !level->Tasks().empty(); }, 4);
}

TEST_F(Maps, ATappedShopperLaughsLeapsAndWalksOnAtOnce) {
  Arrive(Map_Cloth, Cloth_Accesory);
  Ref<Map_CharacterBot> shopper;
  // The assignment inside the condition keeps the first shopper that can be touched. It may be
  // long before one is in reach, hence the limit of 300 seconds.
  child.WaitUntil([&] { return static_cast<bool>(shopper = FirstTouchable(AllInLevel<Map_CharacterBot>())); },
                  300);
  const auto animal = shopper->CommonCharacter();
  EXPECT_NE(animal->_characterType, Common_Characters::CharacterMain);
  child.Tap(shopper);
  EXPECT_EQ(heard.Count(ASound::Character_Laugh), 1);
  EXPECT_EQ(animal->_animatorPlayer->ClipName(), "happy");
  child.WaitSeconds(1.4f);
  // The leap must be over by now and the walk resumed without a further tap.
  EXPECT_EQ(animal->_animatorPlayer->ClipName(), "walk_2_cart");
}

TEST_F(Maps, AShopperWithNowhereToGoStaysIdle) {
  Enter(Map_Cloth, Map);
  // Replaces the border with an area just 0.3 across, which leaves the shopper no room for a walk.
  Map_Camera::instance->_border = Spawn("{use: framework/area, with: {size: 0.3}, Map_CharacterBorder: {}}")
                                      ->GetComponent<Map_CharacterBorder>();
  const auto shopper = Spawn("use: mall/map/shopper")->GetComponent<Map_CharacterBot>();
  shopper->Init();
  const Vec3 place = shopper->Position();
  const auto clip = [&] { return shopper->CommonCharacter()->_animatorPlayer->ClipName(); };
  // Watches up to 720 frames but stops at the first clip that is not an idle one, so that the
  // check below can name it.
  for (int frame = 0; frame < 12 * 60 && clip().starts_with("idle"); ++frame) child.WaitFrames();
  EXPECT_THAT(clip(), testing::StartsWith("idle"));
  EXPECT_EQ(shopper->Position(), place);
}

TEST_F(Maps, EachFishKeepsItsOwnLaneFromVisitToVisitAndStaysInside) {
  // Enters the map anew on each call and notes the height of each kind of fish, so two calls
  // compare two visits.
  const auto lanes = [&] {
    Enter(Map_Food, Food_Fishes);
    std::map<FISH_TYPE, float> heights;
    for (const auto& fish : AllInLevel<MapFood_AquariumFish>()) heights[fish->_fishType] = fish->Position().y;
    return heights;
  };
  const auto first = lanes();
  EXPECT_EQ(lanes(), first);

  const auto fish = InLevel<MapFood_AquariumFish>();
  // The lane is the area of the fish's parent.
  const Rect lane = fish->GetNode().Parent()->GetComponent<ObjectSize>()->GetRect();
  const auto body = fish->GetComponent<ObjectSize>();
  // The fish has to touch the left end of its lane and then the right, each to within a
  // thousandth, so it turns at the edges with its whole body inside.
  child.WaitUntil([&] { return std::abs(body->GetRect().Left() - lane.Left()) < 1e-3f; }, 120);
  child.WaitUntil([&] { return std::abs(body->GetRect().Right() - lane.Right()) < 1e-3f; });
  for (const auto& each : AllInLevel<MapFood_AquariumRoute>())
    EXPECT_EQ(each->GetNode().GetComponentsInChildren<MapFood_AquariumFish>().size(), 1u);
}

}  // namespace
