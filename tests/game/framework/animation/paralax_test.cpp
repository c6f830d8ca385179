/*
 * Runs a ParalaxController with one layer and checks how its chain of items fills an area, moves
 * and renews itself. Begin spawns the scene with the given layer and item fields and then
 * initialises the controller by hand, so the chain is complete before any frame. The chain runs
 * from the item nearest the exit back to the entry, and Edges turns it into numbers to compare.
 * Distances are set directly or result from speed and stepped time.
 */
#include "game/framework/animation/paralax.h"

#include "tests/game/framework/animation/stage.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

/// One layer of items 3 units across, in an area from 0 to 10 on both axes.
class Paralax : public ::testing::Test {
 protected:
  // Automatic start is off so that Init decides the speed, which is 0 by default: items then move
  // only when a test sets a distance or they have a speed of their own. Each call replaces the
  // controller and layer, so a test may loop over cases.
  void Begin(const std::string& layerFields, const std::string& itemPlugins = "", float speed = 0) {
    controller = Spawn<ParalaxController>(R"(
      ParalaxController: {_isStartFromAwake: false}
      children:
        area: {use: framework/area, with: {size: 10}, at: [5, 5]}
        layer:
          ObjectPool: {}
          ParalaxLayer: {_areaType: ObjectSize, _areaObjectSize: /area, )" +
                                          layerFields + R"(}
          children:
            item: {active: false, use: framework/area, with: {size: 3}, ParalaxItem: {}, )" +
                                          itemPlugins + "}");
    layer = controller->GetLayer("layer");
    controller->Init(speed);
  }

  /// The items' left or bottom edges, along the chain from its first to its last.
  std::vector<float> Edges(float Vec2::* axis = &Vec2::x) const {
    // Following _itemPrev also checks the links: an item missing from the chain is missing here,
    // even if the layer still holds it.
    std::vector<float> edges;
    for (auto item = layer->ItemFirst(); item; item = item->_itemPrev) {
      edges.push_back(item->_objectSize->GetRect().Min().*axis);
    }
    return edges;
  }

  static auto Are(std::vector<float> edges) { return Pointwise(FloatNear(1e-3f), std::move(edges)); }

  // Sorting makes the check independent of direction. The assertions leave only this function, so
  // a caller that should stop has to wrap it in ASSERT_NO_FATAL_FAILURE.
  void ExpectSeamless() const {
    std::vector<float> edges = Edges();
    ASSERT_EQ(edges.size(), layer->Items().size());
    std::ranges::sort(edges);
    ASSERT_LE(edges.front(), 1e-3);
    ASSERT_GE(edges.back() + 3, 10 - 1e-3);
    for (std::size_t i = 1; i < edges.size(); ++i) ASSERT_NEAR(edges[i] - edges[i - 1], 3, 1e-3);
  }

  Ref<ParalaxController> controller;
  Ref<ParalaxLayer> layer;
};

