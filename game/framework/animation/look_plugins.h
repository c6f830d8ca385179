#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/framework/animation/image_animation.h"
#include "game/framework/animation/object_animation.h"

/// The base of the plugins that take each of some renderers from its own colour to a target.
class ObjectAnimation_Tint : public ObjectAnimation_Plugin {
 public:
  EaseType _easeType = EaseType::linear;

 private:
  virtual std::vector<Ref<Renderer>> renderers() const = 0;
  virtual Color target(Color from) const = 0;
  /// A colour as the one number by which speed is measured.
  virtual float level(Color color) const { return color.a; }

  void calc() override;
  void onOAPPlugin_Update(float t) override;
  float getTime(float speed) override;

  struct Way {
    Ref<Renderer> renderer;
    Color from;
    Color to;
  };

  std::vector<Way> _ways;
};

/// Fades sprites.
class ObjectAnimation_Alpha : public ObjectAnimation_Tint {
 public:
  float _alpha = 0;
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;

 private:
  void onWired() override;
  std::vector<Ref<Renderer>> renderers() const override {
    return {_spriteRenderers.begin(), _spriteRenderers.end()};
  }
  Color target(Color from) const override { return from.WithAlpha(_alpha); }
};

/// Fades texts.
class ObjectAnimation_AlphaTextMesh : public ObjectAnimation_Tint {
 public:
  float _alpha = 0;
  std::vector<Ref<TextRenderer>> _textsMesh;

 private:
  void onWired() override;
  std::vector<Ref<Renderer>> renderers() const override { return {_textsMesh.begin(), _textsMesh.end()}; }
  Color target(Color from) const override { return from.WithAlpha(_alpha); }
};

/// Colours sprites.
class ObjectAnimation_Color : public ObjectAnimation_Tint {
 public:
  Color _color;
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;

 private:
  void onWired() override;
  std::vector<Ref<Renderer>> renderers() const override {
    return {_spriteRenderers.begin(), _spriteRenderers.end()};
  }
  Color target(Color /*from*/) const override { return _color; }
  float level(Color color) const override { return (color.r + color.g + color.b + color.a) / 4; }
};

/// Runs through an image animation's frames, first to last. Its speed is frames a second.
class ObjectAnimation_Image : public ObjectAnimation_Plugin {
 public:
  Ref<ImageAnimation> _imageAnimation;

 private:
  void onWired() override;
  void onOAPPlugin_Update(float t) override;
  float getTime(float speed) override {
    return static_cast<float>(_imageAnimation->GetFarmesCount()) / speed;
  }
};
