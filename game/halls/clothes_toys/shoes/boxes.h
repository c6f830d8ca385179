#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/animation/object_animation.h"
#include "game/mall/shopping/item.h"

class ClothShoes_ScrollItem_Task;
class ObjectJellyExt;
class Shake_Scale;
class SpriteRenderer;
class UIPanel;

/// A box's lid, with the points "open" and "close".
class ClothShoes_BoxLid : public Component {
 public:
  using actionLid = Callback<>;

  void Init() { _objectAnimation->Init(); }
  void Open(actionLid onActionComplete);
  void Close(float delay, actionLid onActionComplete);

  Ref<ObjectAnimation> _objectAnimation;

 private:
  void onWired() override { DefaultToOwn(_objectAnimation); }
  void OnAnimation_Complete();

  actionLid _onActionComplete;
};

/// The shoe that lies in a box: the left one, or the right one when its picture is flipped.
class ClothShoes_BoxShoes : public Common_Item {
 public:
  void Init(const Sprite& sprite, bool flipX, int sid);
  int Sid() const { return _sid; }

  Ref<ObjectJellyExt> _jellyExt;
  Ref<SpriteRenderer> _spriteRenderer;

 private:
  int _sid = 0;
};

/// A shoe box that opens when it is touched.
class ClothShoes_Box : public Component, public ITouchObject_Down {
 public:
  using actionBox = Callback<>;

  void Init(const Sprite& sprite, bool flipX, int sid);
  void Open();
  void Close(float delay);
  void SetTouchable(bool flag);
  void SetCheckResult(bool isright);

  Ref<ObjectAnimation> LidAnimation() const { return _lid->_objectAnimation; }
  int Sid() const { return _sid; }
  /// Its lid has stopped on that point.
  bool IsAtRest(std::string_view animKey) const;

  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;

  actionBox OnBox_Tap;
  actionBox OnBox_Close;
  actionBox OnBox_Open;

  Ref<Node> _transform;
  /// Active only on the box that the finger points at.
  Ref<Node> _tutorialPoint;
  Ref<TouchObject> _touchObject;
  Ref<ClothShoes_BoxLid> _lid;
  Ref<ClothShoes_BoxShoes> _shoes;
  Ref<ObjectJellyExt> _jellyWrong;
  Ref<Shake_Scale> _shakeRight;

 private:
  void onWired() override;

  int _sid = 0;
};

/// The memory game: deals a pair of shoes to each two boxes, shows them all once, and then lets the child
/// open two at a time. A found pair stays open, and flies to its task if it has one.
class ClothShoes_BoxesController : public Component {
 public:
  using actionBoxesController = Callback<>;

  void Init(Ref<UIPanel> panelTasks);
  void Open();
  void Close(float delay);
  void SetTouchable(bool flag);

  std::vector<Ref<ClothShoes_Box>> GetBoxes(std::string_view animKey) const;
  int GetBoxesCount(std::string_view animKey) const { return static_cast<int>(GetBoxes(animKey).size()); }
  Ref<ClothShoes_ScrollItem_Task> GetTask(int sid) const;
  int GetTaskCount(bool iscomplete) const;
  /// The kinds still in play, in the order of their first boxes.
  std::vector<int> GetShoesSid() const;

  /// Once every pair is found and every shoe has arrived.
  actionBoxesController OnBoxesController_Complete;

  /// Those still in play.
  std::vector<Ref<ClothShoes_Box>> _boxes;
  /// By kind; at least one for each box.
  std::vector<Sprite> _shoesSprite;

 private:
  void onWired() override { DefaultToDescendants(_boxes); }

  void OnBox_FirstOpen();
  void OnBox_Tap();
  void OnBox_Close();
  void OnBox_Open();
  void OnShoes_PointComplete(Ref<Common_Item> item);

  Ref<UIPanel> _panelTasks;
  /// For each task that a pair has flown to, its shoes that are still flying.
  std::vector<std::pair<Ref<ClothShoes_ScrollItem_Task>, std::vector<Ref<ClothShoes_BoxShoes>>>> _tasks;
};
