/*
 * Gives the toy departments their shared steps: filling the task panel with toys, given or random,
 * and recording the purchase.
 */
#include "game/halls/clothes_toys/toys/department.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/halls/clothes_toys/toys/task.h"
#include "game/mall/shopping/purchases.h"

REGISTER_COMPONENT(Toys_Department, Supermarket_General);

void Toys_Department::OnPanelTasks_ShowStart() {
  AudioController::instance->Play(ASound::Common_Taskpanel_Show);
}

void Toys_Department::ListToys(const std::vector<int>& ids) { _panelTasks->Fill({ids.begin(), ids.end()}); }

std::vector<int> Toys_Department::ListAnyToys() {
  // An id is a place in the picture list of the entry's prefab, so a picture added there can be
  // drawn too.
  const auto& pictures = _panelTasks->GetItemPrefab<Toys_PictureTask>()->_sprites;
  const auto ids = Helper::RndList(0, static_cast<int>(pictures.size()), kTaskCount);
  ListToys(ids);
  return ids;
}

void Toys_Department::BuyToys() { Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_ToysPack()); }
