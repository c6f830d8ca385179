#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class SpriteRenderer;

/// One way to play an `ImageAnimation`'s frames.
struct ImageAnimation_Setting {
  std::string _key;
  /// Frames a second; below 0, minus the seconds of each frame.
  float _fps = 0;
  /// Seconds before the first frame.
  float _delay = 0;
  TweenEngine::LoopType _loopType = TweenEngine::LoopType::loop;
};

/// The base of the animations that are drawn frame by frame. Asking for a setting that does not exist plays
/// nothing and leaves the present play alone.
class ImageAnimation : public Component {
 public:
  using actionImageAnimation = Callback<Ref<ImageAnimation>>;
  using Setting = std::optional<ImageAnimation_Setting>;

  bool IsPlay() const { return _isPlay; }
  Setting GetSetting(std::string_view key) const;
  Setting GetSetting(int sid) const;

  /// Any one of its settings.
  void Play();
  void Play(std::string_view key);
  void Play(int sid) { Play(GetSetting(sid)); }
  void Play(Setting setting);
  /// Raises nothing.
  void Stop();

  // These change the current setting, and neither start, stop nor rewind.
  void SetSetting(std::string_view key) { SetSetting(GetSetting(key)); }
  void SetSetting(int sid) { SetSetting(GetSetting(sid)); }
  void SetSetting(Setting setting) { _setting = std::move(setting); }

  int GetFarmesCount() const { return getFramesCount(); }
  void SetFrame(int frameId) { setFrame(frameId); }

  /// With the first frame of a play.
  Event<Ref<ImageAnimation>> OnImageAnimation_Start;
  /// With each further frame, but for the one that ends the play.
  Event<Ref<ImageAnimation>> OnImageAnimation_Update;
  /// When a `pingPong` play turns round.
  Event<Ref<ImageAnimation>> OnImageAnimation_CircleComplete;
  /// With the last frame of a play that does not loop.
  Event<Ref<ImageAnimation>> OnImageAnimation_Complete;

 private:
  virtual int getFramesCount() const = 0;
  virtual void setFrame(int frameId) = 0;

  void onCreated() override { Play(_playFromAwake); }
  void onFrame() override;
  void ShowNextFrame();
  /// 1 or -1; 0 at the end of the play.
  int NextStep() const;
  int NextFrameId() const;

  /// The index of the setting to play from the start; -1 for none.
  int _playFromAwake = 0;
  std::vector<ImageAnimation_Setting> _settings;
  bool _isPlay = false;
  Setting _setting;
  float _waitTime = 0;
  int _frameId = 0;
  int _frameSteep = 1;
  int _framePassCount = 0;
  /// Counts the plays, so that a step can tell when a handler has started another.
  int _playId = 0;
};

/// Shows its frames as the sprites of one renderer.
class ImageAnimation_SpriteRenderer : public ImageAnimation {
 public:
  Ref<SpriteRenderer> _spriteRenderer;
  std::vector<Sprite> _sprites;

 private:
  void onWired() override;
  int getFramesCount() const override { return static_cast<int>(_sprites.size()); }
  void setFrame(int frameId) override;
};

/// Has a node for each frame, of which one is active.
class ImageAnimation_GameObject : public ImageAnimation {
 public:
  std::vector<Ref<Node>> _gameObjects;

 private:
  void onWired() override;
  int getFramesCount() const override { return static_cast<int>(_gameObjects.size()); }
  void setFrame(int frameId) override;
};
