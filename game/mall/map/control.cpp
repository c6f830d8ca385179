/*
 * Walks the child's animal for as long as an arrow is held. A touch sets the direction and the
 * clip; each held frame then asks GetPos for the next point, lets UpdatePos move trolley, animal
 * and camera, and lets checkPos tell whether an end is reached, where that side's arrow hides. The
 * curve variant replaces GetPos and checkPos with steps along sampled points, and can also walk by
 * itself through a tween that shares UpdatePos.
 */
#include "game/mall/map/control.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/mall/map/camera.h"
#include "game/mall/map/luggage.h"

REGISTER_COMPONENT(Map_CharacterControl, Map_CharacterPlugin, _arrowLeft, _arrowRight, _shakerLeft,
                   _shakerRight, _speed);
REGISTER_COMPONENT(Map_CharacterControlBezier, Map_CharacterControl, _curve, _curveSpeed);

namespace {

void HideArrow(ButtonGeneral& arrow) {
  if (!arrow.Hide()) return;
  // A hold is ended by hand before the arrow stops taking touches, so that the walk does not go on
  // without a release.
  if (arrow._touchObject->IsHeld()) arrow._touchObject->SetTouchUpUniversalManual();
  arrow.SetTouchable(false);
}

}  // namespace

void Map_CharacterControl::init() {
  for (const auto& arrow : {_arrowLeft, _arrowRight}) {
    const float sign = arrow == _arrowLeft ? -1 : 1;
    arrow->OnButtonGeneral_TouchDown.Subscribe(this, [this, sign] { OnArrow_TouchDown(sign); });
    arrow->OnButtonGeneral_DownStayUpdate.Subscribe(this, &Map_CharacterControl::OnArrow_DownStayUpdate);
    arrow->OnButtonGeneral_TouchUpUniversal.Subscribe(this, &Map_CharacterControl::OnArrow_TouchUp);
    arrow->OnButtonGeneral_ShowComplete.Subscribe(this, &Map_CharacterControl::OnArrow_ShowComplete);
    arrow->Init();
  }
  init_control();
}

void Map_CharacterControl::Show() {
  const int side = checkPos();
  // At the left end (-1) just the right arrow shows, at the right end (1) just the left one, and
  // in between (0) both.
  if (side >= 0) _arrowLeft->Show();
  if (side <= 0) _arrowRight->Show();
}

void Map_CharacterControl::Hide() {
  HideArrow(*_arrowLeft);
  HideArrow(*_arrowRight);
}

void Map_CharacterControl::OnArrow_ShowComplete() {
  if (!TutorialController::instance->IsPlay()) TutorialController::instance->Play("ArrowControl", false);
  // The first arrow to finish showing starts both shakers; after that they resume when the arrows
  // are let go.
  if (!std::exchange(_isShowFirst, true)) PlayShakes();
}

void Map_CharacterControl::OnArrow_TouchDown(float sign) {
  AudioController::instance->Play(ASound::Common_ArrowClick);
  TutorialController::instance->Stop("ArrowControl", true);
  _sign = sign;
  _direction->Set(sign);
  _player->Move();
  _shakerLeft->Stop(1);
  _shakerRight->Stop(1);
  OnCharacter_ControlTouchDown(this);
}

void Map_CharacterControl::OnArrow_DownStayUpdate() {
  // The step comes before the check, because checkPos measures from where the camera has followed
  // to.
  UpdatePos(GetPos());
  if (const int side = checkPos(); side != 0) return HideArrow(side < 0 ? *_arrowLeft : *_arrowRight);
  _arrowLeft->Show();
  _arrowRight->Show();
}

void Map_CharacterControl::OnArrow_TouchUp() {
  // With both arrows held, lifting one finger does not end the walk.
  if (_arrowLeft->_touchObject->IsHeld() || _arrowRight->_touchObject->IsHeld()) return;
  TutorialController::instance->Play("LocationSelect", false);
  _player->Idle();
  PlayShakes();
}

void Map_CharacterControl::PlayShakes() {
  _shakerLeft->Play();
  _shakerRight->Play();
}

Vec3 Map_CharacterControl::GetPos() {
  return _transform->Position() + Vec2{Time::Delta() * _sign * _speed, 0};
}

void Map_CharacterControl::UpdatePos(Vec3 point) {
  // The trolley needs the distance of this step, so it is told before the node moves; afterwards
  // the difference would be 0.
  _cart->OnMoveUpdate(point.x - _transform->Position().x);
  _transform->SetPosition(point);
  Map_Camera::instance->Set(point);
}

// Also pulls the animal back into view. With a view 10 wide the reach is 5 - 0.75 = 4.25, so an
// animal 5 right of the middle is put at 4.25 and the result is 1.
int Map_CharacterControl::checkPos() {
  const float middle = CameraController::instance->TransformMain()->Position().x;
  const float reach = CameraController::CameraSize().x / 2 - Map_Camera::kWalkerMargin;
  const float offset = _transform->Position().x - middle;
  if (std::abs(offset) <= reach) return 0;
  _transform->SetX(middle + Sign(offset) * reach);
  return offset < 0 ? -1 : 1;
}

void Map_CharacterControlBezier::init_control() {
  // Both ends are sampled, which makes one point more than the resolution: 101 points for 100.
  for (int i = 0; i <= _curve->Resolution(); ++i)
    _points.push_back(_curve->GetPointAt(InverseLerp(0, Resolution(), static_cast<float>(i))));
}

Vec3 Map_CharacterControlBezier::NearestSample() const {
  // Halves go to the even index.
  return GetCurvePos(static_cast<int>(std::lrint(_t)));
}

Vec3 Map_CharacterControlBezier::GetPos() {
  // At speed 1.125, resolution 100 and length 15 this advances 1.125 * 100 / 15 = 7.5 samples a
  // second. The clamp lands exactly on 0 or the resolution, which the comparisons in checkPos rely
  // on.
  _t = std::clamp(_t + Time::Delta() * _sign * SamplesPerSecond(), 0.0f, Resolution());
  return NearestSample();
}

int Map_CharacterControlBezier::checkPos() { return _t == 0 ? -1 : _t == Resolution() ? 1 : 0; }

void Map_CharacterControlBezier::MoveTo(float t, actionCharacterPlugin onActionComplete) {
  _direction->Set(t - _t);
  _player->Move();
  const auto walk = [this](float value) {
    // Kept up to date on the way, so that after StopMove the arrows go on from where the animal
    // stands.
    _t = value;
    UpdatePos(NearestSample());
  };
  const auto arrive = [this, onActionComplete = std::move(onActionComplete)] { onActionComplete(this); };
  TweenEngine::ValueTo(GetNode(), _t, t,
                       {.speed = SamplesPerSecond(), .onUpdate = {this, walk}, .onComplete = {this, arrive}});
}

void Map_CharacterControlBezier::StopMove() { TweenEngine::Stop(GetNode()); }

int Map_CharacterControlBezier::GetCurveId(Vec2 point) const {
  // Distances 3, 1, 2 give sample 1. If they keep falling nothing is found, and the last sample is
  // taken; the points must have been filled by init_control.
  const auto nearest = std::ranges::adjacent_find(
      _points, [point](Vec2 sample, Vec2 next) { return Distance(next, point) > Distance(sample, point); });
  return static_cast<int>(std::min(nearest, _points.end() - 1) - _points.begin());
}
