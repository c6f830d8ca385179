/*
 * Builds up a cake on screen from parts that start hidden and are shown one by one. SetPart finds
 * the part by kind, the part shows the variant with the given index, and the end of its wobble
 * calls back to whoever asked. The finished cake is then read out as a purchase.
 */
#include "game/halls/food/cakes/cake.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(FoodCakes_Cake_Part, Component, _cakePart);
REGISTER_COMPONENT(FoodCakes_Cake_PartSR, FoodCakes_Cake_Part, _sprites, _spriteRenderer, _jellys);
REGISTER_RECORD(FoodCakes_Cake_PartGOInfo, _go, _jellys);
REGISTER_COMPONENT(FoodCakes_Cake_PartGO, FoodCakes_Cake_Part, _gosInfo);
REGISTER_COMPONENT(FoodCakes_Cake_PartDough, FoodCakes_Cake_PartSR);
REGISTER_COMPONENT(FoodCakes_Cake_PartCream, FoodCakes_Cake_PartSR);
REGISTER_COMPONENT(FoodCakes_Cake_PartAcsessory, FoodCakes_Cake_PartGO);
REGISTER_COMPONENT(FoodCakes_Cake_PartBox, FoodCakes_Cake_PartGO);
REGISTER_COMPONENT(FoodCakes_Cake_PartBow, FoodCakes_Cake_PartSR);
REGISTER_COMPONENT(FoodCakes_Cake, Component, _parts);

void FoodCakes_Cake_Part::SetPid(int pid, actionPart onActionComplete) {
  // Stored before setPid, which starts the wobble that will use it.
  _onActionComplete = std::move(onActionComplete);
  _pid = pid;
  setPid(pid);
  audioPlay();
}

void FoodCakes_Cake_Part::Wobble(const std::vector<Ref<ObjectJelly>>& jellys) {
  for (const auto& jelly : jellys) {
    // Only the last jelly carries the callback, whatever the others are still doing. An empty list
    // never calls back, so a variant needs at least one jelly for the building to go on.
    jelly == jellys.back() ? jelly->Play({this, &FoodCakes_Cake_Part::onComplete}) : jelly->Play();
  }
}

void FoodCakes_Cake_Part::audioPlay() { AudioController::instance->Play(ASound::FCakes_Cakeitems_Show); }

void FoodCakes_Cake_PartBox::audioPlay() { AudioController::instance->Play(ASound::FCakes_Cakebox_Show); }

void FoodCakes_Cake_PartSR::onWired() { DefaultToDescendants(_spriteRenderer, _jellys); }

void FoodCakes_Cake_PartSR::setPid(int pid) {
  _spriteRenderer->SetEnabled(true);
  _spriteRenderer->sprite = _sprites.at(pid);
  Wobble(_jellys);
}

void FoodCakes_Cake_PartSR::init() { _spriteRenderer->SetEnabled(false); }

void FoodCakes_Cake_PartGO::onWired() {
  if (_gosInfo.empty()) {
    // The order of the children becomes the variant index. Their jellies are left empty here and
    // filled by the next loop.
    for (const auto& child : GetNode().Children()) _gosInfo.push_back({._go = child});
  }
  for (auto& variant : _gosInfo) {
    if (variant._jellys.empty()) variant._jellys = variant._go->GetComponentsInChildren<ObjectJelly>();
  }
}

void FoodCakes_Cake_PartGO::setPid(int pid) {
  const auto& variant = _gosInfo.at(pid);
  // Variants shown earlier are not hidden here, so init has to run before another one is chosen.
  variant._go->SetActive(true);
  Wobble(variant._jellys);
}

void FoodCakes_Cake_PartGO::init() {
  for (const auto& variant : _gosInfo) variant._go->SetActive(false);
}

void FoodCakes_Cake::onWired() { DefaultToDescendants(_parts); }

void FoodCakes_Cake::Init() {
  _dough = GetPart(CAKE_PARTS::DOUGH);
  // SetPart switches this node off for the cream, and the part's own init only disables its
  // renderer. Without this line the dough of a further cake would stay invisible.
  _dough->GetNode().SetActive(true);
  for (const auto& part : _parts) part->Init();
}

void FoodCakes_Cake::SetPart(CAKE_PARTS partType, int pid, FoodCakes_Cake_Part::actionPart onActionComplete) {
  if (partType == CAKE_PARTS::CREAM) _dough->GetNode().SetActive(false);
  GetPart(partType)->SetPid(pid, std::move(onActionComplete));
}

Storage_PurchasesInfo_FoodCakes FoodCakes_Cake::GetCakeItemInfo() const {
  using enum CAKE_PARTS;
  const auto picture = [this](CAKE_PARTS part) {
    return GetPart(part).As<FoodCakes_Cake_PartSR>()->_spriteRenderer->sprite;
  };
  // Cream and bow are saved as pictures, the other two as indices. The dough needs no entry, being
  // part of the cream's picture. The cast in picture needs parts of the picture type.
  return {picture(CREAM), GetPart(ACSESSORYES)->Pid(), GetPart(BOXES)->Pid(), picture(BOWS)};
}

Ref<FoodCakes_Cake_Part> FoodCakes_Cake::GetPart(CAKE_PARTS cakePart) const {
  const auto found = std::ranges::find(_parts, cakePart, &FoodCakes_Cake_Part::_cakePart);
  // The callers here use the result unchecked, so the content must supply a part for each kind
  // they ask for.
  return found == _parts.end() ? nullptr : *found;
}
