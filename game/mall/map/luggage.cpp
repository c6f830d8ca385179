/*
 * Manages what an animal pushes or carries. The flags for the trolley and the bags decide which
 * clips the player picks; the trolley's flag normally follows its visibility, but a parked trolley
 * stays visible and no longer counts as pushed.
 */
#include "game/mall/map/luggage.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"

REGISTER_COMPONENT(Map_CharacterCart, Map_CharacterPlugin, _cartTransform, _cartParent, _jelly,
                   _skinsController, _items);
REGISTER_COMPONENT(Map_CharacterPacks, Map_CharacterPlugin);

void Map_CharacterCart::onWired() { DefaultToDescendants(_skinsController); }

void Map_CharacterCart::init() {
  SetActive(true);
  _skinsController->Init();
  if (_items) _items->Init();
}

void Map_CharacterCart::SetActive(bool flag) {
  GetNode().SetActive(flag);
  _isUse = flag;
}

void Map_CharacterCart::SetSkin(int sid, bool isanim) {
  _skinsController->Set(sid);
  if (isanim) _jelly->Play();
}

void Map_CharacterCart::OnMoveUpdate(float t) {
  // Once the trolley is parked or switched off, the animal's steps no longer reach it.
  if (_isUse) _skinsController->OnMoveUpdate(t);
}

void Map_CharacterCart::Leave(Ref<Node> point) {
  // The new parent comes first, since the local position and scale that follow are relative to it.
  _cartTransform->SetParent(point);
  _cartTransform->SetLocalPosition(Vec3{});
  _cartTransform->SetLocalScale(1);
  _isUse = false;
}

void Map_CharacterPacks::SetPacks(bool pack_foods, bool pack_clothes, bool pack_toys) {
  ShowPack("pack_foods", pack_foods);
  ShowPack("pack_clothes", pack_clothes);
  ShowPack("pack_toys", pack_toys);
  // Follows the arguments, whether or not the animal has a sprite for the bag.
  _isHasPack = pack_foods || pack_clothes || pack_toys;
}

void Map_CharacterPacks::ShowPack(std::string_view name, bool flag) const {
  if (const auto bag = _character->CommonCharacter()->FindSpriteRenderer(name, true))
    bag->GetNode().SetActive(flag);
}
