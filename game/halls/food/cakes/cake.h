#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/halls/food/cakes/cake_parts.h"
#include "game/mall/shopping/purchases.h"

class ObjectJelly;

/// The base of a cake's parts. It shows one of its variants with a wobble and a sound.
class FoodCakes_Cake_Part : public Component {
 public:
  using actionPart = Callback<>;

  /// Hides it.
  void Init() { init(); }
  /// Calls back once, when the wobble is over.
  void SetPid(int pid, actionPart onActionComplete);
  int Pid() const { return _pid; }

  CAKE_PARTS _cakePart = CAKE_PARTS::NONE;

 protected:
  /// The last of them ends the showing.
  void Wobble(const std::vector<Ref<ObjectJelly>>& jellys);

 private:
  virtual void onComplete() { _onActionComplete.CallOnce(); }
  virtual void audioPlay();
  virtual void setPid(int pid) = 0;
  virtual void init() = 0;

  int _pid = 0;
  actionPart _onActionComplete;
};

/// A part whose variants are pictures.
class FoodCakes_Cake_PartSR : public FoodCakes_Cake_Part {
 public:
  Ref<SpriteRenderer> _spriteRenderer;

 private:
  void onWired() override;
  void setPid(int pid) override;
  void init() override;

  std::vector<Ref<ObjectJelly>> _jellys;
  std::vector<Sprite> _sprites;
};

/// A variant that is a node, and what wobbles it: if the content names nothing, the jellies below it.
struct FoodCakes_Cake_PartGOInfo {
  Ref<Node> _go;
  std::vector<Ref<ObjectJelly>> _jellys;
};

/// A part whose variants are nodes.
class FoodCakes_Cake_PartGO : public FoodCakes_Cake_Part {
 private:
  void onWired() override;
  void setPid(int pid) override;
  void init() override;

  /// Left out in the content: its children.
  std::vector<FoodCakes_Cake_PartGOInfo> _gosInfo;
};

class FoodCakes_Cake_PartDough : public FoodCakes_Cake_PartSR {};
/// Its pictures show the dough as well: all creams on the first dough, then on the second, and so on.
class FoodCakes_Cake_PartCream : public FoodCakes_Cake_PartSR {};
class FoodCakes_Cake_PartAcsessory : public FoodCakes_Cake_PartGO {};
class FoodCakes_Cake_PartBow : public FoodCakes_Cake_PartSR {};

/// The box, which has a sound of its own.
class FoodCakes_Cake_PartBox : public FoodCakes_Cake_PartGO {
 private:
  void audioPlay() override;
};

/// The cake on the counter, with one part of each kind.
class FoodCakes_Cake : public Component {
 public:
  /// Empties it.
  void Init();
  /// Calls back once, when the part has settled.
  void SetPart(CAKE_PARTS partType, int pid, FoodCakes_Cake_Part::actionPart onActionComplete);
  Storage_PurchasesInfo_FoodCakes GetCakeItemInfo() const;

 private:
  void onWired() override;
  Ref<FoodCakes_Cake_Part> GetPart(CAKE_PARTS cakePart) const;

  std::vector<Ref<FoodCakes_Cake_Part>> _parts;
  Ref<FoodCakes_Cake_Part> _dough;
};
