#pragma once

#include <string>

#include "engine/scene/component.h"

class ObjectTransform;

/// An item's flight: in an arc into a slot, or back to a place that it remembers. A new flight replaces one
/// that is under way, which then never reports its end.
class Common_ItemAnim : public Component {
 public:
  enum class ANIM_STATE { stop, play };
  using actionAnim = Callback<>;

  /// Remembers the present place as "init".
  void Init();
  void SetTransformKey(const std::string& transformKey);

  /// Flies into `point` and becomes its child; without one, to the place remembered under the key. The start
  /// notice comes inside this call. Returns the seconds that it will take.
  float Play(Ref<Node> point, const std::string& transformKey);
  /// Flies to `pos`, in the flight's coordinates. It raises the same pair of notices as the flight before.
  void Play(Ref<Node> parent, Vec3 pos, float scale, float angle, float speed);
  /// Halts where it is, without a notice.
  void Stop();
  ANIM_STATE AnimaState() const {
    return _flight.IsRunning() && !_landed ? ANIM_STATE::play : ANIM_STATE::stop;
  }

  /// Lifts a grabbed item out of its parent, upright and at its full size.
  void OnTouchDown();

  actionAnim OnItemAnim_PointStart;
  actionAnim OnItemAnim_PointComplete;
  actionAnim OnItemAnim_BackStart;
  actionAnim OnItemAnim_BackComplete;

  Ref<Node> _transform;
  Ref<ObjectTransform> _objectTransform;
  /// Fly in the new parent's space, and so arrive even if that moves.
  bool _isLocal = false;
  /// How far the arc rises above its higher end.
  float _ph = 0.35f;
  /// The fraction of the flight at which it takes the target's depth.
  float _zChange = 0.85f;
  /// Units a second: into a slot, and to a remembered place.
  float _speedPoint = 1;
  float _speedKey = 2;
  /// The most seconds that the latter may take; negative for no limit.
  float _speedKeyMax = 0.33f;

 private:
  struct Pose {
    Vec3 position;
    float angle = 0;
    Vec2 scale{1, 1};
  };

  void onWired() override;

  Pose Present() const;
  Pose Remembered(const std::string& key) const;
  void Place(Vec3 position) const;
  float DistanceTo(const Pose& target) const { return Distance(Present().position, target.position); }
  float FlyTo(const Pose& target, float seconds);
  Routine Fly(Pose from, Pose to, float seconds);

  Ref<Node> _transformPosition;
  Ref<Node> _transformRotation;
  Ref<Node> _transformScale;
  /// The slot that the last flight was asked to reach, if any.
  Ref<Node> _point;
  RoutineHandle _flight;
  bool _landed = false;
};
