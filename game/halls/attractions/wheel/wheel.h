#pragma once

#include <vector>

#include "game/halls/attractions/wheel/visitor.h"

class Shake_Rotation;

/// A gondola. While somebody sits in it, it fills the progress bar: the faster the wheel, the more.
class AttractionsCircle_CircleChair : public Common_PointsController {
 public:
  /// Once a frame, with the wheel's degrees a second.
  void OnSpeed_Update(float speed);
  /// The wheel has turned it along: lets it hang again.
  void Hang();
  void SetScale(float k);

 private:
  void init() override { OnSpeed_Update(0); }
  void onPoint_SetItem(Ref<Common_Point>, Ref<Common_Item> item) override {
    _character = item.As<AttractionsCircle_Character>();
  }
  void onPoint_ResetItem(Ref<Common_Point>, Ref<Common_Item>) override { _character = nullptr; }

  bool IsThrilling() const;
  void Cheer();
  void OnCheer_Complete();

  /// Grows under a dragged visitor.
  Ref<Node> _scale;
  /// Its swing, in the world's angles.
  Ref<Shake_Rotation> _shake;
  /// The pace of the swing at the two ends of `_speedRange`.
  Vec2 _shakeTimescaleRange{0.5f, 2.5f};
  Vec2 _speedRange{0, 40};

  Ref<AttractionsCircle_Character> _character;
  float _speed = 0;
};

/// The part of the wheel that turns: with the finger that holds it, else ever nearer to the motor's speed.
class AttractionsCircle_CircleRotor : public Component,
                                      public ITouchObject_Down,
                                      public ITouchObject_Update,
                                      public ITouchObject_Up {
 public:
  void Init(std::vector<Ref<AttractionsCircle_CircleChair>> chairs);
  void Play();
  void Stop() { _speedMax = 0; }
  void SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }
  /// Takes it out of the child's hand.
  void LetGo() { _touchObject->SetTouchUpUniversalManual(); }
  /// Degrees a second, counter-clockwise.
  float Speed() const { return _speedCur; }

  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_DownStay_Update(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_UpUniversal(Ref<TouchObject>, const Touches&) override { _isTouchDown = false; }

 private:
  void onWired() override { DefaultToOwn(_touchObject); }
  void onFrame() override;

  /// From the hub to the point, both seen from the world's origin: so the hub belongs near that, not on it.
  float GetAngle(Vec2 point) const;
  void Turn(float degrees);

  Ref<TouchObject> _touchObject;
  /// The share of the way to the motor's speed that it covers in a second.
  float _velocity = 5;

  std::vector<Ref<AttractionsCircle_CircleChair>> _chairs;
  float _speedMax = 0;
  float _speedCur = 0;
  float _prevTouchAngle = 0;
  bool _isTouchDown = false;
};

/// The wheel, with its motor.
class AttractionsCircle_Circle : public Component {
 public:
  void Init();
  void Play();
  void Stop();
  void SetTouchable(bool flag) { _rotor->SetTouchable(flag); }

  Ref<AttractionsCircle_CircleRotor> _rotor;
  std::vector<Ref<AttractionsCircle_CircleChair>> _chairs;

 private:
  void onWired() override { DefaultToDescendants(_rotor, _chairs); }
};
