/*
 * Exercises the shopping pieces in an otherwise empty level: item flights, slots, the task list,
 * stored purchases, the trolley, the task panel and the task lookup. Most tests spawn nodes from a
 * short description, initialise them by hand, step the frames and then read positions, counts or
 * the notices that callbacks have left. The order of those notices is part of what is checked.
 */
#include "game/mall/shopping/department.h"
#include "game/mall/shopping/goods.h"
#include "game/mall/shopping/tasks.h"
#include "tests/support/level_test.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum LEVEL_TYPE;

/// The game in its empty level.
class Shopping : public LevelTest<GameMainClass> {
 protected:
  void SetUp() override {
    StartGame(child);
    child.WaitSeconds(1);
  }

  /// An item at the origin whose flights leave their notices in `notices`.
  Ref<Common_Item> NewItem() {
    const auto item = Spawn<Common_Item>(R"(
      use: mall/shopping/item
      with: {sprite: disc}
      Common_ItemAnim: {_isLocal: false, _speedPoint: 1, _ph: 0.35})");
    item->Init();
    item->OnItem_PointStart = [this] { notices.push_back("off"); };
    item->OnItem_PointComplete = [this] { notices.push_back("landed"); };
    item->OnItem_BackStart = [this] { notices.push_back("homeward"); };
    item->OnItem_BackComplete = [this] { notices.push_back("home"); };
    return item;
  }

  // Steps the game until the item has stopped and returns the number of frames that took, so
  // durations are compared in frames.
  static int FramesInFlight(Ref<Common_Item> item) {
    return StepUntil([=] { return !item->IsFlying(); });
  }

  // Stores a toys pack whichever department is given; only _levelType differs, and the counts go
  // by that.
  static void Buy(LEVEL_TYPE department) {
    Storage_PurchasesInfo_ToysPack bag;
    bag._levelType = department;
    Storage_Purchases::PurchaseAdd(bag);
  }

  std::vector<std::string> notices;
};

TEST_F(Shopping, AnItemArcsIntoItsSlotTurningTheShortWayAndComesHomeQuickly) {
  const auto item = NewItem();
  const auto slot = Spawn("{at: [0, 1, 2], angle: 350}");

  item->PlayAnim(slot);
  EXPECT_THAT(notices, ElementsAre("off"));
  StepFrames(50);
  EXPECT_THAT(item->Position(), IsAt(0, 1.35f));
  // From 0 to 350 the short way is 10 degrees, of which 8.5 are done at 351.5; the long way would
  // be near 298 by now. The height of 1.35 is above the slot's 1, which a straight path would not
  // reach.
  EXPECT_NEAR(item->GetNode().Angle(), 351.5f, 0.01f);
  EXPECT_NEAR(FramesInFlight(item), 10, 1);
  EXPECT_EQ(item->Position(), Vec3(0, 1, 2));
  EXPECT_EQ(item->GetNode().Parent(), slot);

  item->PlayAnim("init");
  // The way out took about 60 frames over the same distance.
  EXPECT_EQ(FramesInFlight(item), 20);
  EXPECT_EQ(item->Position(), Vec3());
  EXPECT_THAT(notices, ElementsAre("off", "landed", "homeward", "home"));
}

TEST_F(Shopping, FromNearHomeAnItemIsPutBackAtOnceAndAnAimedFlightTellsAsTheOneBefore) {
  const auto item = NewItem();
  // About 0.14 from home, which is near enough to be placed there without a flight. The start
  // notice comes within the call, the end notice only with the next frame.
  item->GetNode().SetPosition({0.1f, 0.1f});
  item->PlayAnim("init");
  EXPECT_EQ(item->Position(), Vec3());
  EXPECT_THAT(notices, ElementsAre("homeward"));
  StepFrames();
  EXPECT_THAT(notices, ElementsAre("homeward", "home"));

  // A flight started on _anim directly has no direction of its own and repeats the kind of notices
  // used last: homeward and home after the return, off and landed after the flight to a slot.
  item->_anim->Play(nullptr, {1, 0, 0}, 1, 0, 4);
  StepSeconds(1);
  item->PlayAnim(Spawn("at: [0, 1]"));
  StepSeconds(2);
  item->_anim->Play(nullptr, {0.5f, 1, 0}, 1, 0, 4);
  StepSeconds(1);
  EXPECT_THAT(notices, ElementsAre("homeward", "home", "homeward", "home", "off", "landed", "off", "landed"));
}

