/*
 * Settles which object keeps each finger when a press lands on several at once.
 * OnTouch_Began_ListSort gathers the objects hit by each finger, has GetWinner choose among them
 * by depth or by distance, then cuts the caller's list down to the winning pairs. It expects each
 * listed touch to be recorded on its object already, and ends that record on the losers.
 */
#include "game/framework/touch/object_sort.h"

#include <algorithm>
#include <limits>

#include "engine/content/registry.h"
#include "game/framework/touch/touch_object.h"

REGISTER_COMPONENT(TouchController_ObjectSort, Component, objectReturnMode);

namespace {

using InkReach = TouchObject::InkReach;

/// The best object so far for one finger.
struct TouchController_SortStruct {
  int fingerId = 0;
  Ref<TouchObject> touchObject;
};

/// One object's claim on a finger.
struct Claim {
  Ref<TouchObject> object;
  InkReach reach = InkReach::ground;
  float metric = 0;
};

/// Of equals, the later one.
const Claim* Least(const std::vector<const Claim*>& claims, const auto& isBefore) {
  const Claim* best = nullptr;
  for (const Claim* claim : claims) {
    // Metrics 2, 1, 1 end on the third claim, since the second is not before it.
    if (!best || !isBefore(*best, *claim)) best = claim;
  }
  return best;
}

}  // namespace

Ref<TouchObject> TouchController_ObjectSort::GetWinner(const std::vector<Ref<TouchObject>>& hit, int fingerId,
                                                       Vec2 screenPoint) const {
  if (hit.empty()) return nullptr;
  const bool byDepth = objectReturnMode == OBJECT_RETURN_MODE::z_order_front;
  std::vector<Claim> claims;
  for (const auto& object : hit) {
    // Drawings start as offInk merely to mark them as no ground; the real reach is measured below
    // if it is needed. By distance each claim counts as a ground, so no drawing is left to compare
    // and the nearest object wins.
    claims.push_back({object, byDepth && !object->IsGround() ? InkReach::offInk : InkReach::ground,
                      byDepth ? object->GetZOrder() : object->GetStartTouchDistance(fingerId)});
  }
  const auto byMetric = [](const Claim& a, const Claim& b) { return a.metric < b.metric; };

  // A ground hides what lies behind it, and yields to every drawing in front of it.
  std::vector<const Claim*> grounds;
  for (const Claim& claim : claims) {
    if (claim.reach == InkReach::ground) grounds.push_back(&claim);
  }
  const Claim* ground = Least(grounds, byMetric);
  std::vector<Claim*> inFront;
  for (Claim& claim : claims) {
    // A smaller metric lies in front. On a tie the later claim does, told by its address, so
    // claims must not grow or be reordered once pointers into it are taken.
    const bool isInFront =
        !ground || claim.metric < ground->metric || (claim.metric == ground->metric && &claim > ground);
    if (claim.reach != InkReach::ground && isInFront) inFront.push_back(&claim);
  }
  // ground cannot be null here: claims is not empty, and without a ground each drawing counts as
  // in front.
  if (inFront.empty()) return ground->object;
  // Ink tells only drawings apart: a lone one needs none measured.
  if (inFront.size() > 1) {
    for (Claim* claim : inFront) claim->reach = claim->object->GetInkReach(screenPoint, true);
  }
  const std::vector<const Claim*> drawings(inFront.begin(), inFront.end());
  return Least(drawings,
               [](const Claim& a, const Claim& b) {
                 return a.reach != b.reach ? a.reach < b.reach : a.metric < b.metric;
               })
      ->object;
}

void TouchController_ObjectSort::OnTouch_Began_ListSort(TouchedObjects& pressed) {
  if (objectReturnMode == OBJECT_RETURN_MODE::all || pressed.size() < 2) return;

  // In the order in which the fingers are first met.
  std::vector<TouchController_SortStruct> best;
  for (const auto& [object, touches] : pressed) {
    for (const Touch& touch : touches) {
      if (std::ranges::find(best, touch.fingerId, &TouchController_SortStruct::fingerId) != best.end())
        continue;
      std::vector<Ref<TouchObject>> hit;
      for (const auto& [other, others] : pressed) {
        if (std::ranges::find(others, touch.fingerId, &Touch::fingerId) != others.end()) hit.push_back(other);
      }
      best.push_back({touch.fingerId, GetWinner(hit, touch.fingerId, touch.position)});
    }
  }

  for (auto& [object, touches] : pressed) {
    // Finds only the first finger that the object won. If it won fingers 0 and 1, it keeps 0, and
    // 1 is ended on it.
    const auto won = std::ranges::find(best, object, &TouchController_SortStruct::touchObject);
    const auto isLost = [&](const Touch& touch) {
      return won == best.end() || won->fingerId != touch.fingerId;
    };
    // This has to come before the erasing, or the object would go on holding a finger that it has
    // lost.
    for (const Touch& touch : touches) {
      if (isLost(touch)) object->SetTouchEnd(touch.fingerId);
    }
    std::erase_if(touches, isLost);
  }
  std::erase_if(pressed, [](const auto& entry) { return entry.touches.empty(); });
}