TEST_F(Paralax, FillsTheAreaFromTheExitBackPastTheEntry) {
  const std::pair<std::string, std::vector<float>> cases[] = {
      {"", {7, 4, 1, -2, -5}},
      {"_axisSpeedKoeff: [-1, 0]", {0, 3, 6, 9, 12}},
      {"_itemBetweenOffsetX: 0.5", {7, 3.5f, 0, -3.5f}},
      {"_maxItemsCount: 2", {7, 4}},
      {"_isActiveGeneration: false", {}},
      {"_startAreaOffsetX: 0.2, _firstItemAllignX: start", {2, -1, -4}},
      {"_startAreaOffsetXType: none, _firstItemAllignX: center", {3.5f, 0.5f, -2.5f, -5.5f}},
      {"_startAreaOffsetX: 0, _startPositionOffsetXType: range, _startPositionOffsetRangeX: 1", {-2, -5}},
  };
  // By default the first item touches the exit, 10 - 3 = 7, and the chain goes on until one item
  // lies wholly beyond the entry, here from -5 to -2. A negative coefficient swaps the two ends.
  for (const auto& [fields, edges] : cases) {
    Begin(fields);
    EXPECT_THAT(Edges(), Are(edges)) << fields;
  }
  // Along y the X offset no longer widens the gaps but shifts the items sideways: 2 - 1.5 = 0.5.
  Begin("_axisDirection: y, _axisSpeedKoeff: [0, -1], _itemBetweenOffsetX: 2");
  EXPECT_THAT(Edges(&Vec2::y), Are({0, 3, 6, 9, 12}));
  EXPECT_THAT(Edges(&Vec2::x), Are({0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(Paralax, RunsOnWithoutGapsOrGrowthInEitherDirection) {
  Begin("", "ParalaxItem_Flip: {}", 20);
  // The second turn reverses the layer and the third reverses the speed as well, so the items run
  // in the first direction again.
  const std::function<void()> turns[] = {[] {}, [this] { layer->_axisSpeedKoeff.x = -1; },
                                         [this] { controller->SetSpeed(-20); }};
  for (const auto& turn : turns) {
    turn();
    for (int frame = 0; frame < 600; ++frame) {
      StepFrames();
      ASSERT_NO_FATAL_FAILURE(ExpectSeamless());
      ASSERT_EQ(layer->ItemLast()->GetNode().Scale().x, -layer->ItemLast()->_itemNext->GetNode().Scale().x);
    }
  }
  // Each turn covers 20 * 10 = 200 units, or about 67 items of 3 units. The small number of
  // children shows that items are reused, and the total distance is 200 + 200 - 200.
  EXPECT_GT(layer->TotalGenItemsCount(), 190);
  EXPECT_LE(layer->GetNode().Children().size(), 7);
  EXPECT_NEAR(controller->DistanceTotal(), 200, 0.1);
}

TEST_F(Paralax, HiddenItemsMayStayInTheChain) {
  Begin("_hideItemAction: set_disable, _maxItemsCount: 2");
  controller->SetDistance(4);
  // The first item has moved from 7 to 11, past the edge at 10. It is switched off but keeps its
  // place in the chain, so it can return.
  EXPECT_THAT(Edges(), Are({11, 8}));
  EXPECT_FALSE(layer->ItemFirst()->GetNode().IsActive());
  controller->SetDistance(-4);
  EXPECT_TRUE(layer->ItemFirst()->GetNode().IsActive());
}

TEST_F(Paralax, ALateItemWaitsAtTheEntryAndARemovedOneClosesTheChain) {
  Begin("_maxItemsCount: 3, _isGenerationOutOfView: true");
  std::vector<std::string> events;
  layer->OnLayer_ItemRemove.Subscribe([&] { events.push_back("remove"); });
  layer->OnLayer_ItemGeneration.Subscribe([&] { events.push_back("generate"); });
  // Removing the middle item links its neighbours at 7 and 1 and frees one of the three places.
  layer->ItemFirst()->_itemPrev->RemoveManual();
  controller->SetDistance(1);
  // The new item starts with its right edge at the entry, 0 - 3 = -3. Joining it to its neighbour
  // would have put it at 2 - 3 = -1, already in view.
  EXPECT_THAT(Edges(), Are({8, 2, -3}));
  EXPECT_THAT(events, ElementsAre("remove", "generate"));
}

TEST_F(Paralax, ItemsWithASpeedOfTheirOwnMoveWhileTheLayerStands) {
  Begin("_itemStackUpdate: distance_change",
        "ParalaxItem_Speed: [4, 0], ParalaxItem_PositionCorrect: {_hideX: 2}");
  StepSeconds(1);
  // Every item moved by 4 and a new one followed at -4. The first, 1 unit past the exit, remains
  // because it may go 2 units further before it is hidden.
  EXPECT_THAT(Edges(), Are({11, 8, 5, 2, -1, -4}));
}

TEST_F(Paralax, EasesToANewSpeed) {
  Begin("", "", 1);
  int completions = 0;
  controller->SetSpeed(5, 1, 0.5f, EaseType::easeInQuad, [&] { ++completions; });
  StepSeconds(1);
  // The delay takes 0.5 s, so half of the one-second change has passed. Eased, that is 0.25, and 1
  // + 0.25 * 4 = 2.
  EXPECT_NEAR(controller->CurSpeed(), 2, 1e-3);
  StepSeconds(1);
  EXPECT_EQ(controller->CurSpeed(), 5);
  EXPECT_EQ(completions, 1);
}

TEST_F(Paralax, ItemsThatNeverFillTheAreaEndWithAnError) {
  // The offset cancels the width of 3, so every item lands on the same spot and the area never
  // fills. The limit on the number of items ends the loop.
  Begin("_itemBetweenOffsetX: -3");
  EXPECT_THAT(TakeErrors(), ElementsAre("WD - Generation"));
  EXPECT_EQ(layer->Items().size(), 10'000);
}

TEST_F(Paralax, StartsByItselfFillsTheViewAndSkipsInactiveLayers) {
  SpawnCameras();
  controller = Spawn<ParalaxController>(R"(
    ParalaxController: 1
    children:
      $it:
        each: [true, false]
        active: $it
        ObjectPool: {}
        ParalaxLayer: [-1, 0]
        children:
          cloud: {active: false, use: framework/sized, Sprite: square, ParalaxItem: {}, ParalaxItem_Scale: 30}
  )");
  layer = controller->GetLayer("true");
  StepSeconds(0.5f);
  // The chain starts at the view's left edge as -2, 1 and 4, and half a second at speed 1 moves it
  // left by 0.5.
  EXPECT_THAT(Edges(), Are({-2.5f, 0.5f, 3.5f}));
  EXPECT_EQ(controller->GetItems(), layer->Items());
}

}  // namespace
