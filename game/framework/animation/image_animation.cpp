/*
 * Steps through numbered frames at the pace of a setting, while subclasses decide what showing a
 * frame means. Play only sets up the state; onFrame counts down the wait and ShowNextFrame then
 * shows a frame, notifies listeners and picks the next. Listeners may call Play or Stop at any of
 * these points, so the state is checked again after each.
 */
#include "game/framework/animation/image_animation.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"

REGISTER_RECORD(ImageAnimation_Setting, _key, _fps, _delay, _loopType);
REGISTER_COMPONENT(ImageAnimation, Component, _settings, _playFromAwake);
REGISTER_COMPONENT(ImageAnimation_SpriteRenderer, ImageAnimation, _sprites, _spriteRenderer);
REGISTER_COMPONENT(ImageAnimation_GameObject, ImageAnimation, _gameObjects);

using TweenEngine::LoopType;

ImageAnimation::Setting ImageAnimation::GetSetting(std::string_view key) const {
  const auto found = std::ranges::find(_settings, key, &ImageAnimation_Setting::_key);
  // The first of several equal keys wins. An unknown key gives an empty setting, which Play
  // ignores, so the current animation goes on.
  return found == _settings.end() ? Setting() : *found;
}

ImageAnimation::Setting ImageAnimation::GetSetting(int sid) const {
  return sid >= 0 && sid < std::ssize(_settings) ? _settings[sid] : Setting();
}

void ImageAnimation::Play() {
  if (!_settings.empty()) Play(Random::Pick(_settings));
}

void ImageAnimation::Play(std::string_view key) {
  if (!key.empty()) Play(GetSetting(key));
}

void ImageAnimation::Play(Setting setting) {
  if (!setting) return;
  _setting = std::move(setting);
  _isPlay = true;
  _waitTime = _setting->_delay;
  _frameId = 0;
  _frameSteep = 1;
  _framePassCount = 0;
  // Tells a ShowNextFrame that is still running that its animation was replaced, even by the same
  // setting.
  ++_playId;
}

void ImageAnimation::Stop() {
  _isPlay = false;
  _setting.reset();
}

void ImageAnimation::onFrame() {
  if (!_isPlay || !_setting) return;
  _waitTime -= Time::Delta();
  // The tolerance keeps 0.1f at six frames of 1/60 s instead of seven. Each wait starts afresh and
  // so lasts whole frames: 24 a second asks for 0.042 s and gets three, 0.05 s. A negative _fps is
  // the seconds per frame, so -2 holds each for two seconds.
  if (_waitTime > Time::kTolerance) return;
  // At 0 frames a second the wait is endless, and the first frame stays.
  _waitTime = _setting->_fps < 0 ? -_setting->_fps : 1 / _setting->_fps;
  // Comes after the new wait is set, since a listener that calls Play sets its own delay, which
  // must not be overwritten.
  ShowNextFrame();
}

void ImageAnimation::ShowNextFrame() {
  const auto wasInterrupted = [this, play = _playId] { return _playId != play || !_isPlay || !_setting; };

  setFrame(_frameId);
  if (wasInterrupted()) return;
  const int step = NextStep();
  if (step == 0) {
    // Stops before the notice, so that a listener can start the next animation. The notice comes
    // as soon as the last frame is shown, not after its time.
    Stop();
    OnImageAnimation_Complete(this);
    return;
  }
  // The step changes only where a pingPong turns, so this is called at both ends, and not for a
  // plain loop.
  if (std::exchange(_frameSteep, step) != step) OnImageAnimation_CircleComplete(this);
  if (wasInterrupted()) return;
  (_framePassCount == 0 ? OnImageAnimation_Start : OnImageAnimation_Update)(this);
  if (wasInterrupted()) return;
  ++_framePassCount;
  _frameId = NextFrameId();
}

int ImageAnimation::NextStep() const {
  // The end depends on the direction. With three frames, pingPong turns at 2 and at 0 and shows 0,
  // 1, 2, 1, 0, 1.
  const bool isAtEnd = _frameSteep > 0 ? _frameId >= getFramesCount() - 1 : _frameId <= 0;
  if (_setting->_loopType == LoopType::loop || !isAtEnd) return _frameSteep;
  return _setting->_loopType == LoopType::pingPong ? -_frameSteep : 0;
}

int ImageAnimation::NextFrameId() const {
  // At least 1, to avoid a remainder by zero and a clamp with crossed limits.
  const int count = std::max(getFramesCount(), 1);
  const int next = _frameId + _frameSteep;
  // With three frames, a loop goes from 2 to (3 + 3) % 3 = 0.
  return _setting->_loopType == LoopType::loop ? (next + count) % count : std::clamp(next, 0, count - 1);
}

void ImageAnimation_SpriteRenderer::onWired() { DefaultToDescendants(_spriteRenderer); }

// at throws for a frame beyond the list, an empty list included.
void ImageAnimation_SpriteRenderer::setFrame(int frameId) { _spriteRenderer->sprite = _sprites.at(frameId); }

void ImageAnimation_GameObject::onWired() {
  // The children are taken as they are at wiring; later ones do not become frames.
  if (_gameObjects.empty()) _gameObjects = GetNode().Children();
}

void ImageAnimation_GameObject::setFrame(int frameId) {
  // Sets every object on each call, so that only the chosen one stays active, whatever the state
  // before.
  for (int i = 0; i < getFramesCount(); ++i) _gameObjects[i]->SetActive(i == frameId);
}
