/*
 * Chooses which cart skin is shown and rolls the wheels by the distance travelled. The controller
 * turns its speed into a distance each frame, and a skin hands the distance it receives to its
 * sets of wheels.
 */
#include "game/mall/shopping/trolley.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"

REGISTER_COMPONENT(Common_CartWhell, Component, _transforms);
REGISTER_COMPONENT(Common_CartSkin, Component, _whells);
REGISTER_COMPONENT(Common_CartSkinsController, Component, _skins, _sid, _moveSpeed);
REGISTER_COMPONENT(Common_OwnCart, Component, _container, _skinsController, _selectTransform);

void Common_CartWhell::OnMoveUpdate(float t) {
  constexpr float kDegreesPerUnit = 600;
  // The sign is dropped, so wheels turn the same way in either direction: both 0.5 and -0.5 add
  // 300 degrees.
  for (const auto& wheel : _transforms)
    wheel->SetLocalAngle(wheel->LocalAngle() + std::abs(t) * kDegreesPerUnit);
}

void Common_CartSkin::OnMoveUpdate(float t) {
  for (const auto& wheels : _whells) wheels->OnMoveUpdate(t);
}

void Common_CartSkinsController::Set(int sid) {
  // -1 draws a random skin; any other value must be an index into `_skins`.
  _sid = sid == -1 ? Random::Index(_skins.size()) : sid;
  for (const auto& skin : _skins) skin->Init(skin == _skins.at(_sid));
}

void Common_CartSkinsController::onFrame() {
  if (_moveSpeed != 0) OnMoveUpdate(_moveSpeed * Time::Delta());
}

void Common_OwnCart::Init() {
  _container->Init();
  _skinsController->Init();
  _skinsController->SetChosen();
}

void Common_OwnCart::SetScale(float scale, float speed) {
  // Ends a scaling still in progress, so two tweens do not drive the same node.
  TweenEngine::Stop(*_selectTransform);
  TweenEngine::ScaleTo(*_selectTransform, {scale, scale}, {.speed = speed, .ease = EaseType::easeInOutSine});
}
