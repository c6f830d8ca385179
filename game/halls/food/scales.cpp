/*
 * Turns a weight into a needle angle, lets the needle's progress move the tray, and offers a
 * ticket when the target lies in the goal band. Each task has its own goal, which also fixes the
 * weight at full scale, so the goal has to be added before that task is weighed. A press on the
 * button shows the goal's ticket; dropped on a bag, it leaves its picture there and goes back to
 * the printer for the next one.
 */
#include "game/halls/food/scales.h"

#include <limits>

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_transform.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/buttons/plugins.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/food/weighed_bag.h"

REGISTER_COMPONENT(Food_ScalesArrow, Component, _transform, _angleTotalRange, _angleGoalRange);
REGISTER_COMPONENT(Food_ScalesTray, Component, _transform, _container, _positionTotalRange,
                   _positionNormalRange);
REGISTER_COMPONENT(Food_ScalesButton, ButtonGeneral);
REGISTER_COMPONENT(Food_ScalesTicket, Common_Item, _spriteRenderer, _jellyExt, _objectAnimation);
REGISTER_COMPONENT(Food_Scales, Component, _transform, _arrow, _tray, _button, _ticket, _jelly);

namespace {

constexpr float kDegreesPerSecond = 10;
constexpr std::string_view kTicketHint = "Food_TicketDrag";

/// The way from one angle to another, the shorter way round.
float ShortTurn(float from, float to) {
  // Repeat brings the difference into 0 to 360, and more than half a turn becomes a turn the other
  // way. From -170 to 170 the difference is 340, so the result is -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

}  // namespace

float Food_ScalesArrow::Normalized(float angle) {
  // Corrects by one full turn at most, which is enough for angles between -540 and 540: 300
  // becomes -60.
  if (angle > 180) return angle - 360;
  if (angle < -180) return angle + 360;
  return angle;
}

void Food_ScalesArrow::Init() {
  _taskCur = -1;
  _weightCur = 0;
  SetAngle(GetAngle(0));
}

void Food_ScalesArrow::AddGoal(int task, float weightGoal, Sprite ticketSprite) {
  const float tx = _angleTotalRange.x;
  const float ty = _angleTotalRange.y;
  const float middle = _angleGoalRange.x + (_angleGoalRange.y - _angleGoalRange.x) * 0.5f;
  // The share of the full swing at which the middle of the band lies. With the default ranges the
  // middle is 0, so p = (0 - 60) / (-60 - 60) = 0.5, and a goal of 2 gives a full scale of 4.
  const float p = tx == ty ? 0 : Clamp01((middle - tx) / (ty - tx));
  const float weightMax = weightGoal / p;
  if (const auto goal = _goals.find(task); goal != _goals.end())
    goal->second.Set(weightGoal, weightMax, std::move(ticketSprite));
  else
    _goals.emplace(task, Food_ScalesGoal(weightGoal, weightMax, std::move(ticketSprite)));
}

const Food_ScalesGoal* Food_ScalesArrow::GoalCur() const {
  const auto goal = _goals.find(_taskCur);
  return goal == _goals.end() ? nullptr : &goal->second;
}

float Food_ScalesArrow::GetAngle(float weight) const {
  float t = 0;
  // Without a goal the weight is divided by the largest float, so for ordinary weights the needle
  // practically stays at the empty angle.
  if (const auto* goal = GoalCur())
    t = goal->WeightMax() == 0 ? 0 : Clamp01(weight / goal->WeightMax());
  else
    t = Clamp01(weight / std::numeric_limits<float>::max());
  // Takes the shorter way between the two ends. The default 60 to -60 gives 240 and then -120, so
  // half the full weight points at 60 - 60 = 0.
  float d = Repeat(_angleTotalRange.y - _angleTotalRange.x, 360);
  if (d > 180) d -= 360;
  return _angleTotalRange.x + d * t;
}

void Food_ScalesArrow::SetWeight(int task, float weight) {
  // Keeps a repeated call from restarting the swing and raising its completion again. A negative
  // task differs from a current task that is set, so such a call goes on even at the same weight.
  if (task == _taskCur && weight == _weightCur) return;
  if (task >= 0) _taskCur = task;
  _weightCur = weight;
  _angleTo = GetAngle(weight);
  _angleStart = _transform->LocalAngle();
  const float turn = ShortTurn(_angleStart, _angleTo);
  // A swing still under way must end first, or two tweens would turn the same needle.
  TweenEngine::Stop(*_transform);
  // Tweens the turn relative to the start angle, which avoids a jump where angles wrap. The time
  // grows with the turn: 60 degrees at 10 per second take 6 seconds.
  TweenEngine::ValueTo(*_transform, 0, turn,
                       {.time = std::abs(turn) / kDegreesPerSecond,
                        .ease = EaseType::easeOutElastic,
                        .onUpdate = {this, [this](float value) { SetAngle(_angleStart + value); }},
                        .onComplete = {this, [this] { OnArrow_AngleComplete(); }}});
}

// Judges the target, so the elastic overshoot of the needle can't change the answer. Angles fall
// as weight grows: with the default band, -20 gives 1, 20 gives -1, and both 8 and -8 still give
// 0.
int Food_ScalesArrow::CheckWeight() const {
  const float angle = Normalized(_angleTo);
  if (angle < _angleGoalRange.y) return 1;
  if (angle > _angleGoalRange.x) return -1;
  return 0;
}

void Food_ScalesArrow::SetAngle(float z) {
  z = Normalized(z);
  _transform->SetLocalAngle(z);
  // Progress must be stored before the update is raised, because the tray reads it in that
  // callback.
  _progressCur = InverseLerp(_angleTotalRange.x, _angleTotalRange.y, z);
  OnArrow_AngleUpdate();
}

void Food_ScalesTray::Set(float p) {
  // Progress is clamped first and the height after it. With a normal range of (1, 0) and a total
  // range of (0.9, 0.2), p = 0.5 gives 0.5, while p = 0 gives 1, which is cut to 0.9.
  float h = _positionNormalRange.x + Clamp01(p) * (_positionNormalRange.y - _positionNormalRange.x);
  if (h > _positionTotalRange.x)
    h = _positionTotalRange.x;
  else if (h < _positionTotalRange.y)
    h = _positionTotalRange.y;
  const Vec3 local = _transform->LocalPosition();
  _transform->SetLocalPosition({local.x, h, local.z});
}

void Food_ScalesButton::init() {
  _pluginIdle = GetPlugin<ButtonPlugin_Idle>();
  _pluginSkin = GetPlugin<ButtonPlugin_Skin>();
}

void Food_ScalesButton::SetTouchable(bool flag) {
  _pluginIdle->SetEnable(flag);
  if (flag) {
    _pluginIdle->Play();
    _pluginSkin->Set(1);
  } else {
    _pluginIdle->Stop(1);
    _pluginSkin->Set(0);
  }
  ButtonGeneral::SetTouchable(flag);
}

bool Food_ScalesButton::IsLit() const { return _pluginSkin->SkinId() == 1; }

void Food_ScalesTicket::init() { _objectAnimation->Init(); }

void Food_ScalesTicket::Show(const Sprite& sprite) {
  _spriteRenderer->sprite = sprite;
  _objectAnimation->Play({}, {this, [this](auto, auto) { OnShow_Complete(); }}, "show");
}

void Food_ScalesTicket::OnShow_Complete() {
  TutorialController::instance->Play(kTicketHint, false);
  // Makes the printed position the place that a missed drop returns to. Touch is switched on only
  // after this, so no drag can start without it.
  _anim->SetTransformKey("show");
  _jelly->Play();
  _jellyExt->Play();
  SetTouchable(true);
}

void Food_ScalesTicket::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::FCommon_StickerTake);
  _jellyExt->Stop();
}