TEST_F(Shopping, ASecondFlightReplacesTheFirstWithoutItsEndNotice) {
  const auto item = NewItem();
  item->PlayAnim(Spawn("at: [0.5, 0]"));
  StepFrames(10);
  // Ten frames in, the first flight is dropped, so "off" is heard twice but "landed" only for the
  // second target.
  item->PlayAnim(Spawn("at: [-1, 0]"));
  StepSeconds(3);
  EXPECT_THAT(notices, ElementsAre("off", "off", "landed"));
  EXPECT_THAT(item->Position(), IsAt(-1, 0));
}

TEST_F(Shopping, TheProbeFindsOpenTargetsNearestFirstAndThoseFillTheirEmptiestSlots) {
  const auto bags = Spawn(R"(
    children:
      bag:
        each: [0.3, 0.1]
        at: [$it, 0]
        use: mall/shopping/drop_area
        with: {size: 1}
        Common_PointsController: {}
        children: {slot: {each: [right, right, wrong], Common_Point: $it}})")
                        ->GetComponentsInChildren<Common_PointsController>();
  for (const auto& bag : bags) bag->Init();
  const auto probe = [] { return Common_Item::FindPointsControllers<Common_PointsController>({0, 0}); };
  // bags[1] stands at 0.1 and bags[0] at 0.3, so the order here is by distance and not by
  // creation.
  EXPECT_THAT(probe(), ElementsAre(bags[1], bags[0]));
  bags[1]->SetEnable(false);
  EXPECT_THAT(probe(), ElementsAre(bags[0]));

  const auto bag = bags[0];
  // Each item goes to the right slot holding fewest, so four items spread as 2 and 2.
  for (int i = 0; i < 4; ++i) bag->GetPointItemMin(kRight)->SetItem(NewItem());
  EXPECT_EQ(bag->_points[0]->CountItems(), 2);
  // With 2, 2 and 0 items the empty wrong slot is taken; at 2, 2 and 1 the next item is refused.
  // The weight then is 4 for the right slots and 5 for all.
  EXPECT_EQ(bag->AddItem(NewItem()), bag->_points[2]);
  EXPECT_FALSE(bag->AddItem(NewItem()));
  EXPECT_EQ(bag->GetItemsWeight(kRight), 4);
  EXPECT_EQ(bag->GetItemsWeight(), 5);
}

TEST_F(Shopping, TheListHasEveryHallOnceWithThreeOfItsOwnDepartments) {
  EXPECT_TRUE(Storage_Tasks::GetTasksInfo(Map).empty());
  Storage_Tasks::Create(5);
  const auto levels = [](LEVEL_TYPE map) {
    std::vector<LEVEL_TYPE> listed;
    for (const auto* line : Storage_Tasks::GetTasksInfo(map)) listed.push_back(line->LevelType());
    return listed;
  };
  EXPECT_THAT(levels(Map), UnorderedElementsAre(Map_Food, Map_Cloth, Map_Toys, Map_Kafe, Map_Attractions));
  EXPECT_THAT(levels(Map_Kafe), UnorderedElementsAre(Kafe_Coctail, Kafe_Pizza, Kafe_Icecream));
  // Without this an empty list would skip the loop below.
  ASSERT_EQ(levels(Map_Food).size(), 3u);

  for (const LEVEL_TYPE department : levels(Map_Food)) {
    // Asked before each of the three departments is completed, so the hall must stay open until
    // the last one is done.
    EXPECT_FALSE(Storage_Tasks::GetTask(Map_Food)->CheckComplete());
    Storage_Tasks::GetTask(department)->GetInfo(department)->SetComplete();
  }
  EXPECT_TRUE(Storage_Tasks::GetTask(Map_Food)->CheckComplete());
}

TEST_F(Shopping, OnlyHallsWithACheckoutStandForTheirDepartmentsGoods) {
  for (const LEVEL_TYPE department : {Toys_Find, Food_Cakes, Kafe_Pizza, Toys_Factory}) Buy(department);
  // Toys_Find and Toys_Factory count for their hall, while the pizza counts only under its own
  // department.
  EXPECT_EQ(Storage_Purchases::PurchasesCount(Map_Toys), 2);
  EXPECT_EQ(Storage_Purchases::PurchasesCount(Map_Kafe), 0);
  EXPECT_EQ(Storage_Purchases::PurchasesCount(Kafe_Pizza), 1);
  // Removing by hall takes both toys purchases at once and leaves two of the four.
  Storage_Purchases::PurchaseRemove(Map_Toys);
  EXPECT_EQ(Storage_Purchases::Purchases().size(), 2u);
}

