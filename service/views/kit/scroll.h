#pragma once

#include <optional>
#include <vector>

#include "engine/render/mask.h"
#include "service/facade/types.h"
#include "service/views/kit/button.h"

namespace Wubo::SDK::UI {

/// An entry of a list. Sizes are view units.
class IScrollRowOrItem {
 public:
  virtual ~IScrollRowOrItem() = default;

  virtual Node& trans() const = 0;
  virtual float height() const = 0;
  virtual float width() const = 0;
  /// Rebuilds it for the window's shape.
  virtual void CreateSprite() = 0;
  virtual void SetLanguage() = 0;
  /// Its own collider is off, except for the moment in which its list looks for a tapped entry.
  virtual void SetStatusCollider(bool status) = 0;
};

/// An entry that reacts to a tap. It stands beside the entry's collider.
class IScrollItemCliker {
 public:
  virtual ~IScrollItemCliker() = default;

  virtual void Click() = 0;
};

/// Content that follows a finger along one axis, then glides on or springs back. Its area is the box
/// collider on its node. Of nested scrolls, the finger's direction picks the one that moves.
class AScroll : public Component {
 public:
  /// `onClick` hears of the buttons that are tapped; a mask cuts the content off at the area's edge.
  void Init(DL_OnClick onClick, bool isMask, Ref<AScroll> scrollParent = {});

  void set_isVertical(bool isVertical) { m_isVertical = isVertical; }
  Node& transScrolling() const { return *mh_transScrolling; }
  /// Called at once, and after each move of the content.
  void set_eventMoving(DL_OnDone eventMoving);

  /// The view calls this each frame in place of its own hit test, on its outermost scroll only.
  void UpdaterLocal();
  /// Ends a glide.
  void StopTastAutoScroll() { m_taskAutoScroll.Stop(); }

 protected:
  /// Places and sizes the area, and puts the content at its start. The content's origin is its top or left
  /// edge, and `length` reaches from there to its far edge.
  void SetArea(Vec2 position, Vec2 size, float length);
  virtual void ClickUp(Collider2D& collider, Vec2 pixel);

  bool m_isVertical = true;
  Ref<BoxCollider2D> mh_colliderScroll;
  Ref<Node> mh_transScrolling;

 private:
  /// A finger that came down on a collider. Only the outermost scroll follows one.
  struct Gesture {
    Vec2 mouseDown;
    bool isOnScroll = false;
    /// The scroll that has taken it, and where that one's content was then.
    Ref<AScroll> scroll = {};
    float travelFixed = 0;
    /// In pixels per second.
    float speed = 0;
  };

  /// Content on its way back to the end past which it was pulled.
  struct Glue {
    Ref<AScroll> scroll;
    float target = 0;
    float time = 0;
  };

  void Hold(Gesture& gesture, Vec2 pixel, Vec2 pixelsMoved);
  void Release(const Gesture& gesture, Vec2 pixel);
  /// The one of this scroll and those around it that runs the way the finger has gone, if any.
  Ref<AScroll> ScrollFor(Vec2 moved);
  /// Returns the direction of the drag: 1 towards the end, -1 towards the start.
  float Drag(const Gesture& gesture, Vec2 point);
  void StepGlue();
  Routine Glide(float direction, float speed);

  /// The way that the content goes from its start to its end: up, or left.
  Vec2 Forward() const { return m_isVertical ? Vec2{0, 1} : Vec2{-1, 0}; }
  /// How far the content has gone that way.
  float Travel() const;
  void SetTravel(float travel);

  /// A drag stops at the ends, instead of pulling the content past them.
  bool m_isNotOutOfRect = false;

  Ref<AScroll> mc_scrollParent;
  Ref<RectClip> m_spriteMask;
  DL_OnClick m_onClick;
  DL_OnDone m_eventMoving;
  Vec2 m_viewPointStart;
  /// Negative for content that is shorter than the area.
  float m_travelEnd = 0;
  std::optional<Gesture> m_gesture;
  std::optional<Glue> m_glue;
  RoutineHandle m_taskAutoScroll;
};

/// A scrolling list of rows or items.
class ScrollMain final : public AScroll {
 public:
  /// For a list that is made in code: the child that moves.
  void SetParams(Node& transScrolling) { mh_transScrolling = &transScrolling; }
  void set_marginAtStart(float margin) { m_marginAtStart = margin; }
  void set_marginAtEnd(float margin) { m_marginAtEnd = margin; }
  void set_paddingBetweenItems(float padding) { m_paddingBetweenItems = padding; }

  void AddItem(Ref<IScrollRowOrItem> item);
  const std::vector<Ref<IScrollRowOrItem>>& items() const { return ml_items; }
  /// Of the first entry; 0 without one.
  float widthItem() const { return ml_items.empty() ? 0 : ml_items.front()->width(); }
  float heightItem() const { return ml_items.empty() ? 0 : ml_items.front()->height(); }

  /// Rebuilds the entries and lines them up.
  void ApplyPosition();
  /// After ApplyPosition: places and sizes the area, and goes back to the start.
  void SetParams(Vec2 posTransObj, Vec2 size);
  /// Switches the entries' colliders on in place of the area's, or back.
  void SetStatusColliderItems(bool status);

 private:
  void ClickUp(Collider2D& collider, Vec2 pixel) override;

  /// The way in which the entries follow each other: down, or right.
  Vec2 Onward() const { return m_isVertical ? Vec2{0, -1} : Vec2{1, 0}; }
  float LengthOf(const IScrollRowOrItem& item) const { return m_isVertical ? item.height() : item.width(); }

  float m_marginAtStart = 0;
  float m_marginAtEnd = 0;
  float m_paddingBetweenItems = 0;
  std::vector<Ref<IScrollRowOrItem>> ml_items;
};

/// Scrolls one piece of content of a known length.
class ScrollFix final : public AScroll {
 public:
  /// `pointMax` is the content's far edge in its own space, so it is negative for a text that runs down.
  void SetParams(Vec2 posTransObj, Vec2 size, float pointMax) {
    SetArea(posTransObj, size, m_isVertical ? -pointMax : pointMax);
  }
};

}  // namespace Wubo::SDK::UI