void Food_ScalesTicket::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  SetTouchable(false);
  // The ticket's centre decides, not the finger. The bag is remembered because
  // onItemAnim_PointComplete needs it after the flight.
  _bag = FindPointsController<Food_Bag>(GetRect().Center());
  if (_bag) {
    TutorialController::instance->Stop(kTicketHint, true);
    PlayAnim(_bag->_ticket->_transform, "");
  } else {
    PlayAnim("show");
  }
}

void Food_ScalesTicket::onItemAnim_BackComplete() {
  _jelly->Play();
  _jellyExt->Play();
  SetTouchable(true);
}

void Food_ScalesTicket::onItemAnim_PointComplete() {
  AudioController::instance->Play(ASound::FCommon_StickerStick);
  _bag->SetTicket(_spriteRenderer->sprite);
  // The bag now shows the picture, so the ticket itself returns to its initial place and hides,
  // ready to be printed again.
  _anim->_objectTransform->Load("init");
  _objectAnimation->Play("hide");
}

void Food_Scales::onWired() { DefaultToOwn(_transform); }

void Food_Scales::Init() {
  _button->OnButtonGeneral_Click.Subscribe(this, &Food_Scales::OnButton_Click);
  // Init comes before SetTouchable, which uses the plugins fetched in the button's init.
  _button->Init();
  _button->SetTouchable(false);
  // Both callbacks are set before the arrow's Init, whose first SetAngle already moves the tray.
  // The lambda reads OnScales_AngleComplete only when a swing ends, so a counter may assign it
  // later.
  _arrow->OnArrow_AngleComplete = {this, [this] { OnScales_AngleComplete(); }};
  _arrow->OnArrow_AngleUpdate = {this, [this] { _tray->Set(_arrow->ProgressCur()); }};
  _arrow->Init();
  _ticket->Init();
}

bool Food_Scales::SetWeight(int task, float weight) {
  _arrow->SetWeight(task, weight);
  if (!_canTicketPrint) return false;
  // Uses the target angle, so the button can light up while the needle is still swinging. Both
  // ends of the band count as inside, as in CheckWeight.
  const float angle = _arrow->AngleTo();
  const bool isAllowed = _arrow->_angleGoalRange.y <= angle && angle <= _arrow->_angleGoalRange.x;
  _button->SetTouchable(isAllowed);
  return isAllowed;
}

void Food_Scales::OnButton_Click(Ref<ButtonGeneral>) {
  AudioController::instance->Play(ASound::FCommon_Scales_BtnClick);
  // Switched off at once, so that a second press can't print the ticket again.
  _button->SetTouchable(false);
  OnScales_ButtonClick();
  // No ticket appears if the current task has no goal, though the click has been reported by then.
  if (const auto* goal = _arrow->GoalCur()) _ticket->Show(goal->TicketSprite());
}
