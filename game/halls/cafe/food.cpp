/*
 * Runs the café's foods from their entrance to the last bite. Show activates the node and plays
 * the entrance, whose end makes a slice or an ice cream touchable. While a piece is dragged, Aim
 * keeps the guest under it in `_character` and opens or closes mouths; Drop then offers the piece
 * to that guest or sends it home. Pizza and ice cream sets start their pieces' entrances and, when
 * the last piece is removed, record the purchase and report the end.
 */
#include "game/halls/cafe/food.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_transform.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/characters/animator_player.h"
#include "game/halls/cafe/actions.h"
#include "game/mall/shopping/purchases.h"

REGISTER_COMPONENT(KafeMap_Food, Common_Item, _foodType, _objectAnimation);
REGISTER_COMPONENT(KafeMap_Pizza, KafeMap_Food);
REGISTER_COMPONENT(KafeMap_PizzaSlice, KafeMap_Food, _spriteRenderer, _sprites);
REGISTER_COMPONENT(KafeMap_IcecreamContainer, Component, _transform, _coneSR, _coneSs, _icecream1SR,
                   _icecream1Ss, _icecream2SR, _icecream2Ss, _powderSR, _powderSs, _topGs, _top);
REGISTER_COMPONENT(KafeMap_Icecream, KafeMap_Food, _container);
REGISTER_COMPONENT(KafeMap_Icecreams, KafeMap_Food);

namespace {

constexpr float kPizzaSplitDelay = 1;

/// The guest's mouth is open, and it waits for food.
bool IsWaiting(const KafeMap_Character& guest) { return guest.Clip() == "idle_open_mouth"; }

void StoreHome(Common_Item& piece) {
  // Called when the entrance has ended, so "init" holds the resting place to which Drop returns a
  // refused piece. A piece without ObjectTransform stores nothing.
  if (const auto snapshots = piece.GetComponent<ObjectTransform>()) snapshots->Set("init");
}

}  // namespace

void KafeMap_Food::Show() {
  GetNode().SetActive(true);
  show();
  // Without an animation neither entrance hook runs, so what they do, such as allowing touch, does
  // not happen.
  if (!_objectAnimation) return;
  _objectAnimation->Init();
  _objectAnimation->Play([this](auto, auto) { onAnimation_ShowSart(); },
                         [this](auto, auto) { onAnimation_ShowComplete(); }, "show");
}

void KafeMap_Food::hide() {
  // Without an animation the food ends at once, and neither the start hook nor OnFood_HideStart is
  // called.
  if (!_objectAnimation) return onAnimation_HideComplete();
  _objectAnimation->Play(
      [this](auto, auto) {
        onAnimation_HideStart();
        OnFood_HideStart();
      },
      [this](auto, auto) { onAnimation_HideComplete(); }, "hide");
}

void KafeMap_Food::onAnimation_HideComplete() {
  GetNode().SetActive(false);
  OnFood_HideComplete();
}

Ref<KafeMap_Character> KafeMap_Food::FindCharacter(Vec3 pos) {
  Ref<KafeMap_CharacterCollider> nearest;
  float nearestDistance = 0;
  for (const auto& collider : Physics2D::OverlapPointAll(pos.XY())) {
    const auto hit = collider->GetComponent<KafeMap_CharacterCollider>();
    if (!hit) continue;
    const float distance = Distance(hit->Position().XY(), pos.XY());
    // Guests' colliders can overlap, so the one whose position is closest to the point wins; on a
    // tie the first found stays. With no guest there the result is null.
    if (!nearest || distance < nearestDistance) {
      nearest = hit;
      nearestDistance = distance;
    }
  }
  return nearest ? nearest->Character() : nullptr;
}

void KafeMap_Food::Aim(Vec3 probe) {
  const auto guest = FindCharacter(probe);
  // Nothing is replayed while the piece stays over the same guest.
  if (guest == _character) return;
  // The guest left behind closes its mouth only if it is still waiting; another clip is not
  // interrupted.
  if (_character && IsWaiting(*_character)) _character->GetAnimatorPlayer()->Play("sitting_idle");
  _character = guest;
  if (_character && _character->Clip() == "sitting_idle")
    _character->GetAnimatorPlayer()->Play("idle_open_mouth");
  // A guest busy with another clip is not a target. As `_character` is then null, the next Aim
  // tries that guest again and takes it once it sits idle.
  if (_character && !IsWaiting(*_character)) _character = nullptr;
}

void KafeMap_Food::Drop() {
  SetTouchable(false);
  bool isTaken = false;
  if (_character) {
    // The guest's action may destroy this piece when it has eaten it, so the node goes first.
    const auto guest = std::exchange(_character, nullptr);
    isTaken = guest->SetFood(this);
    if (isTaken) GetNode().SetActive(false);
  }
  // Touch stays off on the way home until OnBack_Complete turns it on.
  if (!isTaken) PlayAnim("init");
  _character = nullptr;
}

void KafeMap_Food::OnBack_Complete() {
  SetTouchable(true);
  if (_jelly) _jelly->Play();
}

void KafeMap_Pizza::init() {
  if (!_items.empty()) {
    // The first slice draws one random look for the whole pizza. The index is used on every
    // slice's own sprites, so a slice with a shorter list would throw in `at`.
    const int look = _items.front()->GetParam<int>("skin_rnd");
    for (const auto& slice : _items) slice->SetParam({look});
  }
  GetNode().SetActive(false);
}

void KafeMap_Pizza::onAnimation_ShowSart() { AudioController::instance->Play(ASound::MapKafe_PizzaShow); }

