#pragma once

#include <map>

#include "engine/render/sprite.h"
#include "game/framework/buttons/button.h"
#include "game/mall/shopping/item.h"

class ButtonPlugin_Idle;
class ButtonPlugin_Skin;
class Food_Bag;
class ObjectAnimation;
class ObjectJelly;
class ObjectJellyExt;

/// What one task asks of the scales: the weight that sets the needle in the middle of the goal band, the
/// weight at full scale, and the ticket to print.
class Food_ScalesGoal {
 public:
  Food_ScalesGoal(float weightGoal, float weightMax, Sprite ticketSprite) {
    Set(weightGoal, weightMax, std::move(ticketSprite));
  }
  void Set(float weightGoal, float weightMax, Sprite ticketSprite) {
    _weightGoal = weightGoal;
    _weightMax = weightMax;
    _ticketSprite = std::move(ticketSprite);
  }

  float WeightGoal() const { return _weightGoal; }
  float WeightMax() const { return _weightMax; }
  const Sprite& TicketSprite() const { return _ticketSprite; }

 private:
  float _weightGoal = 0;
  float _weightMax = 0;
  Sprite _ticketSprite;
};

/// The needle. It turns clockwise with the weight, from the empty angle to the full-scale one, and swings
/// there elastically. Angles are brought into [-180, 180].
class Food_ScalesArrow : public Component {
 public:
  using actionArrow = Callback<>;

  void Init();
  /// Adds or replaces the goal of that task, so that its weight points at the middle of the goal band.
  void AddGoal(int task, float weightGoal, Sprite ticketSprite);
  /// A negative task keeps the current one. The same task and weight again change nothing.
  void SetWeight(int task, float weight);
  /// 1 if the target lies past the goal band on the heavy side, -1 on the light side, 0 inside it.
  int CheckWeight() const;
  /// The needle's target, which it may not have reached yet.
  float AngleTo() const { return Normalized(_angleTo); }

  /// None while the current task has no goal.
  const Food_ScalesGoal* GoalCur() const;
  float ProgressCur() const { return _progressCur; }
  int TaskCur() const { return _taskCur; }

  /// Raised when a swing ends.
  actionArrow OnArrow_AngleComplete;
  /// Raised whenever the needle turns.
  actionArrow OnArrow_AngleUpdate;

  Ref<Node> _transform;
  /// x: the angle for an empty tray; y: at full scale.
  Vec2 _angleTotalRange{60, -60};
  /// The goal band: x its upper bound, y its lower one.
  Vec2 _angleGoalRange{8, -8};

  static float Normalized(float angle);

 private:
  void onWired() override { DefaultToOwn(_transform); }
  float GetAngle(float weight) const;
  void SetAngle(float z);

  int _taskCur = -1;
  float _weightCur = 0;
  float _angleStart = 0;
  float _angleTo = 0;
  float _progressCur = 0;
  std::map<int, Food_ScalesGoal> _goals;
};

/// The tray, which sinks as the needle turns.
class Food_ScalesTray : public Component {
 public:
  /// From 0, empty, to 1, full scale.
  void Set(float p);

  /// The part that moves.
  Ref<Node> _transform;
  /// Where the counters make their bags.
  Ref<Node> _container;
  /// x: the highest allowed local height; y: the lowest.
  Vec2 _positionTotalRange;
  /// The local height at progress 0 (x) and at progress 1 (y).
  Vec2 _positionNormalRange;

 private:
  void onWired() override { DefaultToOwn(_transform); }
};

/// The print button: lit and wiggling while it may be pressed.
class Food_ScalesButton : public ButtonGeneral {
 public:
  void SetTouchable(bool flag) override;
  bool IsLit() const;

 private:
  void init() override;

  Ref<ButtonPlugin_Idle> _pluginIdle;
  /// 0 unlit, 1 lit.
  Ref<ButtonPlugin_Skin> _pluginSkin;
};

/// The printed ticket. The child drags it from the printer onto the bag.
class Food_ScalesTicket : public Common_Item {
 public:
  /// Prints it: it comes out of the printer, and then waits to be dragged.
  void Show(const Sprite& sprite);

  Ref<SpriteRenderer> _spriteRenderer;

 private:
  void init() override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_PointComplete() override;
  void onItemAnim_BackComplete() override;
  void OnShow_Complete();

  Ref<ObjectJellyExt> _jellyExt;
  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  /// The one it was last dropped on.
  Ref<Food_Bag> _bag;
};

/// The scales with the price-ticket printer. The counter tells them the weight and the task; they show it,
/// and offer printing while the needle's target lies in the goal band.
class Food_Scales : public Component {
 public:
  using actionScales = Callback<>;

  void Init();
  Ref<Node> BagContainer() const { return _tray->_container; }
  void AddGoal(int task, float goal, Sprite ticketSprite) {
    _arrow->AddGoal(task, goal, std::move(ticketSprite));
  }
  /// Whether printing may be offered at all.
  void CanTicketPrint(bool flag) { _canTicketPrint = flag; }
  /// Swings the needle, and returns whether printing is now offered. While it may not be, the button stays as
  /// it is.
  bool SetWeight(int task, float weight);

  actionScales OnScales_ButtonClick;
  actionScales OnScales_AngleComplete;

  Ref<Node> _transform;
  Ref<Food_ScalesArrow> _arrow;
  Ref<Food_ScalesTray> _tray;
  Ref<Food_ScalesButton> _button;
  Ref<Food_ScalesTicket> _ticket;
  Ref<ObjectJelly> _jelly;

 private:
  void onWired() override;
  void OnButton_Click(Ref<ButtonGeneral>);

  bool _canTicketPrint = true;
};
