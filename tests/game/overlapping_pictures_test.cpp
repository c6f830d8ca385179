#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/framework/levels/game_main_class.h"
#include "game/framework/touch/touch_controller.h"
#include "tests/driver/scripted_child.h"
#include "tests/support/world.h"

namespace {

using InkReach = TouchObject::InkReach;

/// A finger that no child of the tests uses.
constexpr int kProbe = 7;
/// Points tried across each touchable object's area, in each direction.
constexpr int kSamples = 24;

struct Sample {
  Ref<TouchObject> object;
  Vec2 pixel;
};

bool IsOnInk(const TouchObject& object, Vec2 pixel) {
  return object.CheckContainsPos(pixel, true) && object.GetInkReach(pixel, true) == InkReach::onInk;
}

/// Whether the object, lying in front, shows there: its drawing, or a card or a wall that hides all behind
/// it.
bool Hides(const TouchObject& object, Vec2 pixel) {
  return IsOnInk(object, pixel) || object.GetInkReach(pixel, true) == InkReach::ground;
}

/// Points of the screen where an object's own drawing shows, which the area of another touchable object
/// covers too: in front of it or behind it, but hiding nothing there in front.
std::vector<Sample> ContestedInk() {
  std::vector<Ref<TouchObject>> touchable;
  std::ranges::copy_if(TouchController::instance->Objects(), std::back_inserter(touchable),
                       [](const Ref<TouchObject>& object) { return object && object->IsTouchable(); });
  std::vector<Sample> samples;
  for (const auto& object : touchable) {
    const auto bounds = object->GetTouchBounds();
    if (!bounds) continue;
    for (int row = 0; row < kSamples; ++row) {
      for (int column = 0; column < kSamples; ++column) {
        const Vec2 pivot{(column + 0.5f) / kSamples * 2 - 1, (row + 0.5f) / kSamples * 2 - 1};
        const Vec2 pixel = object->GetWatchCamera()->WorldToScreen(bounds->At(pivot));
        if (!Screen::GameViewport().Contains(pixel) || !IsOnInk(*object, pixel)) continue;
        bool isContested = false;
        bool isHidden = false;
        for (const auto& other : touchable) {
          if (other == object || !other->CheckContainsPos(pixel, true)) continue;
          isContested = true;
          // Of two at one depth, which is drawn in front is not the touch engine's to say.
          if (other->GetZOrder() <= object->GetZOrder() && Hides(*other, pixel)) isHidden = true;
        }
        if (isContested && !isHidden) samples.push_back({object, pixel});
      }
    }
  }
  return samples;
}

/// Presses each contested point with a finger that nothing hears, and says how many there were.
int PressContestedInk() {
  const auto samples = ContestedInk();
  for (const auto& [object, pixel] : samples) {
    const TouchedObjects pressed =
        TouchController::instance->GetPressedObjects({{kProbe, pixel, TouchPhase::Began}});
    EXPECT_TRUE(pressed.size() == 1 && pressed.front().touchObject == object)
        << object->GetNode().Path() << " at pixel " << pixel.x << ", " << pixel.y << " went to "
        << (pressed.empty() ? "nothing" : pressed.front().touchObject->GetNode().Path());
    for (const auto& entry : pressed) entry.touchObject->SetTouchEnd(kProbe);
  }
  return static_cast<int>(samples.size());
}

class OverlappingPictures : public testing::TestWithParam<LEVEL_TYPE> {
 protected:
  Child child;
};

TEST_P(OverlappingPictures, AFingerOnAPicturesVisibleInkTakesThatPicture) {
  // Long enough for the task panel to have shown and the goods to have become touchable.
  constexpr float kSettleSeconds = 3;
  constexpr int kMoves = 4;
  const auto& script = ScriptedChild::For(GetParam());
  StartGame(child);
  EnterLevel(child, script);
  child.WaitSeconds(kSettleSeconds);
  const int atStart = PressContestedInk();
  // The heap, where most toys lie over others, must give the test something to try.
  if (GetParam() == LEVEL_TYPE::Toys_Find) EXPECT_GT(atStart, 1000);

  // And again once things have been moved about.
  WhileInLevel(child, [&] {
    for (int move = 0; move < kMoves; ++move) script.move(child);
    child.WaitSeconds(1);
    PressContestedInk();
  });
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, OverlappingPictures, testing::ValuesIn(ScriptedChild::Levels()),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
