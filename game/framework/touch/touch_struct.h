#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/platform/input.h"

class Camera;

using Touches = std::vector<Touch>;

/// A group of touchable objects that is locked or removed together. `all` is only ever an argument.
NAMED_ENUM(TOUCH_OBJECT_TAG, none = 0, def = 100, popup = 200, ui = 300, levelcomplete = 400, all = 9999);

NAMED_ENUM(COORDINATE_USING_TYPE, viewportPoint, worldPoint, screenPoint);

/// One point, or one shift, in the world, in pixels and in the viewport.
struct PositionStruct {
  Vec2 worldPos;
  Vec2 screenPos;
  Vec2 viewPos;

  void SetScreenPos(Vec2 screenPoint, const Camera& camera);
  void SetWorldPos(Vec2 worldPoint, const Camera& camera);
  void SetDiff(const PositionStruct& other);
  /// Zero for an empty list.
  void SetAverage(std::span<const PositionStruct> positions);
  Vec2 GetPos(COORDINATE_USING_TYPE coordinates) const;
};

/// What is known of one finger.
struct TouchStruct {
  int fingerID = -1;
  /// Where the touched object stood when the finger came down.
  PositionStruct startPositionStruct;
  PositionStruct touchDownPositionStruct;
  PositionStruct curPositionStruct;
  PositionStruct prevPositionStruct;
  /// Whether the finger still holds.
  bool isTouches = false;

  /// How far the finger has come since the update before.
  PositionStruct Shift() const;
};

/// One record for each finger that has ever come, in the order of their first coming. The records are
/// shared, so that a caller may hold one while the list is emptied.
class TouchRecords {
 public:
  /// Null if the finger is unknown, or has let go and `onlyTouches` is set.
  std::shared_ptr<TouchStruct> Find(int fingerID, bool onlyTouches) const;
  /// Moves the finger's record on, or makes it.
  std::shared_ptr<TouchStruct> Update(const Touch& touch, const Camera& camera);

  auto begin() const { return _records.begin(); }
  auto end() const { return _records.end(); }

 private:
  std::vector<std::shared_ptr<TouchStruct>> _records;
};
