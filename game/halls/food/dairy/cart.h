#pragma once

#include <vector>

#include "game/mall/shopping/goods.h"
#include "game/mall/shopping/trolley.h"

class AnimatorPlayer;
class FoodMilk_Product;

/// The child's animal with its trolley, which a finger slides to and fro. It counts the good products caught.
class FoodMilk_Character : public Common_CartContainer,
                           public ITouchObject_Down,
                           public ITouchObject_Up,
                           public ITouchObject_Update {
 public:
  using actionCharacter = Callback<>;

  int TaskGoal() const { return _taskGoal; }
  /// Slot by slot, and within a slot in the order of catching.
  std::vector<Ref<FoodMilk_Product>> GoodProducts() const;
  /// After each catch. At the goal it stops for good, and cheers.
  void CheckComplete();
  /// Wobbles under a product that has landed.
  void CollectComplete();

  /// Bad products never fill a slot.
  int GetPointItemsCount(const Common_Point& point, const ItemParams& prms) const override;

  void OnTouch_Down(Ref<TouchObject>, const Touches&) override;
  void OnTouch_DownStay_Update(Ref<TouchObject>, const Touches&) override;
  void OnTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;

  actionCharacter OnCharacter_CollectComplete;

 private:
  void onWired() override;
  void init() override;

  /// Of the first finger that holds it, in the world.
  std::optional<float> FingerX() const;
  void SetPace(float pace);

  Ref<Node> _characterContainer;
  Ref<Node> _tutorialPoint;
  Ref<ObjectJelly> _jelly;
  /// Not one that moves by itself.
  Ref<TouchObject> _touchObject;
  Ref<Common_CartSkinsController> _skinsController;

  Ref<AnimatorPlayer> _animatorPlayer;
  /// From the finger to the trolley, as it was grabbed.
  float _touchShift = 0;
  int _taskGoal = 0;
};
