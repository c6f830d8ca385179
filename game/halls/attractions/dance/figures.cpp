/*
 * Keeps one shape after another drifting down the lane and tells the buttons which of them
 * matches. The controller takes a shape from the pool, connects its callbacks and starts its move,
 * and the start of that move marks the matching button. A hit fades the shape out, while a miss
 * lets it run to the end of the lane. Both ways lead through setPool() to OnFigure_HideComplete,
 * which creates the next shape, so that callback is what keeps the chain going.
 */
#include "game/halls/attractions/dance/figures.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/halls/attractions/dance/dance_floor.h"

REGISTER_RECORD(AttractionsDance_FigureSkin, _figureType, _sprite);
REGISTER_COMPONENT(AttractionsDance_Figure, ObjectPoolItem, _skins, _spriteRenderer, _objectAnimation,
                   _jelly);
REGISTER_COMPONENT(AttractionsDance_Button, Component, _figureType, _tutorialPoint, _touchObject, _shake,
                   _jelly);
REGISTER_COMPONENT(AttractionsDance_FiguresController, Component, _poolFigures, _pointFrom, _pointTo,
                   _speedRange);

namespace {

constexpr float kSecondsBeforeDrift = 0.25f;

}  // namespace

void AttractionsDance_Figure::onWired() { DefaultToDescendants(_spriteRenderer, _objectAnimation, _jelly); }

void AttractionsDance_Figure::initPool() { _objectAnimation->Init(); }

void AttractionsDance_Figure::Init(Vec3 posfrom, Vec3 posto, float speed) {
  // Instances are reused, so the collected flag, the skin and the animation point of the last pass
  // must all be replaced here.
  _isCollect = false;
  const auto skin = Random::Pick(_skins);
  _spriteRenderer->sprite = skin._sprite;
  _figureType = skin._figureType;
  _objectAnimation->Set("init", 1);

  GetNode().SetPosition(posfrom);
  // The move is along y alone, so the x of `posto` has no effect. At a speed of 0.25, a lane 2
  // units high takes 8 seconds after the delay.
  TweenEngine::MoveTo(GetNode(), {.y = posto.y},
                      {.speed = speed,
                       .delay = kSecondsBeforeDrift,
                       .onStart = {this, &AttractionsDance_Figure::OnMove_ShowStart},
                       .onComplete = {this, &AttractionsDance_Figure::OnMove_Complete}});
}

// A wrong press only makes the shape bounce. It stays in the lane and can still be hit until the
// move ends.
bool AttractionsDance_Figure::SetButton(DANCE_FIGURE_TYPE type) {
  if (type == _figureType) {
    _isCollect = true;
    // The first callback makes the controller forget the shape, so later presses are not judged
    // against it. The second returns it to the pool once it has faded. The drift is not stopped
    // here and goes on during the fade.
    _objectAnimation->Play({this, [this] { OnFigure_HideStart(this); }}, {this, [this] { SetPool(); }},
                           "hide");
  } else {
    _jelly->Play();
  }
  return _isCollect;
}

void AttractionsDance_Figure::OnMove_Complete() {
  // A hit at the last moment is still a hit: the shape goes when it has faded.
  if (_isCollect) return;
  // This quietens the music and the loudspeakers. The animal is stopped separately, when the
  // controller hears that an uncollected shape is gone.
  GameMainClass::instance.As<AttractionsDance_General>()->SetDance(false);
  _objectAnimation->Stop();
  SetPool();
}

void AttractionsDance_Figure::setPool() {
  // A collected shape may still be drifting, and a move left running would carry over into its
  // next pass.
  TweenEngine::Stop(GetNode());
  _jelly->Stop();
  // This comes last because the handler starts the next shape straight away.
  OnFigure_HideComplete(this);
}

void AttractionsDance_Button::onWired() { DefaultToDescendants(_touchObject, _shake, _jelly); }

void AttractionsDance_Button::Init() {
  _touchObject->Init();
  _touchObject->SetTouchable(true);
  SetTutorialShow(false);
}

void AttractionsDance_Button::SetTutorialShow(bool flag) {
  _tutorialPoint->SetActive(flag);
  if (flag) _jelly->Play();
}

void AttractionsDance_Button::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  // A press during the bounce is dropped entirely, so quick repeated taps count once.
  if (_shake->ShakeState() != Shake_Main::SHAKE_STATE::stop) return;
  _jelly->Stop();
  _shake->Play();
  OnButton_Click(this);
}

void AttractionsDance_FiguresController::Init(Ref<AttractionsDance_Character> character,
                                              std::vector<Ref<AttractionsDance_Button>> buttons) {
  _character = character;
  _buttons = std::move(buttons);
}

void AttractionsDance_FiguresController::CreateFigure() {
  // After Stop() the chain ends here, since nothing else asks for another shape.
  if (_isStop) return;
  _figure = _poolFigures->Get<AttractionsDance_Figure>();
  _figure->OnFigure_ShowStart = {this, &AttractionsDance_FiguresController::OnFigure_ShowStart};
  _figure->OnFigure_HideStart = {this, &AttractionsDance_FiguresController::OnFigure_HideStart};
  _figure->OnFigure_HideComplete = {this, &AttractionsDance_FiguresController::OnFigure_HideComplete};
  _figure->Init(_pointFrom->Position(), _pointTo->Position(), GetSpeed());
}

void AttractionsDance_FiguresController::OnFigure_ShowStart(Ref<AttractionsDance_Figure> figure) {
  // One pass both marks the matching button and clears the mark left by the previous shape.
  for (const auto& button : _buttons) button->SetTutorialShow(button->_figureType == figure->FigureType());
}

void AttractionsDance_FiguresController::OnFigure_HideComplete(Ref<AttractionsDance_Figure> figure) {
  // After a hit the animal dances on into the next shape. Only a miss sends it back to waiting.
  if (!figure->IsCollect()) _character->SetDance(false);
  CreateFigure();
}
