#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/animation/object_pool.h"
#include "game/framework/touch/touch_object.h"
#include "game/halls/attractions/dance/stage.h"

class ObjectAnimation;
class ObjectJelly;

NAMED_ENUM(DANCE_FIGURE_TYPE, NONE = 0, PLUS = 10, CIRCLE, HART, STAR);

/// One way in which a shape may look.
struct AttractionsDance_FigureSkin {
  DANCE_FIGURE_TYPE _figureType = DANCE_FIGURE_TYPE::NONE;
  Sprite _sprite;
};

/// A shape on its way down the lane.
class AttractionsDance_Figure : public ObjectPoolItem {
 public:
  using actionFigure = Callback<Ref<AttractionsDance_Figure>>;

  /// Starts a pass in a random skin, from `posfrom` to the height of `posto`.
  void Init(Vec3 posfrom, Vec3 posto, float speed);
  /// The button of that shape has been pressed. Returns whether the figure is collected.
  bool SetButton(DANCE_FIGURE_TYPE type);

  bool IsCollect() const { return _isCollect; }
  DANCE_FIGURE_TYPE FigureType() const { return _figureType; }

  actionFigure OnFigure_ShowStart;
  /// It has been collected.
  actionFigure OnFigure_HideStart;
  /// It is back in its pool, collected or not.
  actionFigure OnFigure_HideComplete;

 private:
  void onWired() override;
  void setPool() override;
  void initPool() override;

  void OnMove_ShowStart() { OnFigure_ShowStart(this); }
  void OnMove_Complete();

  Ref<SpriteRenderer> _spriteRenderer;
  /// With the points "init" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<ObjectJelly> _jelly;
  std::vector<AttractionsDance_FigureSkin> _skins;
  bool _isCollect = false;
  DANCE_FIGURE_TYPE _figureType = DANCE_FIGURE_TYPE::NONE;
};

/// The button of one shape. It is deaf while it still bounces from the last press.
class AttractionsDance_Button : public Component, public ITouchObject_Down {
 public:
  using actionButton = Callback<Ref<AttractionsDance_Button>>;

  void Init();
  /// Marks it as the one to press.
  void SetTutorialShow(bool flag);
  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;

  actionButton OnButton_Click;

  DANCE_FIGURE_TYPE _figureType = DANCE_FIGURE_TYPE::NONE;
  Ref<Node> _tutorialPoint;

 private:
  void onWired() override;

  Ref<TouchObject> _touchObject;
  /// It must not loop.
  Ref<Shake_Scale> _shake;
  Ref<ObjectJelly> _jelly;
};

/// Sends shapes down the lane, each as soon as the one before has gone.
class AttractionsDance_FiguresController : public Component {
 public:
  void Init(Ref<AttractionsDance_Character> character, std::vector<Ref<AttractionsDance_Button>> buttons);
  void Play() { CreateFigure(); }
  /// The present shape is the last.
  void Stop() { _isStop = true; }

  /// The shape that a press is judged against, if there is one.
  Ref<AttractionsDance_Figure> Figure() const { return _figure; }
  /// Units a second.
  float GetSpeed() const { return _speedRange.x; }

 private:
  void onWired() override { DefaultToOwn(_poolFigures); }

  void CreateFigure();
  void OnFigure_ShowStart(Ref<AttractionsDance_Figure> figure);
  void OnFigure_HideStart() { _figure = nullptr; }
  void OnFigure_HideComplete(Ref<AttractionsDance_Figure> figure);

  Ref<ObjectPool> _poolFigures;
  Ref<Node> _pointFrom;
  Ref<Node> _pointTo;
  /// Shapes keep to the slow end of it.
  Vec2 _speedRange{0.25f, 1.5f};

  Ref<AttractionsDance_Figure> _figure;
  bool _isStop = false;
  Ref<AttractionsDance_Character> _character;
  std::vector<Ref<AttractionsDance_Button>> _buttons;
};
