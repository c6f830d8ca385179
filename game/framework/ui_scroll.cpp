/*
 * Scrolls a list of entries with one finger and passes the entries' clicks and touches up through
 * the container to the scroll's own events. The touch controller reports the screen's fingers; the
 * first one to come down inside the touch area is followed until it lifts, and its movement goes
 * through CheckBorder before the container moves. The container lays the entries out on a grid and
 * keeps the measured size that decides whether there is anything to scroll. Init must come before
 * entries are set on their own, since the layout reads the container's link to its scroll.
 */
#include "game/framework/ui_scroll.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "game/framework/animation/object_grid.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/touch/touch_controller.h"

REGISTER_COMPONENT(UIScroll_Item, Component, _objectSize);
REGISTER_COMPONENT(UIScroll_Container, Component, _gridSize, _gridPivot, _areaOffset, _distanceBetween,
                   _transform, _objectSize);
REGISTER_COMPONENT(UIScroll, Component, _areaContainer, _areaTouch, _areaScroll, _container);

namespace {

/// Once the content has moved further than this, a touch is a drag and no longer a press.
constexpr float kDragDistance = 0.025f;
constexpr float kGlideSpeed = 1;

// The simple touch records are made through the main camera, so their world position does not fit
// the interface areas; the pixels are converted anew.
Vec2 InWorld(const PositionStruct& position) {
  return CameraController::instance->_cameraUI->ScreenToWorld(position.screenPos);
}

}  // namespace

void UIScroll_Item::Init(Ref<UIScroll> uiScroll, Ref<UIScroll_Container> uiScrollContainer, int iid) {
  _uiScroll = uiScroll;
  _uiScrollContainer = uiScrollContainer;
  _iid = iid;
  init();
}

void UIScroll_Item::SetPos(Vec2 posTo, Ref<Node> content) {
  // A glide still running would go on moving the entry away from its new place.
  TweenEngine::Stop(GetNode());
  GetNode().SetParent(content);
  GetNode().SetPosition(Vec3{posTo, content->Position().z});
  setPos();
  updatePos();
}

// Glides from an earlier world position to where the entry stands now, so the final place has to
// be set first. The start is made local because the tween runs in the parent's coordinates.
void UIScroll_Item::SetPos(Vec3 posFrom, float speed) {
  TweenEngine::MoveFrom(GetNode(), TweenEngine::Axes::Of(GetNode().Parent()->ToLocal(posFrom)),
                        {.speed = speed, .ease = EaseType::easeInOutSine, .isLocal = true});
}

// The margin counts as content: bounds from y 0 to 10 with an offset of 1 give -1 to 11.
Rect UIScroll_Container::GetRect() const {
  const Rect bounds = _objectSize->GetRect();
  return Rect::Between(bounds.Min() - _areaOffset, bounds.Max() + _areaOffset);
}

void UIScroll_Container::Init(Ref<UIScroll> uiScroll) {
  _uiScroll = uiScroll;
  _transform->SetLocalPosition(Vec2());
}

void UIScroll_Container::SetItems(Items items) {
  // The new list is in place before the old entries are destroyed. An entry must not be in both
  // lists, or it would be destroyed while in use.
  for (const auto& item : std::exchange(_items, std::move(items))) {
    if (item) item->GetNode().Destroy();
  }

  int iid = 0;
  for (const auto& item : _items) {
    item->OnItem_Click = {this, [this](Ref<UIScroll_Item> clicked) { OnContainer_ItemClick(clicked); }};
    item->OnItem_TouchDown = {this, [this](Ref<UIScroll_Item> touched, const Touches& touches) {
                                OnContainer_ItemTouchDown(touched, touches);
                              }};
    item->OnItem_TouchUpUniversal = {this, [this](Ref<UIScroll_Item> touched, const Touches& touches) {
                                       OnContainer_ItemTouchUpUniversal(touched, touches);
                                     }};
    // Runs after the callbacks are set, so an event raised during the entry's own init reaches the
    // container. Numbers follow the list order and are not renewed by a removal: taking 1 out of
    // 0, 1, 2 leaves 0 and 2.
    item->Init(_uiScroll, this, iid++);
  }

  const std::vector<Vec2> positions = GetPositions();
  for (std::size_t i = 0; i < positions.size(); ++i) _items[i]->SetPos(positions[i], _transform);
  _objectSize->Calc();
}

