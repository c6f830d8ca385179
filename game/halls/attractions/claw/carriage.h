#pragma once

#include "game/halls/attractions/claw/head.h"

/// The carriage on the rail. The claw below it swings as it moves.
class AttractionsToys_AutomatGrip : public Component {
 public:
  using actionAutomatGrip = Callback<>;

  void Init();
  void Push() { _container->Push(); }
  /// Travels there by itself. If it carries a toy, it then drops that and returns to the middle.
  void Move(float x, float delay);
  /// One frame's step. False at either end of the rail.
  bool ShiftUpdate(float dx);
  /// Lets the swing settle.
  void ShiftStop();

  /// The head is up again, or a travel has ended empty-handed.
  actionAutomatGrip OnAutomatGrip_Complete;

  Ref<AttractionsToys_AutomatGrip_Container> _container;
  /// The ends of the rail, in local x.
  Vec2 _moveBorder{-0.78f, 0.85f};

 private:
  void onWired() override { DefaultToDescendants(_container); }

  void Swing(float dx);
  void OnMove_Update(float x) { ShiftUpdate(x - GetNode().LocalPosition().x); }
  void OnMove_Complete();

  /// The part that swings.
  Ref<Node> _transformRotation;
  /// The share of the way to its tilt that the swing covers in a second.
  float _rotationSpeed = 1.5f;
  float _rotationAngle = 30;
  bool _isStop = true;
};
