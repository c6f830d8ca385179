/*
 * Turns one level between 0 and 1 into the look of a stack of coloured layers. The controller
 * splits the level into equal shares and gives each layer its own fill, from which the layer works
 * out its height, alpha, visibility and mask. Init has to come first, because it takes the layers'
 * present heights as empty.
 */
#include "game/halls/cafe/cocktail/liquid.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/render/mask.h"
#include "engine/render/sprite_renderer.h"

REGISTER_COMPONENT(KafeCoctail_CupLiquid, Component, _transform, _liquidSR, _frontSR, _spriteMask, _yRange);
REGISTER_COMPONENT(KafeCoctail_LiquidsController, Component, _pointFull, _pointEmpty, _liquids, _changeSpeed);

namespace {

/// The share of a layer's fill over which it fades in.
constexpr float kFadeInShare = 0.05f;

}  // namespace

void KafeCoctail_CupLiquid::onWired() {
  DefaultToOwn(_transform, _spriteMask);
  DefaultToDescendants(_liquidSR);
}

void KafeCoctail_CupLiquid::Init() { _yRange.x = _transform->LocalPosition().y; }

void KafeCoctail_CupLiquid::Set(float t) {
  const float alpha = Clamp01(t / kFadeInShare);
  Vec3 place = _transform->LocalPosition();
  // With a range of -2 to 1, a fill of 0.5 puts the surface at -0.5.
  place.y = _yRange.x + Clamp01(t) * (_yRange.y - _yRange.x);
  _transform->SetLocalPosition(place);

  const bool isShown = t != 0;
  for (const auto& picture : {_liquidSR, _frontSR}) {
    picture->SetAlpha(alpha);
    picture->SetEnabled(isShown);
  }
  // A full layer needs no mask, so that a full glass costs no stencil.
  _spriteMask->SetEnabled(isShown && t != 1);
  _t = t;
}

void KafeCoctail_CupLiquid::SetColor(Color color) {
  _color = color;
  _liquidSR->color = color;
}

void KafeCoctail_LiquidsController::Init() {
  _colors.clear();
  for (const auto& liquid : _liquids) liquid->Init();
  Set(0);
}

void KafeCoctail_LiquidsController::Set(float t) {
  _t = t;
  const int n = LiquidsCount();
  if (n == 0) return;
  const float step = 1.0f / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    const float lo = step * static_cast<float>(i);
    const float hi = step * static_cast<float>(i + 1);
    // With four layers and a level of 0.6, layers 0 and 1 get 1, layer 2 gets about 0.4 and layer
    // 3 gets 0.
    _liquids[i]->Set(lo == hi ? 0 : Clamp01((t - lo) / (hi - lo)));
  }
}

void KafeCoctail_LiquidsController::SetColor(Color color) {
  // Rounds half to even, so that k pours of 1/n colour layer k however the sum of floats falls.
  const auto layer =
      static_cast<int>(std::nearbyint(static_cast<double>(_t * static_cast<float>(LiquidsCount()))));
  _liquids.at(layer)->SetColor(color);
  _colors.push_back(color);
}

float KafeCoctail_LiquidsController::Change(float dt) {
  const float before = _t;
  Set(std::clamp(_t + _changeSpeed * dt, 0.0f, 1.0f));
  // Dividing by the speed turns the clamped move back into seconds: at speed 0.1 and level 0.02, a
  // dt of -0.5 stops at 0 and returns -0.2. The speed must not be 0.
  return (_t - before) / _changeSpeed;
}

float KafeCoctail_LiquidsController::GetDy() const {
  const float height = _pointFull->LocalPosition().y - _pointEmpty->LocalPosition().y;
  return height * (1 - Clamp01(_t)) * GetNode().Scale().x;
}

Ref<KafeCoctail_CupLiquid> KafeCoctail_LiquidsController::GetLiquidTop() const {
  for (auto liquid = _liquids.rbegin(); liquid != _liquids.rend(); ++liquid) {
    if ((*liquid)->T() != 0) return *liquid;
  }
  // Empty when the glass is dry, which callers have to check.
  return {};
}
