/*
 * Checks the arithmetic that places objects: measured bounds, positions against the camera's view
 * or another rectangle, and cells of a grid. The scenes are spawned from short texts, so the
 * expected numbers follow from the positions and sizes written there. ObjectSize supplies bounds
 * to both ObjectPosition and ObjectGrid, and it keeps a measurement until Calc runs again.
 */
#include "game/framework/animation/object_grid.h"
#include "game/framework/animation/object_position.h"
#include "tests/game/framework/animation/stage.h"

namespace {

using ::testing::ElementsAre;

TEST(ObjectSize, MeasuresOnceAndThenMovesWithItsNode) {
  const auto root = Spawn(R"(
    use: framework/sized
    at: [1, 1]
    ObjectSize_Colliders: {}
    children:
      hidden: {active: false, at: [-1, 0], Sprite: {sprite: square, size: [1, 1]}}
      hit: {at: [1, 1], BoxCollider2D: {size: [2, 1]}}
      off: {active: false, at: [9, 9], BoxCollider2D: {}}
  )");
  const auto size = root->GetComponent<ObjectSize>();
  // The inactive sprite counts and the inactive collider does not, so x runs from 0 - 0.5 = -0.5
  // to 2 + 1 = 3. The distance below leads from the corner (3, 2.5) back to the node at (1, 1).
  EXPECT_THAT(size->GetPosition(-1, -1), IsAt(-0.5, 0.5));
  EXPECT_THAT(size->GetLocalDistance(1, 1), IsAt(-2, -1.5));

  root->Find("hit")->SetLocalX(5);
  root->SetX(2);
  // The child's move stays unmeasured until Calc, while the node's own move carries the old bounds
  // along: 3 + 1 = 4.
  EXPECT_THAT(size->GetPosition(1, 0), IsAt(4, 1.5));
  root->GetComponent<ObjectSize_SpriteRenderers>()->_isHideObjectCalculation = false;
  size->Calc();
  EXPECT_THAT(size->GetSize(), IsAt(2, 1));
  EXPECT_THAT(size->GetOffset(), IsAt(5, 1));
}

TEST(ObjectSize, WithNothingToMeasureIsAPointAndWarnsIfItListsItself) {
  const auto size = Spawn<ObjectSize>("{at: [1, 2], ObjectSize: [.]}");
  EXPECT_EQ(size->GetRect(), (Rect{1, 2, 0, 0}));
  EXPECT_THAT(TakeWarnings(), ElementsAre("ObjectSize ERROR recursion"));
}

TEST(ObjectPosition, PutsTheBoundsAgainstTheView) {
  using enum ObjectPosition::MARGIN_TYPE;
  using enum ObjectPosition::MARGIN_SIDE;
  // The view spans 8 to 12 and -1 to 1. The object reaches 0.1 left of its node, 0.3 right, and 0.2 up.
  SpawnCameras()->SetX(10);
  const auto anchor = Spawn<ObjectPosition>(
      "{at: [3, 4], ObjectSize: {}, ObjectSize_Box: {_boxSize: [0.4, 0.2], _center: [0.1, 0.1]}, "
      "ObjectPosition: {}}");
  // In keeps the object within the edge and Out puts it beyond, and the offset pushes the same
  // way: Left gives 8 + 0.1 + 0.01 = 8.11 or 8 - 0.3 - 0.01 = 7.69. An axis without an edge keeps
  // the coordinate passed in.
  const std::tuple<ObjectPosition::MARGIN_TYPE, ObjectPosition::MARGIN_SIDE, Vec2> cases[] = {
      {Left, In, {8.11f, 6}},
      {Left, Out, {7.69f, 6}},
      {Right, In, {11.69f, 6}},
      {Top, In, {5, 0.78f}},
      {Bottom, Out, {5, -1.22f}},
      {Top_right, Out, {12.11f, 1.02f}},
      {Top_left, In, {8.11f, 0.78f}},
      {Bottom_right, In, {11.69f, -0.98f}},
      {Center, Out, {10.01f, 0.02f}},
      {Init, In, {3.01f, 4.02f}},
      {None, In, {5, 6}},
  };
  for (const auto& [margin, side, place] : cases) {
    EXPECT_THAT(anchor->GetPos(margin, side, {5, 6, 0}, {0.01f, 0.02f}), IsAt(place.x, place.y))
        << NameOf(margin);
  }
}

TEST(ObjectPosition, TakesTheFirstEnabledRectangle) {
  const auto anchor = Spawn<ObjectPosition>(R"(
    use: framework/area
    ObjectPosition: Plugins
    ObjectPosition_ObjectSize: {_objectSize: ., enabled: false}
    ObjectPosition_Collider: shelf
    children:
      shelf: {at: [0, 3], BoxCollider2D: {size: [4, 2]}}
  )");
  // The disabled rectangle is passed over, so the shelf's top at 3 + 1 = 4 counts, plus the 0.5
  // that the area reaches below its node.
  EXPECT_THAT(anchor->GetPos(ObjectPosition::MARGIN_TYPE::Top, ObjectPosition::MARGIN_SIDE::Out),
              IsAt(0, 4.5));
}

TEST(ObjectGrid, LaysOutCellsOfTheLargestSize) {
  std::vector<Ref<ObjectSize>> objects;
  for (const std::string size : {"1", "[2, 1]", "[1, 2]"}) {
    objects.push_back(Spawn<ObjectSize>("{use: framework/area, with: {size: " + size + "}}"));
  }
  struct Case {
    int columns;
    int rows;
    Vec2 pivot;
    std::vector<Vec2> middles;
  };
  // A cell is 2 by 1, which with the gaps makes steps of 3 and 1.5. Three columns are 8 wide and
  // centred on 5, so the first middle is at 1 + 1 = 2. One count of 0 follows from the number of
  // objects, but two give no places.
  const Case cases[] = {
      {1, 0, {0, 1}, {{5, 9.25f}, {5, 7.75f}, {5, 6.25f}}},
      {0, 1, {0, 0}, {{2, 5}, {5, 5}, {8, 5}}},
      {2, 0, {0, 0}, {{3.5f, 4.25f}, {3.5f, 5.75f}, {6.5f, 4.25f}}},
      {0, 2, {1, 1}, {{8.75f, 9.25f}, {8.75f, 7.75f}, {5.75f, 9.25f}}},
      {2, 1, {-1, -1}, {{0.75f, 0.25f}, {3.75f, 0.25f}}},
      {0, 0, {0, 0}, {}},
  };
  for (const auto& [columns, rows, pivot, middles] : cases) {
    EXPECT_EQ(
        ObjectGrid::GetPositions(columns, rows, {0, 0, 10, 10}, pivot, {0.25f, 0.25f}, {1, 0.5f}, objects),
        middles);
  }
}

}  // namespace
