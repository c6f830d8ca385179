/*
 * Compares the overlaps of this step with those already announced and tells the subscribers what
 * changed. All overlaps are gathered before the first handler runs, because handlers may switch
 * colliders on or off and so change the list being walked.
 */
#include "engine/physics/trigger_notices.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"

namespace {

bool Listens(const Ref<Collider2D>& collider) {
  return !collider->OnTriggerEnter2D.IsEmpty() || !collider->OnTriggerStay2D.IsEmpty() ||
         !collider->OnTriggerExit2D.IsEmpty();
}

}  // namespace

void TriggerNotices::Step() {
  const std::vector<Overlap> found = FindOverlaps();
  const std::vector<Overlap> before = std::exchange(_entered, {});
  for (const Overlap& overlap : before) {
    // Equality includes the switch-off count, so a collider switched off and on again gets an exit
    // for the old overlap and then an enter for the new.
    if (std::ranges::count(found, overlap) == 0) overlap.Tell(&Collider2D::OnTriggerExit2D);
  }
  for (const Overlap& overlap : found) {
    const bool isNew = std::ranges::count(before, overlap) == 0;
    // An earlier handler may have switched one of the two off.
    const bool isBroken = overlap.IsBroken();
    // A new overlap that broke before its enter was told is forgotten, so no exit follows. A known
    // one that broke is kept, and the next step tells its exit.
    if (!isNew || !isBroken) _entered.push_back(overlap);
    if (!isBroken) overlap.Tell(isNew ? &Collider2D::OnTriggerEnter2D : &Collider2D::OnTriggerStay2D);
  }
}

std::vector<TriggerNotices::Overlap> TriggerNotices::FindOverlaps() {
  const auto& colliders = Collider2D::Enabled();
  if (std::ranges::none_of(colliders, Listens)) return {};

  std::vector<Shape> shapes;
  std::vector<Rect> bounds;
  for (const auto& collider : colliders)
    bounds.push_back(shapes.emplace_back(collider->WorldShape()).Bounds());

  std::vector<Overlap> found;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    const auto& listener = colliders[i];
    if (!Listens(listener)) continue;
    for (std::size_t k = 0; k < colliders.size(); ++k) {
      const auto& other = colliders[k];
      // The node test also rules out a collider paired with itself.
      if (&other->GetNode() == &listener->GetNode() || !(listener->isTrigger || other->isTrigger)) continue;
      if (!bounds[i].Overlaps(bounds[k]) || !shapes[i].Overlaps(shapes[k])) continue;
      // If both colliders listen, the pair is found twice, once from each side.
      found.push_back({listener, other, listener->SwitchOffs() + other->SwitchOffs()});
    }
  }
  return found;
}

bool TriggerNotices::Overlap::IsBroken() const {
  return !listener || !other || listener->SwitchOffs() + other->SwitchOffs() != switchOffs;
}

void TriggerNotices::Overlap::Tell(Event<Ref<Collider2D>> Collider2D::* notice) const {
  if (listener && other) Guarded(listener.Id(), [&] { ((*listener).*notice)(other); });
}
