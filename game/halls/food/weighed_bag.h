#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/animation/object_animation.h"
#include "game/mall/shopping/goods.h"
#include "game/mall/shopping/purchases.h"

class ObjectJelly;
class SpriteRenderer;
class TutorialFinger_ObjectPoint;

/// Pans and zooms the main camera onto the bag while the ticket is awaited, and back to where every level
/// starts.
class Food_BagCamera : public Component {
 public:
  void In();
  void Out() { Set({0, 0}, 1); }
  /// Takes over from wherever the camera is, and from any move under way.
  void Set(Vec2 pos, float size);
  void OnCam_Update(float t);

  Ref<Node> _camPoint;

 private:
  Vec2 _camPosFrom;
  Vec2 _camPosTo;
  float _camSizeFrom = 1;
  float _camSizeTo = 1;
};

/// The pulsing outline of the place where the ticket goes.
class Food_BagStroke : public Component {
 public:
  void Init() { _objectAnimation->Init(); }
  /// Zooms in, shows the outline and keeps it pulsing.
  void Show();
  /// Zooms out, and lets the outline go from whatever alpha the pulse had reached.
  void Hide();

  Ref<SpriteRenderer> _spriteRenderer;
  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;
  Ref<Food_BagCamera> _camAnim;

 private:
  void onWired() override { DefaultToOwn(_spriteRenderer, _objectAnimation); }
  void OnShow_Complete();
};

/// The place on the bag where the printed ticket sticks.
class Food_BagTicket : public Component {
 public:
  using actionBagTicket = Callback<Ref<Food_BagTicket>>;

  void Init();
  void Show(const Sprite& sprite);
  void SetStroke(bool flag) { flag ? _stroke->Show() : _stroke->Hide(); }

  actionBagTicket OnBagTicket_Show;

  /// Where the printed ticket flies to.
  Ref<Node> _transform;
  /// Hidden until the ticket is on.
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<Food_BagStroke> _stroke;
  Ref<ObjectJelly> _jelly;

 private:
  void onWired() override;
};

/// One of the bag's looks: the objects that make it up.
struct Food_BagSkin_Info {
  std::string _name;
  std::vector<Ref<Node>> _gos;

  void Set(bool flag) const;
};

/// The bag's looks: 0 while it is open, 1 once its weight is confirmed.
class Food_BagSkin : public Component {
 public:
  void Init() { Set(0); }
  /// An index outside the list hides every look.
  void Set(int sid);

  std::vector<Food_BagSkin_Info> _skins;
};

/// A place in the bag at which a hint's finger points. The hints belong to the scene and the bag is made anew
/// for each task, so each bag writes its own place into them.
class FoodFruits_BagTutorial : public Component {
 public:
  void Init();

  Ref<Node> _transformPoint;
  Ref<TutorialFinger_ObjectPoint> _objectPoint;
};

/// The paper bag that is weighed on the scales, gets its price ticket and rides in the trolley as one
/// purchase. It remembers the order in which its slots were filled.
class Food_Bag : public Common_PointsController {
 public:
  /// Most recent last; a slot that holds two items stands in it twice.
  const std::vector<Ref<Common_Point>>& PointsStack() const { return _pointsStack; }

  /// A picture of every product in its "right" slots, placed in the handle's space, or none for an empty bag.
  std::optional<Storage_PurchasesInfo_FoodPacket> GetCartItemInfo() const;
  /// Sticks the printed ticket on, and lets the bag go to the trolley.
  void SetTicket(const Sprite& sprite);
  /// Grows or shrinks the bag at that speed, from wherever it is.
  void SetScale(float scale, float speed);
  /// 1 also shows the ticket's outline, which zooms the camera in.
  void SetSkin(int sid);
  void Show(ObjectAnimation::actionObjectAnimation onAnimationStart,
            ObjectAnimation::actionObjectAnimation onAnimationComplete);

  /// The handle by which the child drags the bag into the trolley.
  Ref<Common_CartItem> _cartItem;
  Ref<Food_BagTicket> _ticket;
  Ref<Food_BagSkin> _skin;
  /// The point "show" brings a new bag in.
  Ref<ObjectAnimation> _objectAnimation;
  /// What grows while a product hovers over the bag.
  Ref<Node> _selectTransform;
  /// A wobble that draws the eye to the bag.
  Ref<ObjectJelly> _selectJelly;
  std::vector<Ref<FoodFruits_BagTutorial>> _tutorials;

 protected:
  void onPoint_SetItem(Ref<Common_Point> point, Ref<Common_Item> item) override;
  void onPoint_ResetItem(Ref<Common_Point> point, Ref<Common_Item> item) override;
  void init() override;

 private:
  std::vector<Ref<Common_Point>> _pointsStack;
};
