/*
 * Plays queues of clips on an AnimatorPlayer and checks their length in frames, the order of their
 * reports and what happens when a queue is cut short. The fixture's clips last 60 or 30 frames, so
 * expected durations can be added up by hand.
 */
#include "game/framework/characters/animator_player.h"

#include "tests/support/world.h"

namespace {

using testing::ElementsAre;

class ClipQueues : public testing::Test {
 protected:
  std::string Showing() const { return player->_animator->CurrentClip()->name; }
  int FramesToComplete(ClipQueue clips) {
    // The flag is shared because the player keeps the callback, which may outlive this call. An
    // empty queue completes inside Play and therefore counts 0 frames.
    const auto isComplete = std::make_shared<bool>();
    player->Play([=] { *isComplete = true; }, std::move(clips));
    return StepUntil([&] { return *isComplete; });
  }

  Ref<AnimatorPlayer> player = Spawn<AnimatorPlayer>(R"(
    AnimatorPlayer: {}
    Animator:
      _clips:
        idle: {length: 1, loop: true}
        hop: {length: 0.5, events: {0.2: land, 0.3: 7}}
        nod: {length: 0.5}
  )");
};

TEST_F(ClipQueues, LastTheirClipsTimesAndAFrameAfterEach) {
  // Each clip takes its frames plus one: 30 + 1 for hop, and 60 + 1 for one pass of the looping
  // idle. Speed 2 halves idle to 30, and an offset of 0.6 leaves 0.4 * 30 = 12. Either random name
  // gives the same length.
  const std::pair<ClipQueue, int> kCases[] = {
      {{}, 0},
      {"missing", 1},
      {{"hop", "idle"}, 31 + 61},
      {{{.name = "idle", .speed = 2}}, 31},
      {{{.namesrandom = "hop,nod", .offset = 0.6f}}, 13},
      {{{.name = "hop", .delay = 1}, {.name = "nod"}}, 60 + 31 + 31},
  };
  for (const auto& [clips, frames] : kCases) EXPECT_EQ(FramesToComplete(clips), frames);
  EXPECT_EQ(player->ClipName(), "nod");
}

TEST_F(ClipQueues, ReportInOrder) {
  std::vector<std::string> reports;
  const auto note = [&](std::string what) { return [&reports, what] { reports.push_back(what); }; };
  player->OnAnimatorPlayer_AnimatorStart = note("any start");
  player->OnAnimatorPlayer_AnimatorEvent = note("any event");
  player->OnAnimatorPlayer_AnimatorComplete = note("any end");
  const auto onEvent = [&](Ref<AnimatorPlayer>, const Clip& clip, const ClipEvent::Argument& argument) {
    reports.push_back(
        std::visit([&](const auto& value) { return fmt::format("{} {}", clip.name, value); }, argument));
  };
  player->Play(note("start"), note("end"), onEvent,
               {{.name = "hop", .eventstart = note("on"), .eventcomplete = note("out")}});
  StepSeconds(1);
  // The queue's own callbacks come before the player's, and the clip's start and end lie between
  // those of the queue.
  EXPECT_THAT(reports, ElementsAre("start", "any start", "on", "hop land", "any event", "hop 7", "any event",
                                   "out", "end", "any end"));
}

TEST_F(ClipQueues, OnceStoppedOrReplacedTheyChangeAndReportNothing) {
  const auto never = [] { ADD_FAILURE(); };
  player->Play("idle");
  player->Play(never, {{.name = "hop", .delay = 0.5f}});
  // The delay is still running, so hop has not replaced idle on the animator and its completion
  // must never be called.
  player->Stop();
  StepSeconds(2);
  EXPECT_EQ(Showing(), "idle");
  EXPECT_EQ(player->Clip(), nullptr);

  // The start callback replaces the very queue that is starting. Its clip must not show
  // afterwards, and its completion is dropped.
  player->Play([&] { player->Play("nod"); }, never, {}, "hop");
  StepSeconds(2);
  EXPECT_EQ(Showing(), "nod");
}

}  // namespace