// Returns where the remaining entries stood, in the order of _items, so that the caller can let
// them glide from there.
std::vector<Vec3> UIScroll_Container::RemoveItmes(Items items) {
  for (const auto& item : items) {
    std::erase(_items, item);
    if (item) item->GetNode().Destroy();
  }

  const std::vector<Vec2> positions = GetPositions();
  std::vector<Vec3> before;
  // Grid places take no account of scrolling, so only their distances from the first are used.
  // With entries at y 7, 5 and 3, removing the middle one leaves 7 and 3; the grid gives 5 and 3,
  // so the second goes to 7 + (3 - 5) = 5.
  for (std::size_t i = 0; i < positions.size(); ++i) {
    before.push_back(_items[i]->Position());
    // The first entry stays where it is, and with it how far the list is scrolled.
    _items[i]->SetPos(before.front().XY() + (positions[i] - positions.front()), _transform);
  }
  _objectSize->Calc();
  return before;
}

// An axis whose pivot is 0 does not move: with pivot (0, 1), a shift of (0.3, 0.2) becomes (0,
// 0.2).
void UIScroll_Container::Shift(Vec2 shift) {
  const Vec2 allowed{_gridPivot.x == 0 ? 0 : shift.x, _gridPivot.y == 0 ? 0 : shift.y};
  _transform->SetLocalPosition(_transform->LocalPosition() + allowed);
  for (const auto& item : _items) item->UpdatePos();
}

void UIScroll_Container::SetTouchable(bool flag) {
  // Walks a copy, so that _items may change during the calls.
  for (const auto& item : Items(_items)) {
    if (item) item->SetTouchable(flag);
  }
}

void UIScroll_Container::OnItems_TouchUpManual() {
  for (const auto& item : Items(_items)) item->OnItems_TouchUpManual();
}

std::vector<Vec2> UIScroll_Container::GetPositions() {
  std::vector<Ref<ObjectSize>> sizes;
  for (const auto& item : _items) sizes.push_back(item->_objectSize);
  // Also hands the current entries to the container's size, so both callers run Calc after this,
  // once the entries are placed.
  _objectSize->_plugins.assign(sizes.begin(), sizes.end());
  return ObjectGrid::GetPositions(static_cast<int>(_gridSize.x), static_cast<int>(_gridSize.y),
                                  _uiScroll->_areaContainer->GetRect(), _gridPivot, _areaOffset,
                                  _distanceBetween, sizes);
}

void UIScroll::Init(Items items) {
  _container->OnContainer_ItemClick = {this,
                                       [this](Ref<UIScroll_Item> item) { OnScrollItem_Click(this, item); }};
  _container->OnContainer_ItemTouchDown = {this, [this](Ref<UIScroll_Item> item, const Touches& touches) {
                                             OnScrollItem_TouchDown(this, item, touches);
                                           }};
  _container->OnContainer_ItemTouchUpUniversal = {this,
                                                  [this](Ref<UIScroll_Item> item, const Touches& touches) {
                                                    OnScrollItem_UpUniversal(this, item, touches);
                                                  }};
  // Gives the container its scroll, which the layout in SetItems needs.
  _container->Init(this);
  SetItems(std::move(items));
  init();
}

void UIScroll::SetItems(Items items) {
  _container->SetItems(std::move(items));
  UpdateCanScroll();
}

void UIScroll::RemoveItems(Items items) {
  const std::vector<Vec3> before = _container->RemoveItmes(std::move(items));
  UpdateCanScroll();
  if (before.empty()) return;
  // A zero shift through CheckBorder yields just the correction that is needed. If the window
  // spans y 0 to 10 and the shortened content 2 to 14, the result is -2 and the lower edges meet.
  // It goes straight to the container so as not to count as dragging.
  _container->Shift(CheckBorder({}));
  // Comes after the correction, because the old world positions are made local to the container's
  // final place.
  for (std::size_t i = 0; i < before.size(); ++i) _container->_items[i]->SetPos(before[i], kGlideSpeed);
}

void UIScroll::Shift(Vec2 shift) {
  if (shift == Vec2()) return;
  // Limited before it is summed, so pulling against an end of the list does not count as movement
  // there.
  shift = CheckBorder(shift);
  _totalShift += shift;
  // Steps of 0.02 and 0.01 add up to 0.03 and release the entries, once in each drag; 0.02 up and
  // 0.02 down cancel out.
  if (!_isItemsTouchUpManual && _totalShift.Length() > kDragDistance) {
    _isItemsTouchUpManual = true;
    _container->OnItems_TouchUpManual();
  }
  _container->Shift(shift);
}