void KafeMap_Pizza::onAnimation_ShowComplete() {
  if (_jelly) _jelly->Play();
  AudioController::instance->Play(ASound::MapKafe_PizzaSplit, {.Delay = kPizzaSplitDelay});
  // The slices start their own entrances now, while the splitting sound waits a second.
  for (const auto& slice : _items) slice.As<KafeMap_Food>()->Show();
}

void KafeMap_Pizza::childRemove(Ref<Common_Item>) {
  // Relies on the removed slice having left `_items` already, so an empty list means the pizza is
  // eaten.
  if (!_items.empty()) return;
  Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_Cafe(LEVEL_TYPE::Kafe_Pizza));
  OnFood_HideComplete();
  GetNode().SetActive(false);
}

void KafeMap_PizzaSlice::onWired() {
  KafeMap_Food::onWired();
  DefaultToDescendants(_spriteRenderer);
}

Common_Item::Param KafeMap_PizzaSlice::getParam(std::string_view key) const {
  if (key == "skin_rnd") return Random::Index(_sprites.size());
  return {};
}

void KafeMap_PizzaSlice::setParam(const ItemParams& values) {
  _spriteRenderer->sprite = _sprites.at(values[0]);
}

void KafeMap_PizzaSlice::onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) {
  // Aims from the slice's picture, not from the finger.
  Aim(_spriteRenderer->Position());
}

void KafeMap_PizzaSlice::onAnimation_ShowComplete() {
  StoreHome(*this);
  SetTouchable(true);
}

void KafeMap_IcecreamContainer::onWired() {
  DefaultToOwn(_transform);
  DefaultToDescendants(_topGs);
}

void KafeMap_IcecreamContainer::onCreated() {
  // Recorded at creation, before AddToCharacter can move a part to another parent and lose its
  // drawn place.
  for (const auto& part : {_coneSR, _icecream1SR, _icecream2SR, _powderSR}) {
    _homes.push_back({&part->GetNode(), part->GetNode().LocalPosition()});
  }
  for (const auto& top : _topGs) _homes.push_back({top, top->LocalPosition()});
}

void KafeMap_IcecreamContainer::SetSetting(const std::vector<int>& setting) {
  const auto pick = [](const std::vector<Sprite>& looks, int index) {
    // An index out of range gives an empty sprite, so that part shows nothing.
    return index >= 0 && index < static_cast<int>(looks.size()) ? looks[index] : Sprite{};
  };
  // Needs at least four numbers, in the order cone, scoops, powder, topping. {2, 0, -1, 1} gives
  // cone 2, look 0 for both scoops, no powder and topping 1.
  _coneSR->sprite = pick(_coneSs, setting.at(0));
  _icecream1SR->sprite = pick(_icecream1Ss, setting.at(1));
  _icecream2SR->sprite = pick(_icecream2Ss, setting.at(1));
  _powderSR->sprite = pick(_powderSs, setting.at(2));
  const int top = setting.at(3);
  for (int i = 0; i < static_cast<int>(_topGs.size()); ++i) _topGs[i]->SetActive(i == top);
  if (top >= 0 && top < static_cast<int>(_topGs.size())) _top = _topGs[top];
}

void KafeMap_IcecreamContainer::AddToCharacter(Ref<Node> t1, Ref<Node> t2, Ref<Node> t3, Ref<Node> t4) {
  // In a hand each picture sits on its anchor; back in the container, where it was drawn.
  const auto place = [this](Ref<Node> part, Ref<Node> anchor) {
    part->SetParent(anchor, Node::Keep::LocalPose);
    // Passing the container's own `_transform` as the anchor is what sends a part home.
    const bool isHome = anchor == _transform;
    const auto home = std::ranges::find(_homes, part, &Home::node);
    // On a hand's anchor x and y become 0, but z stays, which keeps the parts' depths relative to
    // their anchors.
    part->SetLocalPosition(isHome && home != _homes.end() ? home->localPosition
                                                          : Vec3{0, 0, part->LocalPosition().z});
    part->SetLocalAngle(0);
    part->SetLocalScale(1);
  };
  place(&_coneSR->GetNode(), t1);
  place(&_icecream1SR->GetNode(), t2);
  place(&_icecream2SR->GetNode(), t3);
  // The powder shares the second scoop's anchor.
  place(&_powderSR->GetNode(), t3);
  if (_top) place(_top, t4);
}

void KafeMap_Icecream::onWired() {
  KafeMap_Food::onWired();
  DefaultToDescendants(_container);
}

void KafeMap_Icecream::onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) {
  Aim(_container->_transform->Position());
}

void KafeMap_Icecream::onAnimation_ShowComplete() {
  if (_jelly) _jelly->Play();
  StoreHome(*this);
  SetTouchable(true);
}

void KafeMap_Icecreams::show() {
  AudioController::instance->Play(ASound::MapKafe_IcecreamShow);
  for (const auto& icecream : _items) icecream.As<KafeMap_Food>()->Show();
}

void KafeMap_Icecreams::loadSetting(const KafeMap_FoodSetting* setting) {
  for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
    const auto looks = setting ? setting->GetParam(i) : KafeMap_FoodParam{};
    // An ice cream without a list of at least four numbers keeps the look it has, and the size
    // check keeps SetSetting's `at` calls within range.
    if (const auto* indexes = std::get_if<std::vector<int>>(&looks); indexes && indexes->size() >= 4)
      _items[i].As<KafeMap_Icecream>()->SetSetting(*indexes);
  }
}

void KafeMap_Icecreams::childRemove(Ref<Common_Item>) {
  // The set ends with its last ice cream; until then a removal changes nothing here.
  if (!_items.empty()) return;
  Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_Cafe(LEVEL_TYPE::Kafe_Icecream));
  OnFood_HideComplete();
  GetNode().SetActive(false);
}
