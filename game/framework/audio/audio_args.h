#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/callback.h"

class AudioPlayer;
class Camera;
class Node;

/// The options of an audio request, named in this order: `{.InstanceID = Id(), .IsLoop = true}`.
struct AArgs {
  /// Resource paths separated by "|", in place of the identifier's own.
  std::optional<std::string> AudioPaths;
  /// Whose sound it is. A later request that gives one finds only that object's players.
  ObjectId InstanceID;
  /// Narrows in the same way, and is where the sound is for `CameraWatch`.
  Ref<Node> Transform;
  /// Seconds before the clip starts.
  float Delay = 0;
  std::optional<bool> IsLoop;
  /// With `IsLoop`: each repetition is a random variant.
  bool IsLoopRnd = false;
  /// Playing: if a matching player exists, hold that one instead. Stopping: release one hold.
  std::optional<bool> IsPlayOnce;
  std::optional<float> FadeFrom;
  /// Without it there is no fade.
  std::optional<float> FadeTo;
  /// Per second; 0 jumps. Without it a fade takes half a second.
  std::optional<float> FadeSpeed;
  Callback<Ref<AudioPlayer>> FadeComplete;
  /// The sound grows quieter as `Transform` leaves this camera's view.
  Ref<Camera> CameraWatch;
  /// The ends of the ramps to the left and to the right of the camera, in half view widths.
  std::array<float, 4> CameraAreaX{};
  /// The same below and above it, in half view heights.
  std::array<float, 4> CameraAreaY{};
};
