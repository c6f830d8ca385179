#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/content/value.h"
#include "engine/render/sprite.h"

/// The key frames of one property of one node.
struct ClipTrack {
  enum class Channel { X, Y, Z, Angle, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active, Sprite, Show };
  /// Numbers glide from key to key; the others jump. The string is the name of the child to show.
  using Value = std::variant<float, bool, Sprite, std::string>;

  struct Key {
    float time = 0;
    Value value;
    /// How the value gets here from the key before; along the smooth curve if none.
    std::optional<EaseType> ease;
  };

  /// The name of a node below the animator, or a path to it.
  std::string target;
  Channel channel = Channel::X;
  /// Added to the value beneath, or multiplied with it for scales and colours, in place of replacing it.
  bool isRelative = false;
  /// Follows the animator's own clock, which no switch of clips resets.
  bool runsFreely = false;
  /// The length after which the keys repeat; 0 if they do not.
  float period = 0;
  std::vector<Key> keys;
  Curve curve;
  /// Where the target is named, to blame for a missing one.
  ContentValue origin;

  /// Lays the track's value at that time over `value`.
  void Apply(double time, Value& value) const;
};

/// A moment in a clip that the game wants to hear of, such as a footfall.
struct ClipEvent {
  using Argument = std::variant<std::string, int>;

  float time = 0;
  Argument argument;
};

/// A named motion. Times are seconds.
struct Clip {
  std::string name;
  float length = 0;
  bool loops = false;
  /// The animator's parameter that multiplies the clip's speed; empty for none.
  std::string speedParameter;
  /// Of two absolute ones for one property the later wins.
  std::vector<ClipTrack> tracks;
  /// In order of time.
  std::vector<ClipEvent> events;
};

/// The clips of an animator, which its copies share. In content: names of clip files, maps of clips, or both.
class ClipSet {
 public:
  std::span<const Clip> All() const;
  /// Null if there is none of exactly that name.
  const Clip* Find(std::string_view name) const;

 private:
  friend void ReadContent(const ContentValue& value, ClipSet& out);

  std::shared_ptr<const std::vector<Clip>> _clips;
};

void ReadContent(const ContentValue& value, ClipSet& out);
