/*
 * Moves content along one axis under a finger, and turns short presses into clicks. The outermost
 * scroll reads the pointer in UpdaterLocal and keeps the gesture: Hold finds the nested scroll
 * that fits the finger's direction, Drag moves that one, and Release ends in a tap, a spring back
 * or a glide. ScrollMain also lines up its entries and finds the tapped one. A position is a
 * travel along the axis, from 0 at the start to m_travelEnd.
 */
#include "service/views/kit/scroll.h"

#include "engine/content/registry.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "service/views/kit/view.h"
#include "service/views/kit/wubo_views.h"

REGISTER_COMPONENT(Wubo::SDK::UI::AScroll, Component, mh_transScrolling, m_isVertical, m_isNotOutOfRect);
REGISTER_COMPONENT(Wubo::SDK::UI::ScrollMain, Wubo::SDK::UI::AScroll, m_marginAtStart, m_marginAtEnd,
                   m_paddingBetweenItems);
REGISTER_COMPONENT(Wubo::SDK::UI::ScrollFix, Wubo::SDK::UI::AScroll);

namespace Wubo::SDK::UI {
namespace {

constexpr float kDragThreshold = 0.013f;
constexpr float kTapReach = 0.1f;
constexpr float kGluesPerSecond = 3.4f;
constexpr float kGlidesPerSecond = 1.22f;
// A finger's speed in screen heights per second, over one of these, is a glide's first step.
constexpr float kSpeedDivisorPortrait = 40;
constexpr float kSpeedDivisorLandscape = 72;

Vec2 PointAt(Vec2 pixel) { return WuboViews::mi_this->camera().ScreenToWorld(pixel); }

Ref<AScroll> ScrollAt(Vec2 pixel) {
  const auto collider = WuboViews::mi_this->ColliderAt(pixel);
  return collider ? collider->GetComponent<AScroll>() : nullptr;
}

}  // namespace

void AScroll::Init(DL_OnClick onClick, bool isMask, Ref<AScroll> scrollParent) {
  m_onClick = std::move(onClick);
  mc_scrollParent = scrollParent;
  mh_colliderScroll = GetComponent<BoxCollider2D>();
  if (isMask) m_spriteMask = GetNode().AddComponent<RectClip>();
}

void AScroll::set_eventMoving(DL_OnDone eventMoving) {
  m_eventMoving = std::move(eventMoving);
  m_eventMoving();
}

void AScroll::SetArea(Vec2 position, Vec2 size, float length) {
  StopTastAutoScroll();
  // A drag cannot go on over a new layout, but a press that has not moved is still a tap on what it met.
  if (m_gesture && m_gesture->scroll) m_gesture.reset();
  m_glue.reset();
  GetNode().SetLocalPosition(position);
  mh_colliderScroll->size = size;
  if (m_spriteMask) m_spriteMask->rect = Rect::Around({}, size);

  const float room = m_isVertical ? size.y : size.x;
  // With a vertical area 10 high and a length of 25, the content's origin starts at y = 5, the
  // area's top edge, and its travel ends at 15.
  m_viewPointStart = Forward() * (room / 2);
  m_travelEnd = length - room;
  mh_transScrolling->SetLocalPosition(m_viewPointStart);
}

float AScroll::Travel() const {
  return Dot(mh_transScrolling->LocalPosition().XY() - m_viewPointStart, Forward());
}

void AScroll::SetTravel(float travel) {
  mh_transScrolling->SetLocalPosition(m_viewPointStart + Forward() * travel);
  m_eventMoving();
}

void AScroll::UpdaterLocal() {
  // The pointer is not read during a spring back, so a press that begins then is not picked up
  // later either.
  if (m_glue) return StepGlue();
  const auto pointer = PrimaryPointer();
  if (!pointer || pointer->phase == TouchPhase::Began) m_gesture.reset();
  if (!pointer) return;

  const Vec2 pixel = pointer->position;
  if (pointer->phase == TouchPhase::Began && WuboViews::mi_this->ColliderAt(pixel)) {
    m_gesture = Gesture{.mouseDown = PointAt(pixel), .isOnScroll = ScrollAt(pixel) != nullptr};
  } else if (m_gesture && pointer->phase == TouchPhase::Moved) {
    Hold(*m_gesture, pixel, pointer->delta);
  } else if (m_gesture) {
    Release(*std::exchange(m_gesture, {}), pixel);
  }
}

void AScroll::Hold(Gesture& gesture, Vec2 pixel, Vec2 pixelsMoved) {
  if (gesture.scroll) {
    gesture.speed = pixelsMoved.Length() / Time::kStep;
    gesture.scroll->Drag(gesture, PointAt(pixel));
    return;
  }
  const auto innermost = ScrollAt(pixel);
  if (!gesture.isOnScroll || !innermost) return;
  gesture.scroll = innermost->ScrollFor(PointAt(pixel) - gesture.mouseDown);
  if (!gesture.scroll) return;
  // A glide that went on would move the content away from the travel noted next. The drag itself
  // begins with the following move.
  gesture.scroll->StopTastAutoScroll();
  gesture.travelFixed = gesture.scroll->Travel();
}

Ref<AScroll> AScroll::ScrollFor(Vec2 moved) {
  // Up and down win over sideways: a move of (0.05, 0.02) counts as vertical, though it is longer
  // in x. If neither axis passes the threshold, nothing is chosen and Hold asks again on the next
  // move.
  const bool isVertical = std::abs(moved.y) > kDragThreshold;
  if (!isVertical && std::abs(moved.x) <= kDragThreshold) return {};
  if (isVertical == m_isVertical) return this;
  return mc_scrollParent ? mc_scrollParent->ScrollFor(moved) : nullptr;
}

float AScroll::Drag(const Gesture& gesture, Vec2 point) {
  const float pull = Dot(point - gesture.mouseDown, Forward());
  // Counted from the press, not from the last frame: from a travel of 2, a finger 3 further up
  // gives 5.
  float travel = gesture.travelFixed + pull;
  if (m_isNotOutOfRect && pull > 0) travel = std::min(travel, m_travelEnd);
  if (m_isNotOutOfRect && pull < 0) travel = std::max(travel, 0.0f);
  SetTravel(travel);
  return Sign(pull);
}

void AScroll::Release(const Gesture& gesture, Vec2 pixel) {
  const auto scroll = gesture.scroll;
  if (!scroll) {
    const auto collider = WuboViews::mi_this->ColliderAt(pixel);
    // A finger may pass the drag threshold and still tap, if no scroll runs its way and it lifts
    // within 0.1 of where it came down.
    if (collider && Distance(PointAt(pixel), gesture.mouseDown) < kTapReach) ClickUp(*collider, pixel);
    return;
  }
  const float direction = scroll->Drag(gesture, PointAt(pixel));
  if (scroll->Travel() < 0) {
    // Kept on this scroll, not on the one that springs back, because only the outermost has its
    // UpdaterLocal called.
    m_glue = Glue{.scroll = scroll, .target = 0};
  } else if (scroll->Travel() > scroll->m_travelEnd) {
    m_glue = Glue{.scroll = scroll, .target = scroll->m_travelEnd};
  } else {
    scroll->RestartRoutine(scroll->m_taskAutoScroll, scroll->Glide(direction, gesture.speed));
  }
}

void AScroll::StepGlue() {
  m_glue->time += Time::Delta() * kGluesPerSecond;
  const auto [scroll, target, time] = *m_glue;
  if (time > 1) m_glue.reset();
  const float share = time > 1 ? 1 : WuboViews::mi_this->acLerpScroll().Evaluate(time);
  // Starts from the present travel each time: from -2 towards 0, two shares of 0.5 give -1, then
  // -0.5. The last step has a share of 1 and lands on the target.
  scroll->SetTravel(Lerp(scroll->Travel(), target, share));
}

Routine AScroll::Glide(float direction, float speed) {
  const float divisor = WuboViews::isScreenPortrait() ? kSpeedDivisorPortrait : kSpeedDivisorLandscape;
  // At 4000 pixels per second on a portrait screen 2000 high, this is 2 / 40 = 0.05 units per
  // frame, before force and the curve scale it.
  const float stride = direction * speed / Screen::Size().y / divisor;
  // The time runs from 1 to 0 in about 0.82 seconds, so the curve is read backwards. Running into
  // either end stops the glide sooner.
  for (float time = 1, force = 1; time >= 0;) {
    co_await NextFrame();
    time -= Time::Delta() * kGlidesPerSecond;
    force -= Time::Delta();
    const float wanted = Travel() + stride * force * WuboViews::mi_this->acLerpScroll().Evaluate(time);
    const float reached = wanted > m_travelEnd ? m_travelEnd : std::max(wanted, 0.0f);
    SetTravel(reached);
    if (reached != wanted) break;
  }
}

void AScroll::ClickUp(Collider2D& collider, Vec2) {
  if (const auto button = collider.GetComponent<IAButton>()) button->Click(m_onClick);
}

void ScrollMain::AddItem(Ref<IScrollRowOrItem> item) {
  item->trans().SetParent(mh_transScrolling, Node::Keep::LocalPose);
  item->trans().SetLocalPosition(Vec3{});
  ml_items.push_back(item);
}

void ScrollMain::ApplyPosition() {
  float edge = m_marginAtStart;
  for (const auto& item : ml_items) {
    // Comes before its length is read, which a rebuild may change. With a margin of 1, a padding
    // of 0.5 and lengths of 2 and 4, the centres lie 2 and 5.5 from the origin.
    item->CreateSprite();
    item->trans().SetLocalPosition(Onward() * (edge + LengthOf(*item) / 2));
    edge += LengthOf(*item) + m_paddingBetweenItems;
  }
}

void ScrollMain::SetParams(Vec2 posTransObj, Vec2 size) {
  // An empty list ends with its origin in the middle of the area.
  float length = (m_isVertical ? size.y : size.x) / 2;
  if (!ml_items.empty()) {
    const auto& last = *ml_items.back();
    length = Dot(last.trans().LocalPosition(), Onward()) + LengthOf(last) / 2 + m_marginAtEnd;
  }
  SetArea(posTransObj, size, length);
}

void ScrollMain::SetStatusColliderItems(bool status) {
  mh_colliderScroll->SetEnabled(!status);
  for (const auto& item : ml_items) item->SetStatusCollider(status);
}

void ScrollMain::ClickUp(Collider2D& collider, Vec2 pixel) {
  const auto list = collider.GetComponent<ScrollMain>();
  if (!list) return AScroll::ClickUp(collider, pixel);

  // The first hit test met the area's collider, so the point is tested again with the entries'
  // colliders on instead. They are switched back before Click, which thus meets the list in its
  // usual state.
  list->SetStatusColliderItems(true);
  const auto entry = WuboViews::mi_this->ColliderAt(pixel);
  list->SetStatusColliderItems(false);
  if (const auto cliker = entry ? entry->GetComponent<IScrollItemCliker>() : nullptr) cliker->Click();
}

}  // namespace Wubo::SDK::UI
