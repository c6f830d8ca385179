#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/touch/receivers.h"

class Collider2D;
class ObjectSize;
class SpriteRenderer;

/// Makes its node touchable: says where a finger hits it and whether it is dragged, and passes each event
/// first to the receivers on `_objectEventReceiver` and then to its own subscribers.
class TouchObject : public Component {
 public:
  NAMED_MEMBER_ENUM(TOUCH_REGESTRATION_TYPE, none, spriteRenderer, collider2D, objectSize,
                    list_spriteRenderer, list_collider2D, list_objectSize);
  NAMED_MEMBER_ENUM(CAMERA_USING_TYPE, Main, UI, Custom);
  using actionTouchObject = Event<Ref<TouchObject>, const Touches&>;

  /// Finds the receivers that it still lacks.
  void Init();
  /// Switching it off forgets the fingers that hold it, without any event.
  void SetTouchable(bool flag);
  /// Whether a finger that came down in its hit region now would be heard.
  bool IsTouchable() const;
  bool IsLockToCheck() const { return _isLockToCheck; }
  /// Either way it drops the fingers that hold it, without any event.
  void SetLockToCheck(bool flag);

  bool CheckContainsPos(Vec2 point, bool isScreenPos) const;
  /// How near a finger at that point comes to what the object draws, for the overlap resolver:
  /// on its ink, within a fingertip of it, or neither. `ground` is an object that draws no picture of its
  /// own but tiled or nine-sliced ones, such as a card or a wall, or none at all: it is judged by its
  /// depth alone.
  enum class InkReach { onInk, nearInk, offInk, ground };
  /// Half of what a small finger covers.
  static constexpr float kFingertip = 0.15f;
  /// By its pictures.
  InkReach GetInkReach(Vec2 point, bool isScreenPos) const;
  /// Whether its reach is `ground` wherever the finger is.
  bool IsGround() const;
  /// What it shows of itself: its region's sprites, else those on and below its node but for those of other
  /// touch objects there; only the switched on and not faded out.
  std::vector<Ref<SpriteRenderer>> GetPictures() const;
  /// The upright rectangle around its hit region, in the world; none if no part of that is switched on.
  std::optional<Rect> GetTouchBounds() const;
  Ref<Camera> GetWatchCamera() const;
  virtual float GetZOrder() const { return _transform->Position().z; }

  std::shared_ptr<TouchStruct> SetTouchPosition(Vec2 screenPos, int fingerID, TouchPhase phase);
  /// Null if the finger never touched it, or has let go and `onlyTouches` is set.
  std::shared_ptr<TouchStruct> GetTouchStruct(int fingerID, bool onlyTouches) const;
  /// The fingers that hold it.
  std::vector<int> GetTouchesFingerID() const;
  bool IsHeld() const { return !GetTouchesFingerID().empty(); }
  /// From its centre to where the holding finger came down.
  float GetStartTouchDistance(int fingerID) const;

  // These drop fingers without any event.
  void SetTouchEnd(int fingerID);
  void SetTouchEnd();
  void SetTouchEndExcept(int fingerID);

  // These take the object out of the child's hand, and raise one event even if nothing held it.
  void SetTouchUpUniversalManual();
  void SetTouchUpOutsideManual();

  /// What a drag moves.
  Node& MoveTransform() const { return _moveTransform ? *_moveTransform : *_transform; }
  /// Where a drag by that shift leads, at the depth of dragged things.
  Vec3 GetMovePosition(const std::optional<PositionStruct>& shiftStruct) const;
  void UpdateMovePosition(Vec3 newWorldPos);
  Vec2 GetShiftVelocity() const { return _velocity ? _velocity->GetVelocity() : Vec2{}; }
  float GetShiftVelocityMagnitude() const { return GetShiftVelocity().Length(); }
  float GetLifterLocalMoveTime() const { return _lifter ? _lifter->GetTouch_MoveTime() : 0; }

