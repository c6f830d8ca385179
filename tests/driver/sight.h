#pragma once

#include <string>
#include <vector>

/// Whether what a child must see or touch is in sight: no touchable thing, and no sign or door of a map,
/// lies more than a tenth under the interface buttons, the task panel, the parents' bar, the walker's
/// thought bubble, or beyond the edge of the view, while it can be touched and keeps its place, or rides a
/// row that moves on all the time: of such a row's things, what opaque scenery drawn in front hides is not
/// part of what they show, and scenery that meets the edge of the view goes on beyond it. On the maps, whose
/// view pans, the interface counts only at the ends of the strip, where the view can go no further; the
/// bubble goes along with the walker, and counts wherever it stands. A map's door is seen whole where the
/// view rests on it: at the ends, before the walker, and under the hint's finger. The hand of a hint's finger
/// is seen whole within the view at every frame that draws it.
class Sight {
 public:
  /// A share of a thing's area.
  static constexpr float kMostHidden = 0.1f;
  /// How often it is asked to look, in frames: it tells what came to rest only if it looks that often.
  static constexpr int kFramesApart = 6;

  /// What it finds hidden now, each said in a line.
  static std::vector<std::string> Find();
  /// What it finds of the hint's hand beyond the edge now. It comes and goes within a few frames, so this is
  /// asked at every frame.
  static std::vector<std::string> FindTheFinger();
};
