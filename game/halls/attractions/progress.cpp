/*
 * Turns a progress value into the width of a sprite and reports once when a full bar has been
 * reached. The requested value is stored at once, while the width may follow over time, and
 * completion is checked when the width arrives.
 */
#include "game/halls/attractions/progress.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_animation.h"

REGISTER_COMPONENT(Attractions_Progress, Component, _progressSR, _objectAnimation);

void Attractions_Progress::onWired() { DefaultToOwn(_objectAnimation); }

void Attractions_Progress::Init() {
  _objectAnimation->Init();
  // Call Init() once only: the next line empties the fill, and a second call would take that zero
  // width as the full one.
  _initSize = _progressSR->Size();
  Set(0, 0);
}

void Attractions_Progress::Set(float progress, float speed) {
  // From 0.4 to 0.5 at 0.1 a second takes 1 second. A smaller target gives a negative time and is
  // applied at once below.
  const float seconds = speed == 0 ? 0 : (progress - _progress) / speed;
  const float width = Clamp01(progress) * _initSize.x;
  _progress = progress;
  if (seconds <= 0) {
    SetWidth(width);
    CheckComplete();
    return;
  }
  // Starting from the width now shown avoids a jump when a new value comes during a fill.
  TweenEngine::ValueTo(GetNode(), _progressSR->Size().x, width,
                       {.time = seconds,
                        .ease = EaseType::easeInOutSine,
                        .onUpdate = {this, &Attractions_Progress::SetWidth},
                        .onComplete = {this, &Attractions_Progress::CheckComplete}});
}

void Attractions_Progress::Show() { _objectAnimation->Play("show"); }

void Attractions_Progress::Hide() { _objectAnimation->Play("hide"); }

void Attractions_Progress::SetWidth(float width) { _progressSR->SetSize({width, _initSize.y}); }

void Attractions_Progress::CheckComplete() {
  if (_progress >= 1) OnProgress_Complete.CallOnce();
}