TEST_F(Shopping, ATrolleyRevealsOnlyNewGoodsAndKeepsEachInItsSlotAndBag) {
  const auto load = [] {
    const auto trolley = Spawn<Common_CartItems>("use: mall/shopping/loaded_trolley");
    trolley->Init();
    return trolley;
  };
  // Gives the names of the active bag and of the slot, the two things that must survive a reload.
  // One bag has to be active, as the search result is used directly.
  const auto look = [](Ref<Common_CartItem> goods) {
    const auto bags = goods->_curSkin->GetNode().Find("bags")->Children();
    return std::pair((*std::ranges::find_if(bags, &Node::IsActive))->Name(),
                     goods->GetPoint()->GetNode().Name());
  };
  Buy(Toys_Find);
  const auto firstLook = look(load()->Items().at(0));
  for (const LEVEL_TYPE department : {Kafe_Pizza, Toys_Shelves, Toys_Factory}) Buy(department);

  const auto trolley = load();
  // Four purchases are stored by now, but three goods are on the trolley, and the first was
  // already there at the earlier load.
  ASSERT_EQ(trolley->Items().size(), 3u);
  EXPECT_EQ(look(trolley->Items()[0]), firstLook);
  trolley->Show([this] { notices.push_back("shown"); });
  StepUntil([&] { return trolley->Items()[1]->IsShow(); });
  EXPECT_TRUE(notices.empty());
  // The callback waits nine more frames after the second goods appear. Two are revealed, yet the
  // falling sound plays once.
  EXPECT_EQ(StepUntil([&] { return !notices.empty(); }), 9);
  EXPECT_EQ(trolley->_showCount, 2);
  EXPECT_EQ(heard.Count(ASound::Map_Cart_Packagefall), 1);
}

TEST_F(Shopping, ALongPanelShowsArrowsThatScrollItAndADragIsNoClick) {
  const auto panel = Spawn<UIPanel>(R"(
    use: [mall/shopping/panel, mall/shopping/panel_arrows]
    UIPanel: {_itemPrefabs: {use: mall/shopping/task}})");
  const auto arrow = panel->GetNode().Find("up");
  panel->Init();
  panel->Fill({{0}, {1}, {2}});
  EXPECT_FALSE(arrow->IsActive());
  // Three entries leave the arrow hidden; eight are enough to bring it up.
  panel->Fill(std::vector<ItemParams>(8, {0}));
  panel->Show({}, [&] { panel->SetTouchable(true); });
  child.WaitUntil([&] { return CanTouch(arrow); });

  const auto entry = panel->GetItems()[2];
  child.Tap(entry);
  // The tap before has made the one click; this drag begins on the same entry and must not add
  // another.
  child.Drag(entry, entry->Position() + Vec2{0, 0.1f});
  EXPECT_EQ(heard.Count(ASound::Common_Taskpanel_TaskClick), 1);

  const float before = entry->Position().y;
  child.Press(arrow);
  child.WaitSeconds(0.25f);
  // Holding the arrow for a quarter of a second moves the entries by 0.5, about 2 units a second.
  EXPECT_NEAR(entry->Position().y - before, 0.5f, 0.04f);
}

TEST_F(Shopping, TasksAreFoundByTheBeginningOfTheirParameters) {
  const auto department = Spawn<Supermarket_General>(R"(
    use: mall/shopping/department
    children: {panel: {UIPanel: {_itemPrefabs: {use: mall/shopping/task}}}})");
  StepFrames();
  department->_panelTasks->Fill({{3, 2}, {5, 1}, {3, 1}});
  const auto tasks = department->Tasks();
  // Completes the first task silently, so that a lookup with false has to pass over it.
  tasks[0]->SetComplete(true, false);

  // {3} fits the first and third tasks, and the first wins; with false the completed one is
  // skipped and the third is found. An empty beginning fits any open task when false is given, but
  // finds nothing without it, and {3, 1, 0} is longer than any task's parameters.
  EXPECT_EQ(department->GetTask({3}), tasks[0]);
  EXPECT_EQ(department->GetTask({3, 1}), tasks[2]);
  EXPECT_EQ(department->GetTask(false, {3}), tasks[2]);
  EXPECT_EQ(department->GetTask(false, {}), tasks[1]);
  EXPECT_FALSE(department->GetTask({3, 1, 0}) || department->GetTask({}));
  EXPECT_EQ(heard.Count(ASound::Common_Taskpanel_Taskcomplete), 0);
}

}  // namespace