void UIScroll::SetTouchable(bool flag) {
  _container->SetTouchable(flag);
  const auto touch = TouchController::instance;
  if (!touch) return;
  if (flag) return touch->AddEventReceiver(this);
  touch->RemoveEventReceiver(this);
  StopDrag();
}

void UIScroll::OnTouchSimple_Down(const Touches& touches, int /*objectDownCount*/) {
  if (_touchFingerId != kNoFinger) return;
  const Rect area = _areaTouch->GetRect();
  for (const Touch& touch : touches) {
    const Vec2 point =
        InWorld(TouchController::instance->GetSimpleTouchStruct(touch.fingerId)->curPositionStruct);
    // The right and top edges are left out: in an area up to y 10, a finger at exactly 10 is not
    // taken.
    if (area.Contains(point) && point.x < area.Right() && point.y < area.Top()) {
      _touchFingerId = touch.fingerId;
      return;
    }
  }
}

void UIScroll::OnTouchSimple_Up(const Touches& touches, int /*objectUpCount*/, int /*objectUpOutsideCount*/) {
  if (HasOwnFinger(touches)) StopDrag();
}

void UIScroll::OnTouchSimple_DownUpdate(const Touches& touches, int /*objectMoveCount*/,
                                        int /*objectTouchDownCount*/,
                                        EVENT_SENDING_POSITION evendSendingPosition) {
  // The finger's step is the same however often it is read in a frame, so answering a second
  // notice would apply it twice.
  if (evendSendingPosition != EVENT_SENDING_POSITION::update_start) return;
  if (_isLock || !_canScroll || !HasOwnFinger(touches)) return;
  const auto finger = TouchController::instance->GetSimpleTouchStruct(_touchFingerId);
  Shift(InWorld(finger->curPositionStruct) - InWorld(finger->prevPositionStruct));
}

void UIScroll::onWired() {
  DefaultToDescendants(_container);
  DefaultToOwn(_areaContainer);
  // Relies on _areaContainer having been filled in just above.
  if (!_areaTouch) _areaTouch = _areaContainer;
  if (!_areaScroll) _areaScroll = _areaContainer;
}

void UIScroll::onDestroyed() {
  // Leaves the controller's receivers before the onDestroy hook runs.
  SetTouchable(false);
  onDestroy();
}

void UIScroll::UpdateCanScroll() {
  // Entries that fill the window exactly must not scroll for the sake of a rounding error.
  constexpr float kSlack = 1e-5f;
  // Only heights are compared, margins included: entries 9.5 tall with a vertical offset of 0.5
  // measure 10.5 and scroll in a window of 10.
  _canScroll = _areaScroll->GetRect().height + kSlack < _container->GetRect().height;
}

Vec2 UIScroll::CheckBorder(Vec2 shift) const {
  const Rect window = _areaScroll->GetRect();
  const Rect content = _container->GetRect();
  const bool hasFreeColumns = _container->_gridSize.x == 0;
  const bool hasFreeRows = !hasFreeColumns && _container->_gridSize.y == 0;

  if (_canScroll) {
    // Keeps the content covering the window. With a window from y 0 to 10 and content from -6 to
    // 10, the shift may run from 0 to 6, so 8 becomes 6 and -1 becomes 0.
    if (hasFreeRows)
      shift.y = std::max(window.Top() - content.Top(), std::min(shift.y, window.Bottom() - content.Bottom()));
    return shift;
  }
  // Content that fits is held at the pivot along its free axis. If the pivot lies at y 10 in the
  // window and y 8 in the content, free rows get 2 whatever shift was asked for.
  const Vec2 alignment = window.At(_container->_gridPivot) - content.At(_container->_gridPivot);
  return {hasFreeColumns ? alignment.x : shift.x, hasFreeRows ? alignment.y : shift.y};
}

bool UIScroll::HasOwnFinger(const Touches& touches) const {
  return std::ranges::find(touches, _touchFingerId, &Touch::fingerId) != touches.end();
}

// All three go together: a leftover sum would turn the next touch into a drag too early, and a
// leftover flag would keep that drag from releasing the entries.
void UIScroll::StopDrag() {
  _touchFingerId = kNoFinger;
  _totalShift = {};
  _isItemsTouchUpManual = false;
}
