#pragma once

#include <vector>

#include "game/framework/hints/hint.h"
#include "game/halls/clothes_toys/factory/part.h"

/// A column of strips. Once all of them show one animal it closes up, wobbles and stays so.
class ToysFactory_Card : public Component {
 public:
  using actionCard = Callback<Ref<ToysFactory_Card>>;
  using Parts = std::vector<Ref<ToysFactory_CardPart>>;

  void Init(const std::vector<int>& pids, const std::vector<ToysFactory_CardsSkin>& skins,
            const ToysFactory_CardPart::actionCardPart& onChangeStart,
            const Common_Item::actionItem& onChangeComplete);
  /// Takes `pnew` in place of `pold`, and lets it glide to `pos`.
  void SetChangeStart(Ref<ToysFactory_CardPart> pnew, Ref<ToysFactory_CardPart> pold, Vec3 pos, float time);
  /// That strip has arrived.
  void SetChangeComplete(Ref<ToysFactory_CardPart> p);

  bool CheckCollectComplete() const { return GetCollectDict().size() == 1; }
  /// Its strips by animal, from the rarest to the commonest; equals in the order of their first strips.
  std::vector<Parts> GetCollectDict() const;

  /// Once for each strip that has closed up.
  actionCard OnCard_CollectComplete;
  /// By row at first, then in the order of arrival.
  Parts _parts;

 private:
  void onWired() override;
  void OnPartsCollectComplete();

  Ref<Node> _transform;
  Ref<ObjectJelly> _jelly;
};

/// The row of cards. Every row of strips holds each animal once, and swaps keep it so.
class ToysFactory_CardsController : public Component {
 public:
  /// Deals the animals, and aims the hint.
  void Init(const ToysFactory_Card::actionCard& onCollectComplete);

  Ref<ToysFactory_Card> GetCard(Ref<ToysFactory_CardPart> cp) const;
  /// That animal's strip of that row.
  Ref<ToysFactory_CardPart> GetPart(int rid, int pid) const;

  /// A strip has been dropped on one that it can change places with.
  Callback<> OnCards_ChangeStart;
  std::vector<Ref<ToysFactory_Card>> _cards;
  Ref<TutorialFinger_ObjectPoint> _objectPointFrom;
  Ref<TutorialFinger_ObjectPoint> _objectPointTo;

 private:
  void onWired() override { DefaultToDescendants(_cards); }

  /// For each of `col` cards its animals by row, such that no card starts complete.
  static std::vector<std::vector<int>> GetIds(int row, int col);
  void OnCardPart_ChangeStart(Ref<ToysFactory_CardPart> cp1, Ref<ToysFactory_CardPart> cp2);
  void OnCardPart_ChangeComplete(Ref<Common_Item> item);
  /// Picks a swap that helps the card nearest to completion.
  void InitTurorial();

  std::vector<ToysFactory_CardsSkin> _skins;
};
