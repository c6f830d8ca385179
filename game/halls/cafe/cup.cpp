/*
 * Serves the poured cocktail and lets the guests drink it through straws. The glass is filled with
 * the chosen colours and shown, the straws grow, and touch is allowed once all of them are out.
 * Presses and releases go to the guests' action controllers, while the Drink methods move liquid
 * from the shared glass into one guest's straw. When the glass and the straws are empty the straws
 * are hidden, and the last one to finish records the purchase and ends the food.
 */
#include "game/halls/cafe/cup.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/characters/characters.h"
#include "game/halls/cafe/actions.h"
#include "game/halls/cafe/cafe.h"
#include "game/halls/cafe/cocktail/liquid.h"
#include "game/halls/cafe/tube.h"
#include "game/mall/shopping/purchases.h"

REGISTER_COMPONENT(KafeMap_Cup, KafeMap_Food, _liquidsController, _tubes);

namespace {

constexpr float kStrawSeconds = 1;

}  // namespace

void KafeMap_Cup::onWired() {
  KafeMap_Food::onWired();
  DefaultToDescendants(_liquidsController, _tubes);
}

void KafeMap_Cup::init() {
  if (const auto cafe = GameMainClass::instance.As<KafeMap_General>()) _characters = cafe->_characters;
  for (int i = 0; i < static_cast<int>(_tubes.size()); ++i) {
    const auto& tube = _tubes[i];
    tube->OnTube_LiquidUpdate = {this, &KafeMap_Cup::OnTube_LiquidUpdate};
    tube->OnTube_ShowComplete = {this, &KafeMap_Cup::OnTube_ShowComplete};
    tube->OnTube_HideComplete = {this, &KafeMap_Cup::OnTube_HideComplete};
    // A straw beyond the list of guests, or whose guest has no character, is set up with NONE.
    // Outside the café level the list is empty, so that holds for all straws.
    const bool hasGuest = i < static_cast<int>(_characters.size()) && _characters[i]->CommonCharacter();
    tube->Init(hasGuest ? _characters[i]->CommonCharacter()->_characterType : CHARACTER::NONE);
  }
  GetNode().SetActive(false);
}

void KafeMap_Cup::loadSetting(const KafeMap_FoodSetting* setting) {
  _liquidsController->Init();
  for (int i = 0; i < _liquidsController->LiquidsCount(); ++i) {
    const auto param = setting ? setting->GetParam(i) : KafeMap_FoodParam{};
    const auto* color = std::get_if<Color>(&param);
    // Colours the layer directly, because the controller's SetColor picks a layer by level and the
    // level is 0 here. Red stands in when there is no setting or its entry is not a colour.
    _liquidsController->_liquids[i]->SetColor(color ? *color : Color{1, 0, 0, 1});
  }
  // Comes after the colours, since filling a layer also sets its alpha.
  _liquidsController->Set(1);
}

void KafeMap_Cup::show() {
  for (const auto& guest : _characters) guest->SetFood(this);
}

void KafeMap_Cup::onAnimation_ShowSart() { AudioController::instance->Play(ASound::MapKafe_CoctailShow); }

void KafeMap_Cup::onAnimation_ShowComplete() {
  const auto growStraws = [this] {
    for (const auto& tube : _tubes) tube->Show(0, kStrawSeconds);
  };
  if (!_jelly) return growStraws();
  _jelly->Play({this, [growStraws] { growStraws(); }});
}

void KafeMap_Cup::OnTube_ShowComplete(Ref<KafeMap_CupTube>) {
  // Runs for each straw that finishes growing, but lets the glass be touched only when none is
  // left to grow.
  if (std::ranges::all_of(_tubes, &KafeMap_CupTube::IsShow)) SetTouchable(true);
}

void KafeMap_Cup::onTouch_Down(Ref<TouchObject>, const Touches&) {
  // A press on a dry glass is ignored, but a release is passed on even then, so a hold that
  // emptied the glass can still end.
  if (_liquidsController->T() == 0) return;
  for (const auto& guest : _characters) guest->ActionController()->OnTouch_Down();
}

void KafeMap_Cup::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  for (const auto& guest : _characters) guest->ActionController()->OnTouch_UpUniversal();
}

bool KafeMap_Cup::DrinkCheck(int cid) const {
  if (cid < 0 || cid >= static_cast<int>(_tubes.size())) return false;
  const auto& tube = _tubes[cid];
  return tube->IsShow() && (_liquidsController->T() > 0 || tube->LiquidsCount() > 0);
}

void KafeMap_Cup::DrinkStart(int cid) { _tubes.at(cid)->SetStart(); }

void KafeMap_Cup::DrinkUpdate(int cid) {
  const float dt = Time::Delta();
  const auto& tube = _tubes.at(cid);
  // Read before the level drops, so liquid taken from a layer that runs out in this frame keeps
  // that layer's colour.
  const auto top = _liquidsController->GetLiquidTop();
  // Change returns negative seconds when draining, hence the minus below. At speed 0.1 and level
  // 0.004, a dt of 0.1 uses 0.04 seconds, and the straw shifts by 0.04. Every guest who drinks in
  // a frame lowers the level again.
  const float used = _liquidsController->Change(-dt);
  if (top) {
    tube->SetShift(-used, top->GetColor());
  } else {
    tube->SetLiquidClose();
    tube->SetShift(dt);
  }
}

void KafeMap_Cup::DrinkComplete(int cid) {
  _tubes.at(cid)->SetComplete();
  // Finished only when the glass is dry and no straw holds a run: a guest that leaves before its straw has
  // grown has drunk nothing.
  const bool isAnyLeft = _liquidsController->T() > 0 || std::ranges::any_of(_tubes, [](const auto& tube) {
                           return tube->LiquidsCount() > 0;
                         });
  // The flag is set only when nothing is left, and the straws are hidden once even if several
  // guests finish.
  if (isAnyLeft || std::exchange(_isHide, true)) return;
  SetTouchable(false);
  for (const auto& tube : _tubes) tube->Hide(0, kStrawSeconds);
}

void KafeMap_Cup::OnTube_LiquidUpdate(Ref<KafeMap_CupTube>, float dd) {
  // A negative dd puts liquid back: -0.2 raises the level by what 0.2 seconds of change amounts
  // to.
  if (dd < 0) _liquidsController->Change(-dd);
  const float dy = _liquidsController->GetDy();
  // All straws stand in the same liquid, so a change reported by one adjusts the length of each.
  for (const auto& tube : _tubes) tube->ChangeLength(dy);
}

void KafeMap_Cup::OnTube_HideComplete(Ref<KafeMap_CupTube>) {
  if (!std::ranges::all_of(_tubes, &KafeMap_CupTube::IsHide)) return;
  Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_Cafe(LEVEL_TYPE::Kafe_Coctail));
  OnFood_HideComplete();
  GetNode().SetActive(false);
}
