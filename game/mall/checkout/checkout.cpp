/*
 * Runs the checkout from the loaded cart to the last coin. Bags let go from the cart fly to the
 * belt; the belt hands arrivals to the scanner, which has a random price added for each and sends
 * it on. Once every bag has reached the end the money panel opens, and each coin or note accepted
 * lowers that same price until it is 0. The callbacks wired in init carry this from step to step.
 */
#include "game/mall/checkout/checkout.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/framework/levels/level_manager.h"
#include "game/mall/shopping/tasks.h"

REGISTER_RECORD(Cash_SkinInfo, _levelType, _gameObject);
REGISTER_COMPONENT(Cash_Skin, Component, _skins);
REGISTER_COMPONENT(Cash_General, GameMainClass, _line, _skin, _scaner, _cash, _cart, _character, _prefabMoney,
                   _panelMoney);

namespace {

constexpr std::string_view kMoneyHint = "Cash_Money";
constexpr int kLowestPrice = 2;
constexpr int kHighestPrice = 19;
constexpr float kFarewellSeconds = 2;

}  // namespace

// Goes through the whole list, so the props of other halls are switched off as well; with no
// matching entry none stay on.
void Cash_Skin::Init() {
  for (const Cash_SkinInfo& skin : _skins)
    skin._gameObject->SetActive(skin._levelType == LevelManager::instance->LevelPrev());
}

void Cash_General::init() {
  *_prevLevelType = LevelManager::instance->LevelPrev();
  _line->OnLine_ToScanComplete = {_scaner, &Cash_Scaner::Scan};
  _line->OnLine_ToCollectComplete = {this, &Cash_General::OnLine_ToCollectComplete};
  _line->Init();
  // SetCoin adds, so the price grows with each scan: bags at 4 and 9 leave 13 to pay.
  _scaner->OnScaner_ScanStart = {this,
                                 [this] { _cash->SetCoin(Random::Range(kLowestPrice, kHighestPrice + 1)); }};
  _scaner->OnScaner_ScanComplete = {_line, &Cash_Line::AddItem_ToCollect};
  _scaner->Init();
  _cash->Init();
  _cart->Init({this, &Cash_General::OnCartItem_TouchDown}, {this, &Cash_General::OnCartItem_TouchUp});
  SetMoney();
  _character->Init();
  _skin->Init();
  SettleHall();
}

void Cash_General::SetMoney() {
  using enum MONEY_TYPE;
  _panelMoney->_uiScroll->OnScrollItem_TouchDown.Subscribe(this, &Cash_General::OnMoneyItem_TouchDown);
  _panelMoney->Init();
  _panelMoney->Fill({{M_10}, {M_5}, {M_3}, {M_1}});
}

void Cash_General::SettleHall() {
  const LEVEL_TYPE hall = *_prevLevelType;
  // Without purchases the hall is neither marked nor cleared.
  if (Storage_Purchases::PurchasesCount(hall) == 0) return;
  // The purchases are about to go, and the hall's map may have been left before it ticked the last of them.
  if (Storage_Task* task = Storage_Tasks::GetTask(hall)) {
    for (Storage_TaskInfo& department : task->Secondary()) {
      if (Storage_Purchases::PurchasesCount(department.LevelType()) > 0) department.SetComplete();
    }
  }
  Storage_Purchases::PacketSet(hall, true);
  Storage_Purchases::PurchaseRemove(hall);
}

// With an empty cart no bag would ever arrive to open the money panel, so the scene goes straight
// on.
void Cash_General::onSceneStart() { _cart->Bags().empty() ? SetLevelNext() : _cart->Play(); }

void Cash_General::OnCartItem_TouchDown(Ref<Common_Item> bag) {
  AudioController::instance->Play(ASound::Cash_ItemTake);
  bag->ResetPoint();
}

// No place is tested: wherever the bag is let go, it flies to the belt.
void Cash_General::OnCartItem_TouchUp(Ref<Common_Item> bag) {
  AudioController::instance->Play(ASound::Cash_ItemPut);
  _line->AddItem_ToScan(bag);
}

void Cash_General::OnLine_ToCollectComplete(const Goods& items) {
  _line->AddItem_ToComplete(items);
  _collectedCount += items.size();
  // Counts bags, not calls, as several can arrive at once: with three bags, arrivals of 2 and 1
  // open the panel on the second call. Each was scanned before this leg, so the price is complete
  // by now.
  if (_collectedCount < _cart->Bags().size()) return;

  _character->HandShow();
  AudioController::instance->Play(ASound::Cash_PanelmoneyShow);
  _panelMoney->Show([] { AudioController::instance->Play(AVoice::v66_Pay_for_the_goods); },
                    [] { TutorialController::instance->Play(kMoneyHint, false); });
}

void Cash_General::OnMoneyItem_TouchDown(Ref<UIScroll>, Ref<UIScroll_Item> item, const Touches& touches) {
  const auto entry = item.As<FoodCash_ScrollItem_Money>();
  const auto money = Instantiate(_prefabMoney, {.parent = &GetNode()});
  // The handlers are in place before InitMoney, which passes the running touch to the new money.
  money->OnItem_TouchUp = {this, &Cash_General::OnMoney_UpUniversal};
  money->OnItem_PointComplete = {this, &Cash_General::OnMoney_PointComplete};
  money->InitMoney(entry->TaskInfo(), entry->_icoSR->GetNode(), touches);
}

void Cash_General::OnMoney_UpUniversal(Ref<Common_Item> money) {
  TutorialController::instance->Stop(kMoneyHint, true);
  money->SetTouchable(false);
  const int value = money->GetItemType();
  // Money worth more than the rest is refused, so paying never takes the price below 0: at 7 a 10
  // is refused, a 5 leaves 2, and then only a 1 is taken.
  if (value > _cash->Price()) return money->PlayAnim("init");

  _character->_pointsController->GetPointItemMin()->SetItem(money);
  money->FlyToPoint();
  _cash->SetCoin(-value);
  if (_cash->Price() > 0) return;
  AudioController::instance->Play(AVoice::v67_Thanks_for_the_purchase_come_again);
  AudioController::instance->Play(ASound::Cash_PanelmoneyHide);
  _panelMoney->Hide();
}

void Cash_General::OnMoney_PointComplete() {
  // The price fell when the money was let go, not now; the scene waits for an arrival that finds
  // it at 0.
  if (_cash->Price() > 0) return;
  SetLevelNext(kFarewellSeconds, {AVoice::v67_Thanks_for_the_purchase_come_again});
  _character->Happy();
}
