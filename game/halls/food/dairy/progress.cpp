/*
 * Keeps a count and eases the bar's width towards that count's share, frame by frame, then hides
 * the bar when it is full. `Init` has to come before `Add`, since it sets the full width and the
 * highest count.
 */
#include "game/halls/food/dairy/progress.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_animation.h"

REGISTER_COMPONENT(FoodMilk_Progress, Component, _lineSR, _objectAnimation, _speed, _sizeRange, _countRange);

void FoodMilk_Progress::onWired() { DefaultToOwn(_objectAnimation); }

void FoodMilk_Progress::Init(int countMax) {
  _sizeRange.y = _lineSR->Size().x;
  _countRange.y = static_cast<float>(countMax);
  _objectAnimation->Init();
  _lineSR->SetWidth(0);
}

void FoodMilk_Progress::Show() {
  _objectAnimation->Play({this, [this] { OnProgress_ShowComplete(); }}, "show");
}

void FoodMilk_Progress::Hide() {
  _objectAnimation->Play({this, [this] { OnProgress_HideComplete(); }}, "hide");
}

// Only sets the target, which `onFrame` then approaches. With ranges that start at 0, a count of
// 10 out of 15 on a bar 3 wide gives a width of 2.
void FoodMilk_Progress::Add(float steep) {
  _countCur = std::clamp(_countCur + steep, _countRange.x, _countRange.y);
  _sizeTo = GetSize();
}

float FoodMilk_Progress::GetSize() const {
  return Lerp(_sizeRange.x, _sizeRange.y, InverseLerp(_countRange.x, _countRange.y, _countCur));
}

void FoodMilk_Progress::onFrame() {
  constexpr float kNearEnough = 0.01f;
  if (_lineSR->Size().x == _sizeTo) return;
  const float width = Lerp(_lineSR->Size().x, _sizeTo, Time::Delta() * _speed);
  // Each step covers just a share of the gap, so the line is snapped to its target once close. The
  // widths are then equal, and the early return above keeps `Hide` from being called again.
  const bool hasArrived = std::abs(_sizeTo - width) < kNearEnough;
  _lineSR->SetWidth(hasArrived ? _sizeTo : width);
  if (hasArrived && _sizeTo == _sizeRange.y) Hide();
}
