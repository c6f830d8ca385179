#include "game/framework/touch/object_sort.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "game/framework/touch/touch_object.h"

REGISTER_COMPONENT(TouchController_ObjectSort, Component, objectReturnMode);

namespace {

/// The best object so far for one finger.
struct TouchController_SortStruct {
  int fingerId = 0;
  Ref<TouchObject> touchObject;
  float mindist = 0;
};

}  // namespace

void TouchController_ObjectSort::OnTouch_Began_ListSort(TouchedObjects& pressed) {
  if (objectReturnMode == OBJECT_RETURN_MODE::all || pressed.size() < 2) return;

  // In the order in which the fingers are first met.
  std::vector<TouchController_SortStruct> best;
  for (const auto& [object, touches] : pressed) {
    for (const Touch& touch : touches) {
      const float metric = objectReturnMode == OBJECT_RETURN_MODE::z_order_front
                               ? object->GetZOrder()
                               : object->GetStartTouchDistance(touch.fingerId);
      const auto rival = std::ranges::find(best, touch.fingerId, &TouchController_SortStruct::fingerId);
      if (rival == best.end()) {
        best.push_back({touch.fingerId, object, metric});
      } else if (metric <= rival->mindist) {
        *rival = {touch.fingerId, object, metric};
      }
    }
  }

  for (auto& [object, touches] : pressed) {
    const auto won = std::ranges::find(best, object, &TouchController_SortStruct::touchObject);
    const auto isLost = [&](const Touch& touch) {
      return won == best.end() || won->fingerId != touch.fingerId;
    };
    for (const Touch& touch : touches) {
      if (isLost(touch)) object->SetTouchEnd(touch.fingerId);
    }
    std::erase_if(touches, isLost);
  }
  std::erase_if(pressed, [](const auto& entry) { return entry.touches.empty(); });
}
