/*
 * Holds the positions of fingers in three coordinate systems at once and the records that follow
 * each finger. TouchRecords::Update is where a record is made and moved on; TouchStruct::Shift
 * then reads the step between its last two positions.
 */
#include "game/framework/touch/touch_struct.h"

#include <algorithm>

#include "engine/render/camera.h"

// Replaces all three values through one camera, so positions compared later must come from the
// same camera.
void PositionStruct::SetScreenPos(Vec2 screenPoint, const Camera& camera) {
  *this = {camera.ScreenToWorld(screenPoint), screenPoint, camera.ScreenToViewport(screenPoint)};
}

void PositionStruct::SetWorldPos(Vec2 worldPoint, const Camera& camera) {
  *this = {worldPoint, camera.WorldToScreen(worldPoint), camera.WorldToViewport(worldPoint)};
}

// Gives this minus the other, in each system separately.
void PositionStruct::SetDiff(const PositionStruct& other) {
  *this = {worldPos - other.worldPos, screenPos - other.screenPos, viewPos - other.viewPos};
}

void PositionStruct::SetAverage(std::span<const PositionStruct> positions) {
  PositionStruct sum;
  for (const PositionStruct& position : positions) {
    sum = {sum.worldPos + position.worldPos, sum.screenPos + position.screenPos,
           sum.viewPos + position.viewPos};
  }
  // Counting at least one keeps an empty list from dividing by zero. World points (1, 0) and (3,
  // 2) average to (2, 1).
  const float count = std::max(1.0f, static_cast<float>(positions.size()));
  *this = {sum.worldPos / count, sum.screenPos / count, sum.viewPos / count};
}

Vec2 PositionStruct::GetPos(COORDINATE_USING_TYPE coordinates) const {
  switch (coordinates) {
    case COORDINATE_USING_TYPE::viewportPoint:
      return viewPos;
    case COORDINATE_USING_TYPE::worldPoint:
      return worldPos;
    case COORDINATE_USING_TYPE::screenPoint:
      return screenPos;
  }
  return {};
}

PositionStruct TouchStruct::Shift() const {
  PositionStruct shift = curPositionStruct;
  shift.SetDiff(prevPositionStruct);
  return shift;
}

// An id occurs once at most, because Update adds a record only when this finds none.
std::shared_ptr<TouchStruct> TouchRecords::Find(int fingerID, bool onlyTouches) const {
  const auto record = std::ranges::find(_records, fingerID, &TouchStruct::fingerID);
  return record == _records.end() || (onlyTouches && !(*record)->isTouches) ? nullptr : *record;
}

std::shared_ptr<TouchStruct> TouchRecords::Update(const Touch& touch, const Camera& camera) {
  PositionStruct position;
  position.SetScreenPos(touch.position, camera);

  auto record = Find(touch.fingerId, false);
  if (!record) {
    record = _records.emplace_back(std::make_shared<TouchStruct>());
    record->fingerID = touch.fingerId;
    // A finger first seen in a later phase than Began would otherwise appear to have jumped here
    // from zero.
    record->curPositionStruct = position;
  }
  const bool began = touch.phase == TouchPhase::Began;
  if (began) record->touchDownPositionStruct = position;
  // Must run before the current position is overwritten. A finger going from x 100 to x 130 gets
  // 100 here and a shift of 30; at Began both are equal and the shift is zero.
  record->prevPositionStruct = began ? position : record->curPositionStruct;
  record->curPositionStruct = position;
  record->isTouches = touch.phase != TouchPhase::Ended;
  return record;
}