  // For the touch controller.
  void OnTouch_EventDown(const Touches& touches);
  void OnTouch_EventUp(const Touches& touches);
  void OnTouch_EventUpOutside(const Touches& touches);
  void OnTouch_EventUpUniversal(const Touches& touches);
  void OnTouch_EventMove_DownUpdate(const Touches& touches);
  void OnTouch_EventDown_StayUpdate(const Touches& touches);
  Vec3 OnTouch_EventDownPosition(Vec3 newWorldPos);

  actionTouchObject OnTouchObject_TouchDown;
  actionTouchObject OnTouchObject_TouchUp;
  actionTouchObject OnTouchObject_TouchUpOutside;
  actionTouchObject OnTouchObject_TouchUpUniversal;
  actionTouchObject OnTouchObject_DownMove_Update;
  actionTouchObject OnTouchObject_DownStay_Update;

  Ref<Node> _transform;
  Ref<Node> _objectEventReceiver;
  TOUCH_OBJECT_TAG _touchObjectTag = TOUCH_OBJECT_TAG::def;
  CAMERA_USING_TYPE _cameraUsingType = CAMERA_USING_TYPE::Main;
  Ref<Camera> _cameraCustom;

  /// Where a finger hits: in any of these. A kind that the content leaves out follows from the field it
  /// fills.
  TOUCH_REGESTRATION_TYPE _touchRegType = TOUCH_REGESTRATION_TYPE::none;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<Collider2D> _collider2D;
  Ref<ObjectSize> _sizeGetter;
  std::vector<Ref<SpriteRenderer>> _spritesRenderer;
  std::vector<Ref<Collider2D>> _colliders2D;
  std::vector<Ref<ObjectSize>> _sizesGetter;
  /// For small hands, in world units: the box around each of those grows by the one on every side, and to
  /// at least the other.
  float _padding = 0;
  Vec2 _minSize;

  bool _isCanMove = false;
  COORDINATE_USING_TYPE _moveCoordUsing = COORDINATE_USING_TYPE::worldPoint;
  Ref<Node> _moveTransform;
  float _moveZOrder = -50;

  Ref<TouchObject_Lifter> _lifter;
  Ref<TouchObject_Velocity> _velocity;
  Ref<TouchObject_Swipe> _swipe;

  Ref<ITouchObject_Down> _eventReceiverDown;
  Ref<ITouchObject_Up> _eventReceiverUp;
  Ref<ITouchObject_Update> _eventReceiverUpdate;
  Ref<ITouchObject_Swipe> _eventReceiverSwipe;
  Ref<ITouchObject_Lifter> _eventReceiverLifter;

 private:
  struct Region;

  void onWired() override;

  Region HitRegion() const;
  Region WorkRegion() const;
  Region NotWorkRegion() const;
  Rect Enlarged(const Rect& bounds) const;

  Touches TakeFromFingers();
  void OnTouch_EndAction(const Touches& touches);
  void DropLift();
  void OnLifter_PositionUpdate(Vec2 shift);
  void OnSwipe_Swipe(TouchObject_Swipe::SWIPE_DIRECTION direction);

  /// Where the finger must lie as well: in all of these.
  TOUCH_REGESTRATION_TYPE _touchWorkType = TOUCH_REGESTRATION_TYPE::none;
  Ref<SpriteRenderer> _workSpriteRenderer;
  Ref<Collider2D> _workCollider2D;
  Ref<ObjectSize> _workSizeGetter;
  std::vector<Ref<SpriteRenderer>> _workSpritesRenderer;
  std::vector<Ref<Collider2D>> _workColliders2D;
  std::vector<Ref<ObjectSize>> _workSizesGetter;

  /// Where it never hits.
  TOUCH_REGESTRATION_TYPE _touchNotWorkType = TOUCH_REGESTRATION_TYPE::none;
  Ref<SpriteRenderer> _notWorkSpriteRenderer;
  Ref<Collider2D> _notWorkCollider2D;
  Ref<ObjectSize> _notWorkSizeGetter;
  std::vector<Ref<SpriteRenderer>> _notWorkSpritesRenderer;
  std::vector<Ref<Collider2D>> _notWorkColliders2D;
  std::vector<Ref<ObjectSize>> _notWorkSizesGetter;

  bool _isLockToCheck = false;
  TouchRecords _touchesStruct;
};
