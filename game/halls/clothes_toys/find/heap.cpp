/*
 * Scatters toys over the collider's area and brings strays back, with the lower toys in front.
 * Init() has to run first, as it fixes the set of toys, the area's heights and each toy's foot
 * shift, on which all placing rests. Heights are chosen for the foot and then turned into toy
 * positions; ToysSortZ() follows, because depth depends on the place. A returning toy can be
 * touched again only when its flight is over.
 */
#include "game/halls/clothes_toys/find/heap.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(ToysFind_Toy, Common_Item, _pid, _spriteRenderer, _jellyExt, _bottomPoint, _tutorialPoint,
                   _shadowSR);
REGISTER_COMPONENT(ToysFind_ToysController, Component, _toys, _transform, _collider2D);

namespace {

constexpr std::size_t kMostToys = 20;
constexpr float kMostTiltDegrees = 10;
constexpr float kDepthStep = 0.01f;
/// How far to either side the rays start that feel for the area's edges.
constexpr float kRayStart = 2;

}  // namespace

void ToysFind_Toy::init() {
  _tutorialPoint->SetActive(false);
  _jelly->_transform->SetLocalAngle(Random::Range(-kMostTiltDegrees, kMostTiltDegrees));
  // With the toy at y 1.5 and its foot at 1.2 the shift is 0.3, which GetPosRnd() adds to a floor
  // height.
  _bottomShift = _transform->Position() - _bottomPoint->Position();
  SetTouchable(true);
}

void ToysFind_Toy::onTouch_Down(Ref<TouchObject>, const Touches&) {
  _shadowSR->SetEnabled(false);
  // It may be taken out of the trolley again.
  ResetPoint();
  _anim->OnTouchDown();
}

void ToysFind_Toy::SetWrong(Ref<ToysFind_ToysController> toysController) {
  _jellyExt->Play({this, [this, toysController] {
                     ResetPoint();
                     toysController->SetToyBack(this, true);
                   }});
}

void ToysFind_Toy::onItemAnim_BackComplete() {
  AudioController::instance->Play(ASound::TFind_ItemPut);
  _shadowSR->SetEnabled(true);
  _jelly->Play();
  SetTouchable(true);
}

void ToysFind_ToysController::onWired() {
  DefaultToOwn(_transform, _collider2D);
  DefaultToDescendants(_toys);
}

void ToysFind_ToysController::Init(const actionItem& onToyTouchDown, const actionItem& onToyTouchUp,
                                   const actionItem& onToyMoveUpdate, const actionItem& onToyPointComplete,
                                   const actionItem& onToyBackComplete) {
  Random::Shuffle(_toys);
  // Of 26 shuffled toys, six are switched off and leave the list.
  for (; _toys.size() > kMostToys; _toys.pop_back()) _toys.back()->GetNode().SetActive(false);

  const Rect area = _collider2D->Bounds();
  _border_y = {area.At({0, -1}).y, area.At({0, 1}).y};
  for (const auto& toy : _toys) {
    toy->OnItem_TouchDown = onToyTouchDown;
    toy->OnItem_TouchUp = onToyTouchUp;
    toy->OnItem_MoveUpdate = onToyMoveUpdate;
    toy->OnItem_PointComplete = onToyPointComplete;
    toy->OnItem_BackComplete = onToyBackComplete;
    toy->Init();
    // Comes after the toy's Init(), because GetPosRnd() needs the foot shift measured there.
    toy->_transform->SetPosition(GetPosRnd(*toy));
  }
  ToysSortZ();
}

void ToysFind_ToysController::SetToyBack(Ref<ToysFind_Toy> toy, bool isPosRnd) {
  // A touched toy has left the list, and ToysSortZ() gives depths to listed toys only.
  if (std::ranges::count(_toys, toy) == 0) _toys.push_back(toy);
  toy->SetTouchable(false);

  // The toy tries its new place for a moment, to be given a depth there and to remember it.
  Node& node = *toy->_transform;
  const Vec3 start = node.Position();
  node.SetParent(_transform);
  node.SetLocalScale(1);
  node.SetPosition(isPosRnd ? GetPosRnd(*toy) : GetPos(*toy));
  ToysSortZ();
  toy->_anim->SetTransformKey("init");
  node.SetPosition(start);
  toy->PlayAnim("init");
}

void ToysFind_ToysController::SetTouchable(bool flag) {
  for (const auto& toy : _toys) {
    toy->SetTouchable(flag);
    toy->_touchObject->SetTouchUpOutsideManual();
  }
}

// Casts a ray inward from each side and looks for this collider among all the hits, so toys in the
// way do not count. With edges at -1.5 and 1.5, a toy 0.4 wide gets -1.3 to 1.3, and one 4 wide
// gets 0 to 0: the cap on the inset keeps the range from turning round. A side whose ray misses
// counts as 0.
Vec2 ToysFind_ToysController::GetBorderX(float y, float sizex) const {
  const auto edge = [&](float side) {
    const auto hits = Physics2D::RaycastAll({side * kRayStart, y}, {-side, 0});
    const auto hit = std::ranges::find(hits, _collider2D, &Physics2D::RayHit::collider);
    return hit == hits.end() ? 0 : hit->point.x;
  };
  const float left = edge(-1);
  const float right = edge(1);
  const float inset = std::min(sizex, right - left) / 2;
  return {left + inset, right - inset};
}

Vec3 ToysFind_ToysController::GetPosRnd(const ToysFind_Toy& toy) const {
  const float y = Helper::RndRange(_border_y);
  const float x = Helper::RndRange(GetBorderX(y, toy._objectSize->GetSize().x));
  return {x, y + toy.BottomShift().y, _transform->Position().z};
}

// Clamps the foot and moves the toy by the same difference: with a right limit of 1.3, a foot at x
// 1.6 shifts the toy 0.3 to the left, and a foot within both ranges leaves it in place.
Vec3 ToysFind_ToysController::GetPos(const ToysFind_Toy& toy) const {
  const auto within = [](Vec2 range, float value) { return std::min(std::max(value, range.x), range.y); };
  const Vec2 foot = toy._bottomPoint->Position();
  const Vec2 inside{within(GetBorderX(foot.y, toy._objectSize->GetSize().x), foot.x),
                    within(_border_y, foot.y)};
  return toy._transform->Position() + (inside - foot);
}

// Sorts by lower edge, highest first, and steps z down from the heap's own: with the heap at z 0,
// 20 toys run from 0 to -0.19. The stable sort keeps toys of equal height from trading depths.
void ToysFind_ToysController::ToysSortZ() {
  std::ranges::stable_sort(_toys, std::greater(),
                           [](const auto& toy) { return toy->_objectSize->GetPosition(0, -1).y; });
  float z = _transform->Position().z;
  for (const auto& toy : _toys) {
    toy->_transform->SetZ(z);
    z -= kDepthStep;
  }
}
