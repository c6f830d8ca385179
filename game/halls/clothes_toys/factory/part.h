#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/animation/object_animation.h"
#include "game/mall/shopping/item.h"

/// One animal's strips, by row. The animal's id is its place in the list of skins.
struct ToysFactory_CardsSkin {
  std::vector<Sprite> _sprite;
};

/// One strip of an animal. Dropped on a strip of the same row, it asks to change places with that.
class ToysFactory_CardPart : public Common_Item {
 public:
  /// The dropped strip, and the one that it was dropped on.
  using actionCardPart = Callback<Ref<ToysFactory_CardPart>, Ref<ToysFactory_CardPart>>;

  int Pid() const { return _pid; }
  /// Where it belongs, in the world.
  Vec3 Home() const;

  void InirCardPart(int pid, const std::vector<ToysFactory_CardsSkin>& skins, actionCardPart onChangeStart,
                    actionItem onChangeComplete);
  /// Glides to a new home in that many seconds.
  void SetChangeStart(Vec3 pos, float time);
  /// Comes to rest; or, in a complete card, closes up to its neighbours and then calls back.
  void SetChangeComplete(bool isCollectComplete, actionItem onCollectComplete);
  /// Takes it out of play: it can be neither picked up nor dropped on.
  void Lock();
  void SetSelect(const std::string& key) { _objectAnimation->Play(key); }

  Ref<Node> _tutorialPoint;
  /// From the top.
  int _row = 0;

 private:
  void init() override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_BackComplete() override { Rest(); }

  void OnTrigger_Enter(Ref<Collider2D> collider);
  void OnTrigger_Exit(Ref<Collider2D> collider);
  /// Moves the highlight to that strip, or puts it out.
  void Aim(Ref<ToysFactory_CardPart> target);
  void Rest();
  void SetPos(Vec2 pos, float time, actionItem onPosComplete);
  void OnPos_Complete() { _onPosComplete.CallOnce(this); }

  Ref<SpriteRenderer> _spriteRenderer;
  /// With the points "select_true", "select_false" and "select_out".
  Ref<ObjectAnimation> _objectAnimation;
  /// On while it is held: feels for the others' bodies.
  Ref<Common_ItemCollider> _colliderIn;
  /// Its body, on while it rests.
  Ref<Common_ItemCollider> _colliderOut;

  int _pid = 0;
  Ref<ToysFactory_CardPart> _cardPartToChange;
  actionCardPart _onChangeStart;
  actionItem _onChangeComplete;
  actionItem _onPosComplete;
};
