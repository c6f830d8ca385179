/*
 * Drives one customer's visit as a chain of callbacks, each step starting the next when its
 * animation ends. The customer arrives and gets a wish, the curtain goes half open, and the bubble
 * and the drop points come on. A dropped garment turns both off, the curtain closes for the
 * fitting, and the result leads either back to the half-open curtain or to the farewell. The
 * curtain keeps its own state, which the dragged garment reads to tell a waiting cabin from a busy
 * one.
 */
#include "game/halls/clothes_toys/dressing/room.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/mall/shopping/points.h"

REGISTER_COMPONENT(ClothDressing_Curtain, Component, _transform, _objectAnimation);
REGISTER_COMPONENT(ClothDressing_Room, Component, _transform, _character, _curtain, _pointsController,
                   _tutorialPoint);

namespace {

constexpr std::string_view kPlayHint = "ClothDressing_Play";
constexpr int kDressesPerCustomer = 4;
/// After a fitting, before the curtain draws back.
constexpr float kCurtainDelay = 0.5f;

}  // namespace

void ClothDressing_Curtain::Draw(ASound stop, ASound play, STATE state, std::string_view point, float delay,
                                 actionObjectAnimation onActionComplete) {
  AudioController::instance->Stop(stop, {.InstanceID = GetNode().Id()});
  AudioController::instance->Play(play, {.InstanceID = GetNode().Id(), .IsPlayOnce = true});
  // The state changes before the animation has run, even before its delay is over, so State()
  // tells where the curtain is heading and not where it is.
  _state = state;
  // The delay stays on the point between plays, so it is written each time. Otherwise the 0.5
  // seconds used after a fitting would also hold up a later Middle(0, ...).
  _objectAnimation->GetPoint(point)->_delay = delay;
  _objectAnimation->Play(std::move(onActionComplete), std::string(point));
}

void ClothDressing_Curtain::Open(float delay, actionObjectAnimation onActionComplete) {
  Draw(ASound::CDressing_CurtainClose, ASound::CDressing_CurtainOpen, STATE::open, "open", delay,
       std::move(onActionComplete));
}

void ClothDressing_Curtain::Close(actionObjectAnimation onActionComplete) {
  Draw(ASound::CDressing_CurtainOpen, ASound::CDressing_CurtainClose, STATE::close, "close", 0,
       std::move(onActionComplete));
}

// The state left behind picks the sound: from `close` the curtain is opening, while from `open` or
// `select` it is drawing together.
void ClothDressing_Curtain::Middle(float delay, actionObjectAnimation onActionComplete) {
  if (_state == STATE::close) {
    Draw(ASound::CDressing_CurtainClose, ASound::CDressing_CurtainOpen, STATE::middle, "middle", delay,
         std::move(onActionComplete));
  } else {
    Draw(ASound::CDressing_CurtainOpen, ASound::CDressing_CurtainClose, STATE::middle, "middle", delay,
         std::move(onActionComplete));
  }
}

void ClothDressing_Curtain::Select(actionObjectAnimation onActionComplete) {
  Draw(ASound::CDressing_CurtainClose, ASound::CDressing_CurtainOpen, STATE::select, "select", 0,
       std::move(onActionComplete));
}

void ClothDressing_Room::Init(Ref<ClothDressing_Hanger> hanger, CHARACTER characterType) {
  _hanger = hanger;
  _character->Init(characterType);
  _curtain->Init();
  _tutorialPoint->SetActive(false);
  if (_pointsController) {
    _pointsController->OnPointsController_SetItem = {this, &ClothDressing_Room::OnPointsController_SetItem};
    _pointsController->Init();
    _pointsController->SetEnable(false);
  }
}

void ClothDressing_Room::Play(int cid, float delay) {
  _character->Show(cid, delay, {this, &ClothDressing_Room::OnCaracter_ShowComplete});
}

void ClothDressing_Room::OnCaracter_ShowComplete() {
  // The wish is chosen before the curtain moves, as the bubble is shown as soon as the curtain is
  // half open.
  CharactertMoundSet();
  _curtain->Middle(0, {this, &ClothDressing_Room::OnCurtain_MiddleComplete});
}

// Reached on arrival and again after each fitting that leaves a wish open, whether the garment was
// right or wrong. A hint that is already playing, perhaps started by another cabin, is left to
// run.
void ClothDressing_Room::OnCurtain_MiddleComplete() {
  _character->MoundShow({});
  _pointsController->SetEnable(true);
  if (!TutorialController::instance->IsPlay()) TutorialController::instance->Play(kPlayHint, false);
}

void ClothDressing_Room::OnPointsController_SetItem(Ref<Common_PointsController>, Ref<Common_Point>,
                                                    Ref<Common_Item> item) {
  const auto dress = item.As<ClothDressing_Dress>();
  // A wrong garment leaves the hint running, as the child has not yet found the match.
  if (dress->_dressType == _character->_mound->DressType())
    TutorialController::instance->Stop(kPlayHint, true);
  // The points go off while the garment is still in flight, so that a second one cannot be dropped
  // into the same cabin.
  _pointsController->SetEnable(false);
  dress->OnItem_PointComplete = {this, &ClothDressing_Room::OnItem_PointComplete};
  _character->MoundHide();
}

void ClothDressing_Room::OnItem_PointComplete(Ref<Common_Item> item) {
  item->GetNode().SetActive(false);
  _character->DressAdd(item.As<ClothDressing_Dress>());
  _curtain->Close({this, &ClothDressing_Room::OnCurtain_DressCheck});
}

void ClothDressing_Room::OnCurtain_DressCheck() {
  // A right garment brings the next wish, or none; a wrong one leaves the old wish in place.
  // OnCharacter_CheckComplete decides by this wish whether the visit goes on.
  if (_character->DressCheck({this, &ClothDressing_Room::OnCharacter_CheckComplete})) CharactertMoundSet();
}

void ClothDressing_Room::OnCharacter_CheckComplete() {
  if (_character->_mound->DressType() != ClothDressing_Dress::DRESS_TYPE::NONE) {
    _curtain->Middle(kCurtainDelay, {this, &ClothDressing_Room::OnCurtain_MiddleComplete});
  } else {
    _curtain->Open(kCurtainDelay, {this, &ClothDressing_Room::OnCurtain_OpenComplete});
  }
}

void ClothDressing_Room::OnCurtain_OpenComplete() {
  _character->Hide({this, &ClothDressing_Room::OnCaracter_HideComplete});
  OnRoom_HideStart();
}

void ClothDressing_Room::OnCaracter_HideComplete() {
  // Cleared before the report, because the level looks for cabins that still have a customer to
  // learn whether this was the last.
  _character = nullptr;
  OnRoom_HideComplete();
}

// With 0 to 3 garments collected the customer asks for another, and with 4 it gets null and is
// done. Null also comes back when the rail has no unpromised garment left.
void ClothDressing_Room::CharactertMoundSet() {
  _character->MoundSet(_character->CollectCount() < kDressesPerCustomer ? _hanger->GetDressFree() : nullptr);
}
