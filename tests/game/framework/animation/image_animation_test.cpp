/*
 * Spawns an animation from template text and compares a written record of its frames with the
 * expected one. Begin subscribes handlers that append to _raised, and Watch steps the engine,
 * reads the sprite shown and adds the events gathered since the last reading.
 */
#include "game/framework/animation/image_animation.h"

#include "engine/render/sprite_renderer.h"
#include "tests/support/world.h"

namespace {

/// Writes down what a play shows and raises: a word for each of the engine's frames, such as "disc+Start".
class Frames : public ::testing::Test {
 protected:
  void Begin(const std::string& sprites, const std::string& settings) {
    animation = Spawn<ImageAnimation>(
        fmt::format("{{Sprite: {{}}, ImageAnimation_SpriteRenderer: {{_sprites: [{}], _settings: [{}]}}}}",
                    sprites, settings));
    animation->OnImageAnimation_Start.Subscribe([this] { _raised += "+Start"; });
    animation->OnImageAnimation_Update.Subscribe([this] { _raised += "+Update"; });
    animation->OnImageAnimation_CircleComplete.Subscribe([this] { _raised += "+Turn"; });
    animation->OnImageAnimation_Complete.Subscribe([this] { _raised += "+Complete"; });
  }

  std::string Watch(int frames) {
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      StepFrames();
      const Sprite shown = animation->GetComponent<SpriteRenderer>()->sprite;
      // A dash stands for no sprite. Events appear in the order in which they were raised, and
      // emptying _raised ties them to this frame.
      seen += (i > 0 ? " " : "") + (shown ? shown.Name() : "-") + std::exchange(_raised, {});
    }
    return seen;
  }

  Ref<ImageAnimation> animation;

 private:
  std::string _raised;
};

TEST_F(Frames, FollowTheLoopType) {
  constexpr const char* kThree = "disc, square, star";
  // A rate of 1000 is far above the engine's, yet each engine frame moves on by one picture at
  // most, so none is skipped.
  const std::array<std::string, 3> cases[] = {
      {kThree, "none", "disc+Start square+Update star+Complete star star"},
      {kThree, "loop", "disc+Start square+Update star+Update disc+Update square+Update"},
      {kThree, "pingPong", "disc+Start square+Update star+Turn+Update square+Update disc+Turn+Update"},
      {"disc", "none", "disc+Complete disc disc disc disc"},
      {"disc", "pingPong",
       "disc+Turn+Start disc+Turn+Update disc+Turn+Update disc+Turn+Update disc+Turn+Update"},
  };
  for (const auto& [sprites, loopType, expected] : cases) {
    Begin(sprites, "{_fps: 1000, _loopType: " + loopType + "}");
    EXPECT_EQ(Watch(5), expected);
    // Begin spawns another animation without destroying this one, whose handlers write to the same
    // _raised. A loop left running would mix its events into the next case.
    animation->Stop();
  }
}

TEST_F(Frames, KeepTheSettingsPaceAndIgnoreUnknownSettings) {
  Begin("disc, star", "{_fps: -0.05, _delay: 0.03}, {_key: still, _fps: 0}");
  // The key differs in case and the index is past the two settings, so both calls leave the
  // running play alone.
  animation->Play("STILL");
  animation->Play(2);
  // The delay of 0.03 seconds leaves the first frame empty. The negative rate acts as seconds per
  // picture: 0.05 seconds are 3 frames, so disc shows three times before star.
  EXPECT_EQ(Watch(5), "- disc+Start disc disc star+Update");
  animation->Play("still");
  EXPECT_EQ(Watch(3), "disc+Start disc disc");
}

TEST_F(Frames, AHandlerMayStopOrRestartThePlay) {
  Begin("disc, star", "{_fps: 1000, _loopType: pingPong}");
  // Runs after Begin's own handler, so the turn is still noted, but the update that would follow
  // it is not raised.
  animation->OnImageAnimation_CircleComplete.Subscribe([this] { animation->Stop(); });
  EXPECT_EQ(Watch(3), "disc+Start star+Turn star");

  Begin("disc, square, star", "{_fps: 1000}");
  animation->OnImageAnimation_Update.Subscribe([this] { animation->Play(0); });
  EXPECT_EQ(Watch(3), "disc+Start square+Update disc+Start");
}

}  // namespace
