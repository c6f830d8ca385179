/*
 * Keeps and shows the price, and turns an icon in the money panel into money that can be dragged.
 * The panel item looks up its picture by MONEY_TYPE and hands the record to Cash_Money, whose type
 * then serves as its value in the payment. The price also decides which items the hint points at.
 */
#include "game/mall/checkout/money.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/hint.h"
#include "game/framework/text_size.h"
#include "game/framework/touch/touch_controller.h"

REGISTER_COMPONENT(Cash_Cash, Component, _text, _jelly, _price);
REGISTER_RECORD(FoodCash_ScrollItem_TaskInfo, _moneyType, _sprite);
REGISTER_COMPONENT(FoodCash_ScrollItem_Money, UIPanel_Item, _tutorialPoint, _tutorialObject, _cash,
                   _tasksInfo);
REGISTER_COMPONENT(Cash_Money, Common_Item, _spriteRenderer);

void Cash_Cash::Init() { _text->text = std::to_string(_price); }

void Cash_Cash::SetCoin(int val) {
  _price += val;
  _text->text = std::to_string(_price);

  // The number wobbles about its middle, wherever its digits reach.
  _jelly->Stop();
  // The text hangs below the wobbling node and would be dragged along with it, so its place is
  // kept here and put back after the move. With the right end at 2 and a width of 0.6 the node
  // goes to 1.7.
  const Vec3 rightEnd = _text->Position();
  _jelly->_transform->SetX(rightEnd.x - TextSize(_text).Width() / 2);
  _text->GetNode().SetPosition(rightEnd);
  _jelly->Play();
}

void FoodCash_ScrollItem_Money::setParams() {
  const auto info =
      std::ranges::find(_tasksInfo, _params.As<MONEY_TYPE>(), &FoodCash_ScrollItem_TaskInfo::_moneyType);
  // An unlisted type leaves _taskInfo as it was, at first NONE.
  if (info != _tasksInfo.end()) _taskInfo = *info;
  _icoSR->sprite = _taskInfo._sprite;
}

void FoodCash_ScrollItem_Money::init_item() { _tutorialObject->_transforms.push_back(_tutorialPoint); }

void FoodCash_ScrollItem_Money::onPanel_ShowStart() {
  // At a price of 7 the pointers at 5, 3 and 1 are on and the one at 10 is off.
  _tutorialPoint->SetActive(_cash->Price() >= _params[0]);
}

void Cash_Money::InitMoney(const FoodCash_ScrollItem_TaskInfo& taskInfo, const Node& t,
                           const Touches& touches) {
  constexpr Vec3 kJustInFront{0, 0, -0.01f};
  _taskInfo = taskInfo;
  _spriteRenderer->sprite = taskInfo._sprite;
  GetNode().SetActive(true);
  GetNode().SetPosition(t.Position() + kJustInFront);
  GetNode().SetLocalScale(t.LocalScale());
  // Runs while the money has the icon's place and scale, so that is the pose it finds; full size
  // comes after.
  Init();
  GetNode().SetLocalScale(1);
  TouchController::instance->AddObjectWithTouch(_touchObject, touches, true);
}

void Cash_Money::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::Cash_MoneyTake);
}

void Cash_Money::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  // The enum's values rise with the worth, so 1 and 3 sound as coins, 5 and 10 as notes.
  const bool isCoin = _taskInfo._moneyType <= MONEY_TYPE::M_3;
  AudioController::instance->Play(isCoin ? ASound::Cash_Moneycoin_Give : ASound::Cash_Moneybill_Give);
}
