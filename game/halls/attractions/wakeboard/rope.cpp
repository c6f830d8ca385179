/*
 * Keeps a curved line running between three points and makes it taut or slack by tweening the
 * frequency of the spring at its middle. Init places the far and middle points, Go wakes the body
 * and tightens, and OnGo_Complete reports that and starts a repeating tug. Stop ends whichever
 * tween runs and eases back to slack. Meanwhile the late frame moves the near point after the
 * hands.
 */
#include "game/halls/attractions/wakeboard/rope.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/render/line_renderer.h"
#include "game/framework/camera/camera_controller.h"

REGISTER_COMPONENT(AttractionsBeach_CharacterRope, Component, _point0, _point1, _point2, _point0Fix,
                   _curvedLine, _springJoint, _rigidbody2D, _frequncyRange);
REGISTER_RECORD(AttractionsBeach_CharacterHandle_Position, _character, _localPos);
REGISTER_COMPONENT(AttractionsBeach_CharacterHandle, Component, _positions);

namespace {

constexpr float kBeyondTheEdge = 0.1f;
constexpr float kSecondsATug = 1;

}  // namespace

void AttractionsBeach_CharacterRope::onWired() {
  DefaultToDescendants(_curvedLine, _springJoint, _rigidbody2D);
}

void AttractionsBeach_CharacterRope::Init() {
  _point2->SetX(CameraController::CameraSize().x / 2 + kBeyondTheEdge);
  const float middle = (_point0->Position().x + _point2->Position().x) / 2;
  // The anchor moves as far as the middle point is about to, so this comes before SetX, after
  // which the difference would be 0. With ends at -1 and 5.1 the middle is 2.05, and a point at
  // 1.5 shifts the anchor by 0.55.
  _springJoint->connectedAnchor.x += middle - _point1->Position().x;
  _point1->SetX(middle);
}

void AttractionsBeach_CharacterRope::Go(float time, Callback<> onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  _rigidbody2D->bodyType = Rigidbody2D::BodyType::Dynamic;
  Tighten(_frequncyRange.y, time, {this, &AttractionsBeach_CharacterRope::OnGo_Complete});
}

void AttractionsBeach_CharacterRope::OnGo_Complete() {
  _onActionComplete.CallOnce();
  Tighten(_frequncyRange.z, kSecondsATug, {}, true);
}

void AttractionsBeach_CharacterRope::Stop(float time) {
  // The tug loops with no end of its own and would go on writing the frequency against the new
  // tween.
  TweenEngine::Stop(GetNode());
  Tighten(_frequncyRange.x, time, {});
}

void AttractionsBeach_CharacterRope::Tighten(float frequency, float time, Callback<> onComplete,
                                             bool toAndFro) {
  // Starts from the frequency of the moment, so a change halfway through brings no jump.
  TweenEngine::ValueTo(GetNode(), _springJoint->frequency, frequency,
                       {.time = time,
                        .ease = EaseType::easeInOutSine,
                        .loop = toAndFro ? TweenEngine::LoopType::pingPong : TweenEngine::LoopType::none,
                        .onUpdate = {this, &AttractionsBeach_CharacterRope::OnFrequncy_Update},
                        .onComplete = std::move(onComplete)});
}

void AttractionsBeach_CharacterRope::onLateFrame() {
  if (_point0->Position() == _point0Fix->Position()) return;
  _point0->SetPosition(_point0Fix->Position());
  _curvedLine->Redraw();
}

void AttractionsBeach_CharacterHandle::Init(CHARACTER characterType) {
  const auto own =
      std::ranges::find(_positions, characterType, &AttractionsBeach_CharacterHandle_Position::_character);
  if (own != _positions.end()) GetNode().SetLocalPosition(own->_localPos);
}
