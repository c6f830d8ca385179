/*
 * Drives renderer colours and image frames from a point's t. The tint base asks its subclasses for
 * renderers and targets, stores the colour pairs in `_ways` and blends along them on update.
 * References left empty in the content are filled from the subject's children at wiring.
 */
#include "game/framework/animation/look_plugins.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(ObjectAnimation_Tint, ObjectAnimation_Plugin, _easeType);
REGISTER_COMPONENT(ObjectAnimation_Alpha, ObjectAnimation_Tint, _alpha, _spriteRenderers);
REGISTER_COMPONENT(ObjectAnimation_AlphaTextMesh, ObjectAnimation_Tint, _alpha, _textsMesh);
REGISTER_COMPONENT(ObjectAnimation_Color, ObjectAnimation_Tint, _color, _spriteRenderers);
REGISTER_COMPONENT(ObjectAnimation_Image, ObjectAnimation_Plugin, _imageAnimation);

void ObjectAnimation_Tint::calc() {
  _ways.clear();
  for (const auto& renderer : renderers()) {
    if (renderer) _ways.push_back({renderer, renderer->color, target(renderer->color)});
  }
}

void ObjectAnimation_Tint::onOAPPlugin_Update(float t) {
  const float eased = EaseFunction::GetValue(_easeType, 0, 1, t);
  for (const auto& [renderer, from, to] : _ways) {
    // At an eased value of exactly 1 the stored target itself is assigned, so rounding in the
    // blend cannot leave the colour slightly off.
    if (renderer) renderer->color = eased == 1 ? to : from + (to - from) * eased;
  }
}

// Recalculates first, so the length is measured from the present colours. Two sprites fading from
// alpha 1 to 0 at speed 2 take |-2| / 2 / 2 = 0.5 seconds.
float ObjectAnimation_Tint::getTime(float speed) {
  calc();
  if (_ways.empty()) return 0;
  float change = 0;
  for (const Way& way : _ways) change += level(way.to) - level(way.from);
  return std::abs(change) / static_cast<float>(_ways.size()) / speed;
}

void ObjectAnimation_Alpha::onWired() {
  if (_spriteRenderers.empty()) _spriteRenderers = Subject().GetComponentsInChildren<SpriteRenderer>();
}

void ObjectAnimation_AlphaTextMesh::onWired() {
  if (_textsMesh.empty()) _textsMesh = Subject().GetComponentsInChildren<TextRenderer>();
}

void ObjectAnimation_Color::onWired() {
  if (_spriteRenderers.empty()) _spriteRenderers = Subject().GetComponentsInChildren<SpriteRenderer>();
}

void ObjectAnimation_Image::onWired() {
  if (!_imageAnimation) _imageAnimation = Subject().GetComponentInChildren<ImageAnimation>();
}

void ObjectAnimation_Image::onOAPPlugin_Update(float t) {
  const int count = _imageAnimation->GetFarmesCount();
  // The cast truncates: with 5 frames, t = 0.5 gives frame 2, and frame 4 comes only at t = 1.
  if (count > 0) _imageAnimation->SetFrame(static_cast<int>(Clamp01(t) * static_cast<float>(count - 1)));
}
