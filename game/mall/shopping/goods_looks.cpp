/*
 * Turns the record of a purchase into the pictures that a trolley shows. `Init` wakes the look's
 * node and hands the record to the subclass's `init`, which casts it to its own kind of record and
 * copies the stored sprites, ids and poses onto the wired renderers. The cast is to a reference,
 * so a record of another kind throws instead of drawing nothing. The records stay the source of
 * what is drawn; only the pack looks write to theirs.
 */
#include "game/mall/shopping/goods_looks.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/characters/animator_player.h"

REGISTER_COMPONENT(Common_CartItem_Skin, Component, _levelsType, _jelly);
REGISTER_COMPONENT(Common_CartItem_Pack_Skin, Common_CartItem_Skin, _spriteRenderers);
REGISTER_COMPONENT(Common_CartItem_ClothPack_Skin, Common_CartItem_Pack_Skin);
REGISTER_COMPONENT(Common_CartItem_ToysPack_Skin, Common_CartItem_Pack_Skin);
REGISTER_COMPONENT(Common_CartItem_SupermarketPack_Skin, Common_CartItem_Pack_Skin);
REGISTER_COMPONENT(Common_CartItem_Filled_Skin, Common_CartItem_Skin, _productSR);
REGISTER_COMPONENT(Common_CartItem_FoodCandyes_Skin, Common_CartItem_Filled_Skin);
REGISTER_COMPONENT(Common_CartItem_FoodBread_Skin, Common_CartItem_Filled_Skin, _packets);
REGISTER_COMPONENT(Common_CartItem_FoodPacket_Skin, Common_CartItem_Filled_Skin, _ticketSR);
REGISTER_COMPONENT(Common_CartItem_FoodCakes_Skin, Common_CartItem_Skin, _creamSR, _acsessoryes, _boxes,
                   _bowSR);
REGISTER_COMPONENT(Common_CartItem_FoodFishes_Skin, Common_CartItem_Skin, _fishes);
REGISTER_COMPONENT(Common_CartItem_FoodMilk_Skin, Common_CartItem_Skin, _productsSR);

namespace {

// With three nodes and index 1, only the second is left active. An index outside the list, such as
// -1, hides them all.
void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
  for (int i = 0; const auto& node : nodes) node->SetActive(i++ == index);
}

}  // namespace

void Common_CartItem_Skin::onWired() { DefaultToDescendants(_jelly); }

void Common_CartItem_Skin::Init(Storage_PurchasesInfo& info) {
  GetNode().SetActive(true);
  init(info);
}

void Common_CartItem_Pack_Skin::init(Storage_PurchasesInfo& itemInfo) {
  // A reference into the record, so that the bag drawn below is kept there. A negative id means
  // none is drawn yet: with three bags it becomes 0, 1 or 2, and a later look at the same record
  // shows that bag again. Looks sharing a record therefore need their bags in the same order, and
  // `at` throws if one has too few.
  int& skinId = dynamic_cast<Storage_PurchasesInfo_Pack&>(itemInfo)._skinId;
  if (skinId < 0) skinId = Random::Index(_spriteRenderers.size());
  for (const auto& bag : _spriteRenderers) bag->GetNode().SetActive(bag == _spriteRenderers.at(skinId));
}

// Adds a copy for each product and removes none, so a look is to be filled once.
void Common_CartItem_Filled_Skin::init(Storage_PurchasesInfo& itemInfo) {
  for (const auto& product : dynamic_cast<Storage_PurchasesInfo_Filled&>(itemInfo)._itemsInfo) {
    // The copy goes beside its template, under the same parent, because the stored position, scale
    // and angle are all set as local values.
    const auto picture = Instantiate(_productSR, {.parent = _productSR->GetNode().Parent()});
    picture->sprite = product._sprite;
    Node& node = picture->GetNode();
    node.SetActive(true);
    node.SetLocalPosition(product._pos);
    node.SetLocalScale(product._scale);
    // Not the world's angle, which would be mirrored whenever the trolley heads left.
    node.SetLocalAngle(product._angle);
  }
}

void Common_CartItem_FoodBread_Skin::init(Storage_PurchasesInfo& itemInfo) {
  ShowOnly(_packets, dynamic_cast<Storage_PurchasesInfo_FoodBread&>(itemInfo)._packetId);
  // The override replaces the base's `init`, so without this call the packet would show no
  // products.
  Common_CartItem_Filled_Skin::init(itemInfo);
}

void Common_CartItem_FoodPacket_Skin::init(Storage_PurchasesInfo& itemInfo) {
  _ticketSR->sprite = dynamic_cast<Storage_PurchasesInfo_FoodPacket&>(itemInfo)._ticket;
  Common_CartItem_Filled_Skin::init(itemInfo);
}

void Common_CartItem_FoodCakes_Skin::init(Storage_PurchasesInfo& itemInfo) {
  const auto& cake = dynamic_cast<Storage_PurchasesInfo_FoodCakes&>(itemInfo);
  _creamSR->sprite = cake._creamSprite;
  ShowOnly(_acsessoryes, cake._acsessoryId);
  ShowOnly(_boxes, cake._boxId);
  _bowSR->sprite = cake._bowSprite;
}

void Common_CartItem_FoodFishes_Skin::init(Storage_PurchasesInfo& itemInfo) {
  const auto& caught = dynamic_cast<Storage_PurchasesInfo_FoodFishes&>(itemInfo)._itemsInfo;
  // A fish is shown if its index occurs among the caught ids. With four fish, the ids {0, 2, 2}
  // show the first and the third; a repeated id adds nothing.
  for (int i = 0; const auto& fish : _fishes) fish->GetNode().SetActive(std::ranges::count(caught, i++) > 0);
}

// Reads the active flags that `init` sets, so the look must be filled before it starts. The random
// offset keeps the fish from moving in step.
void Common_CartItem_FoodFishes_Skin::onStarted() {
  for (const auto& fish : _fishes) {
    if (fish->GetNode().IsActive())
      fish->Play(AnimatorClip{.name = "idle", .offset = Random::Range(0.0f, 1.0f)});
  }
}

void Common_CartItem_FoodMilk_Skin::init(Storage_PurchasesInfo& itemInfo) {
  for (const Sprite& product : dynamic_cast<Storage_PurchasesInfo_FoodMilk&>(itemInfo)._productsSprite) {
    // The enabled flag doubles as "place taken". Two equal products fill two places that carry
    // that sprite; once no such place is free, a further one is left out.
    const auto place = std::ranges::find_if(_productsSR, [&](const auto& picture) {
      return !picture->IsEnabled() && picture->sprite == product;
    });
    if (place != _productsSR.end()) (*place)->SetEnabled(true);
  }
}
