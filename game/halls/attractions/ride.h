#pragma once

#include "game/framework/characters/animator_player.h"
#include "game/framework/levels/game_main_class.h"
#include "game/halls/attractions/progress.h"

/// The base of the rides that fill a progress bar.
class Attractions_Ride : public GameMainClass {
 public:
  Ref<Attractions_Progress> _progress;

 protected:
  /// The ride has been taken to its end: praises the child, records it, celebrates, and leaves.
  void Finish(LEVEL_TYPE levelAfter);
  /// Goes back early. A child who has played a little gets the celebration all the same, but no record.
  void GiveUp(bool hasPlayed);

 private:
  void Celebrate(LEVEL_TYPE levelAfter);
};

/// The clips of which a waiting animal plays any one.
inline constexpr char kIdleClips[] = "idle_1,idle_2,idle_3";

/// The clip from a random point on, so that animals side by side do not move in step.
AnimatorClip OutOfStep(AnimatorClip clip);

/// Where the first of these fingers is, in the world.
Vec2 FingerPosition(const Touches& touches);

/// Offers a hint from the next frame on, when the finger that has just been lifted no longer delays it.
Routine HintAfterRelease(std::string_view name);
