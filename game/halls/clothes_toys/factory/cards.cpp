/*
 * Deals strips of animals onto cards and lets two strips change places until a card shows a single
 * animal. The controller hands its callbacks to the strips; when one is dropped on another, it
 * finds both cards and has each take the other's strip. Membership changes at the start of the
 * glide and the visible settling follows at its end, so a card knows that it is complete before
 * the strip has arrived.
 */
#include "game/halls/clothes_toys/factory/cards.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/helper.h"

REGISTER_COMPONENT(ToysFactory_Card, Component, _jelly, _transform, _parts);
REGISTER_COMPONENT(ToysFactory_CardsController, Component, _cards, _skins, _objectPointFrom, _objectPointTo);

namespace {

constexpr int kMostDeals = 100;
constexpr float kSwapSecondsPerUnit = 0.5f;

bool IsOneAnimal(const std::vector<int>& ids) {
  return std::ranges::count(ids, ids.front()) == std::ssize(ids);
}

}  // namespace

void ToysFactory_Card::onWired() {
  DefaultToOwn(_transform);
  DefaultToDescendants(_parts);
}

void ToysFactory_Card::Init(const std::vector<int>& pids, const std::vector<ToysFactory_CardsSkin>& skins,
                            const ToysFactory_CardPart::actionCardPart& onChangeStart,
                            const Common_Item::actionItem& onChangeComplete) {
  // at() throws if a card has more strips than the deal has rows, and that number is taken from
  // the first card.
  for (int i = 0; const auto& part : _parts)
    part->InirCardPart(pids.at(i++), skins, onChangeStart, onChangeComplete);
}

// `pold` is only dropped from the list here; the other card's call gives it its new parent. If the
// newcomer completes the card, the strips are locked at once, so that none can be dragged out
// during the glide.
void ToysFactory_Card::SetChangeStart(Ref<ToysFactory_CardPart> pnew, Ref<ToysFactory_CardPart> pold,
                                      Vec3 pos, float time) {
  pnew->_transform->SetParent(_transform);
  std::erase(_parts, pold);
  _parts.push_back(pnew);
  pnew->SetChangeStart(pos, time);
  if (!CheckCollectComplete()) return;
  for (const auto& part : _parts) part->Lock();
}

void ToysFactory_Card::SetChangeComplete(Ref<ToysFactory_CardPart> p) {
  if (!CheckCollectComplete()) return p->SetChangeComplete(false, {});
  for (const auto& part : _parts) {
    part->_transform->SetParent(_jelly->_transform);
    part->SetChangeComplete(true, {this, &ToysFactory_Card::OnPartsCollectComplete});
  }
}

void ToysFactory_Card::OnPartsCollectComplete() {
  _jelly->Play();
  OnCard_CollectComplete(this);
}

// Strips showing 2, 0, 2, 1 form the groups {2, 2}, {0}, {1}, which are sorted into {0}, {1}, {2,
// 2}. The front is then the rarest animal and the back the commonest. A single group means a
// complete card, and a card without strips has no group and does not count as complete.
std::vector<ToysFactory_Card::Parts> ToysFactory_Card::GetCollectDict() const {
  std::vector<Parts> groups;
  for (const auto& part : _parts) {
    const auto group =
        std::ranges::find(groups, part->Pid(), [](const Parts& each) { return each.front()->Pid(); });
    (group == groups.end() ? groups.emplace_back() : *group).push_back(part);
  }
  std::ranges::stable_sort(groups, {}, std::ranges::size);
  return groups;
}

void ToysFactory_CardsController::Init(const ToysFactory_Card::actionCard& onCollectComplete) {
  const auto ids = GetIds(static_cast<int>(_cards.at(0)->_parts.size()), static_cast<int>(_cards.size()));
  for (int i = 0; const auto& card : _cards) {
    card->OnCard_CollectComplete = onCollectComplete;
    card->Init(ids[i++], _skins, {this, &ToysFactory_CardsController::OnCardPart_ChangeStart},
               {this, &ToysFactory_CardsController::OnCardPart_ChangeComplete});
  }
  InitTurorial();
}

std::vector<std::vector<int>> ToysFactory_CardsController::GetIds(int row, int col) {
  for (int deal = 1;; ++deal) {
    std::vector<std::vector<int>> cards(col);
    for (int r = 0; r < row; ++r) {
      for (int c = 0; const int id : Helper::RndList(0, col, col)) cards[c++].push_back(id);
    }
    // The last deal is returned unchecked, which ends the loop where no deal can pass: with one
    // row, each card has a single strip and so shows one animal.
    if (deal == kMostDeals || std::ranges::none_of(cards, IsOneAnimal)) return cards;
  }
}

Ref<ToysFactory_Card> ToysFactory_CardsController::GetCard(Ref<ToysFactory_CardPart> cp) const {
  for (const auto& card : _cards) {
    if (std::ranges::count(card->_parts, cp) > 0) return card;
  }
  return {};
}

Ref<ToysFactory_CardPart> ToysFactory_CardsController::GetPart(int rid, int pid) const {
  for (const auto& card : _cards) {
    for (const auto& part : card->_parts) {
      if (part->_row == rid && part->Pid() == pid) return part;
    }
  }
  return {};
}

void ToysFactory_CardsController::OnCardPart_ChangeStart(Ref<ToysFactory_CardPart> cp1,
                                                         Ref<ToysFactory_CardPart> cp2) {
  OnCards_ChangeStart();
  // Both cards are looked up before either changes. Once `card1` has taken `cp2`, that strip is in
  // two lists until `card2` lets it go, and GetCard could return the wrong card.
  const auto card1 = GetCard(cp1);
  const auto card2 = GetCard(cp2);
  const Vec3 home1 = cp1->Home();
  const Vec3 home2 = cp2->Home();
  // Both strips get the same time, so they arrive together. If the dropped one is 0.4 units from
  // its new place and the other has 3 to go, both take 0.2 seconds.
  const float shorterWay =
      std::min(Distance(cp1->Position().XY(), home2.XY()), Distance(cp2->Position().XY(), home1.XY()));
  const float time = shorterWay * kSwapSecondsPerUnit;
  card1->SetChangeStart(cp2, cp1, home1, time);
  card2->SetChangeStart(cp1, cp2, home2, time);
}

void ToysFactory_CardsController::OnCardPart_ChangeComplete(Ref<Common_Item> item) {
  const auto part = item.As<ToysFactory_CardPart>();
  GetCard(part)->SetChangeComplete(part);
}

// Takes the card with the largest group of one animal, the first such card on a tie. If its strips
// show 2, 0, 2, 1, the stranger is the 0 in the second row, and the finger leads there from the 2
// of that same row. As a row holds each animal once, that 2 lies on another card.
void ToysFactory_CardsController::InitTurorial() {
  const auto nearest =
      std::ranges::max(_cards, {}, [](const auto& card) { return card->GetCollectDict().back().size(); });
  const auto groups = nearest->GetCollectDict();
  const auto stranger = Random::Pick(groups.front());
  const auto wanted = GetPart(stranger->_row, groups.back().front()->Pid());
  _objectPointFrom->_transforms.push_back(wanted->_tutorialPoint);
  _objectPointTo->_transforms.push_back(stranger->_tutorialPoint);
}
