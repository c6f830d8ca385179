#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/shake.h"
#include "game/framework/audio/audio_ids.h"
#include "game/framework/buttons/button_plugin.h"

/// Gives a button its sounds.
class ButtonPlugin_Audio : public ButtonPlugin {
 public:
  void OnClick() override { Play(_aSound_Click); }
  void OnTouch_Up() override { Play(_aSound_TouchUp); }
  void OnTouch_Down() override { Play(_aSound_TouchDown); }
  void OnHide_Start() override { Play(_aSound_Hide); }
  void OnShow_Start() override { Play(_aSound_Show); }

 private:
  static void Play(ASound sound);

  ASound _aSound_Click = ASound::None;
  // These two start anew in every frame in which the button is held.
  ASound _aSound_TouchDown = ASound::None;
  ASound _aSound_TouchUp = ASound::None;
  ASound _aSound_Show = ASound::None;
  ASound _aSound_Hide = ASound::None;
};

/// Lets a shown button wobble while it waits to be pressed. Given a class, an operation takes only the
/// shakes of exactly that class.
class ButtonPlugin_Idle : public ButtonPlugin {
 public:
  /// Does nothing while the add-on is not enabled.
  void Play(const std::type_info* shakeClass = nullptr);
  /// As `Shake_Main::Stop`.
  void Stop(float speed, const std::type_info* shakeClass = nullptr);
  void SetParam(const Shake_Main::Params& params, const std::type_info* shakeClass = nullptr);

  void OnTouch_Up() override { Play(); }
  void OnTouch_Down() override { Stop(1); }
  void OnHide_Start() override { Stop(1); }
  void OnHide_Complete() override { Stop(0); }
  void OnShow_Complete() override { Play(); }

 private:
  void onWired() override { DefaultToDescendants(_shaker); }
  std::vector<Ref<Shake_Main>> Shakes(const std::type_info* shakeClass) const;

  std::vector<Ref<Shake_Main>> _shaker;
};

/// Swells a button while a finger is on it.
class ButtonPlugin_Touch : public ButtonPlugin {
 public:
  void OnTouch_Up() override;
  void OnTouch_Down() override;

 private:
  void onWired() override { DefaultToOwn(_touchTransform); }
  void Init_Virtual() override { _scaleStart = _touchTransform->LocalScale(); }
  void ScaleTo(Vec2 scale, float speed, EaseType ease);

  Ref<Node> _touchTransform;
  /// The pressed scale is 1 plus this, whatever the scale at rest.
  float _scaleKoeff = 0.1f;
  /// Scale units per second.
  float _downSpeed = 2;
  float _upSpeed = 1;
  Vec2 _scaleStart;
  bool _isTouchDown = false;
};

/// A choice of looks for a button: sprites for one renderer or, without those, nodes of which one is on.
class ButtonPlugin_Skin : public ButtonPlugin {
 public:
  int SkinId() const { return _skinId; }
  /// Below the first look comes the last, and anywhere past the last comes the first.
  void Set(int skinId);
  void Prev() { Set(_skinId - 1); }
  void Next() { Set(_skinId + 1); }
  void SetRnd();

 private:
  void onWired() override { DefaultToDescendants(_skinSR); }
  bool UsesSprites() const { return _skinSR && !_skinsSprites.empty(); }
  int Count() const { return static_cast<int>(UsesSprites() ? _skinsSprites.size() : _skinsGO.size()); }

  Ref<SpriteRenderer> _skinSR;
  std::vector<Ref<Node>> _skinsGO;
  std::vector<Sprite> _skinsSprites;
  int _skinId = 0;
};
