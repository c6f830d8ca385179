#include "tests/driver/monkey.h"

#include <array>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "game/framework/buttons/button.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/touch/touch_controller.h"
#include "service/views/kit/wubo_views.h"

namespace {

/// Random fingers, most of them aimed at something.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : _random(seed) {}

  bool OneIn(int times) { return _random.Range(0, times) == 0; }

  /// What the fingers do in the coming frame.
  void Twitch() {
    for (int id = 0; Finger & finger : _fingers) Twitch(finger, id++);
    if (!OneIn(kFramesPerFocusLoss)) return;
    Application::SetFocus(false);
    Application::SetFocus(true);
    _fingers = {};
  }

  void LiftAll() {
    Input::ReleaseAll();
    _fingers = {};
  }

 private:
  static constexpr int kFramesPerFocusLoss = 900;

  struct Finger {
    Vec2 at;
    Vec2 stride;
    int framesLeft = 0;
  };

  void Twitch(Finger& finger, int id) {
    if (finger.framesLeft > 0) {
      finger.at += finger.stride;
      --finger.framesLeft > 0 ? Input::Move(id, finger.at) : Input::Release(id, finger.at);
    } else if (OneIn(id == 0 ? 6 : 120)) {
      const bool drags = OneIn(2);
      finger.at = SomethingToTouch();
      finger.framesLeft = drags ? _random.Range(4, 45) : _random.Range(1, OneIn(8) ? 90 : 5);
      finger.stride =
          drags ? (SomewhereToDrop() - finger.at) / static_cast<float>(finger.framesLeft) : Vec2{};
      Input::Press(id, finger.at);
    }
  }

  /// Not on the service layer's views: behind the bar over the menu wait the parental gate and the offers,
  /// which a monkey would open and never leave, and which have tests of their own.
  Vec2 Anywhere() {
    constexpr int kTries = 8;
    Vec2 pixel;
    for (int turn = 0; turn < kTries; ++turn) {
      pixel = Screen::Size() * Vec2{_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)};
      if (!IsOnServiceView(pixel)) break;
    }
    return pixel;
  }

  static bool IsOnServiceView(Vec2 pixel) {
    const auto views = Wubo::SDK::UI::IWuboViews::mi_this;
    return views && views->ColliderAt(pixel);
  }

  template <class T>
  Ref<T> OneOf(const std::vector<Ref<T>>& objects) {
    return objects.empty() ? nullptr : objects[_random.Range(0, static_cast<int>(objects.size()))];
  }

  Vec2 SomethingToTouch() {
    const auto object = OneOf(TouchController::instance->Objects());
    if (!object || OneIn(4)) return Anywhere();
    // A monkey that pressed Back as often as anything else would never get far.
    const auto button = object->GetComponent<ButtonGeneral>();
    if (button && button->_buttonType == BUTTONS_TYPE::Back && !OneIn(40)) return Anywhere();
    const Vec2 grip = Target(object).Grip().value_or(Anywhere());
    return IsOnServiceView(grip) ? Anywhere() : grip;
  }

  Vec2 SomewhereToDrop() {
    const auto collider = OneOf(Collider2D::Enabled());
    const Vec2 there = collider && !OneIn(3) ? Target(collider).Middle() : Anywhere();
    return Rect::Between({}, Screen::Size()).Contains(there) ? there : Anywhere();
  }

  RandomStream _random;
  std::array<Finger, 3> _fingers;
};

/// A celebration that Back started leaves without a result, so the mashing goes on until it has left.
bool IsCelebrating() { return Common_Complete::instanse && Common_Complete::instanse->IsPlaying(); }

/// A level may take its time to go once Back is pressed, as the café does while a guest walks out; it has
/// switched touch off at once, and nothing that the scripted child does can bring it back.
bool IsTouchOff() { return TouchController::instance && !TouchController::instance->_isWatchEnable; }

}  // namespace

void Mash(Child& child, const ScriptedChild::Script& script, float seconds, std::uint64_t seed) {
  constexpr int kFramesPerScriptedMove = 150;
  Monkey monkey(seed);
  auto level = GameMainClass::instance;
  const double end = Time::RealNow() + seconds;
  const auto isLeaving = [&] { return !level || level->IsSceneChange() || IsCelebrating() || IsTouchOff(); };
  // Lifting the last fingers may press a button as well, Back among them; then the mashing goes on.
  do {
    while (Time::RealNow() < end || isLeaving()) {
      if (Application::ExitStatus()) throw GameHasQuit();
      if (!level && GameMainClass::instance) {
        monkey.LiftAll();
        EnterLevel(child, script);
        level = GameMainClass::instance;
      } else if (level && monkey.OneIn(kFramesPerScriptedMove)) {
        monkey.LiftAll();
        child.WaitFrames(2);
        if (level && level == GameMainClass::instance) WhileInLevel(child, [&] { script.move(child); });
      } else {
        monkey.Twitch();
        child.WaitFrames();
      }
    }
    monkey.LiftAll();
    child.WaitFrames(2);
  } while (isLeaving());
}
