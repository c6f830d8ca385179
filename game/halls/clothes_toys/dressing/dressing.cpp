/*
 * Sets up and ends the dressing level, while each cabin runs its own customer's visit in between.
 * At the start it deals customers, pile pictures and arrival times to the cabins at random. During
 * play it finds the cabin under a dragged garment and aims the tutorial finger at a garment and
 * the cabin that wants it. The cabins report back when a customer starts to leave and when it has
 * gone, and the last of these reports leads to the purchase and the celebration.
 */
#include "game/halls/clothes_toys/dressing/dressing.h"

#include <numeric>

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/characters/characters.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/mall/map/decoration.h"
#include "game/mall/shopping/points.h"
#include "game/mall/shopping/purchases.h"

REGISTER_COMPONENT(ClothDressing_General, GameMainClass, _hanger, _rooms, _bgObjects);

namespace {

constexpr std::string_view kPlayHint = "ClothDressing_Play";

}  // namespace

void ClothDressing_General::init() {
  TutorialController::instance->_finger->OnTutorialFinger_Show.Subscribe(
      this, &ClothDressing_General::OnTutorialFinger_Show);
  const CHARACTER main = Common_Characters::CharacterMain;
  std::vector<CHARACTER> customers{main, Common_Characters::instance->GetRndType({main}),
                                   Common_Characters::instance->GetRndType({main})};
  Random::Shuffle(customers);
  _hanger->Init();
  // There are three customers, and at() throws for a fourth cabin.
  for (std::size_t i = 0; i < _rooms.size(); ++i) {
    _rooms[i]->OnRoom_HideComplete = {this, &ClothDressing_General::OnRoom_HideComplete};
    _rooms[i]->OnRoom_HideStart = {this, &ClothDressing_General::OnRoom_HideStart};
    _rooms[i]->Init(_hanger, customers.at(i));
  }
  for (const auto& decoration : _bgObjects) decoration->Init();
}

void ClothDressing_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v26_Give_the_characters_the_clothes_they_ask_for);
  _hanger->SetTuchable(true);
  // Pictures and delays are shuffled separately, so neither follows from the other. Three cabins
  // get the pictures 0, 1 and 2 and the delays 0, 4 and 8 seconds, each used once.
  std::vector<int> pictures(_rooms.size());
  std::iota(pictures.begin(), pictures.end(), 0);
  std::vector<float> delays;
  for (std::size_t i = 0; i < _rooms.size(); ++i) delays.push_back(kArrivalGap * static_cast<float>(i));
  Random::Shuffle(pictures);
  Random::Shuffle(delays);
  for (std::size_t i = 0; i < _rooms.size(); ++i) _rooms[i]->Play(pictures[i], delays[i]);
}

Ref<ClothDressing_Room> ClothDressing_General::GetRoom(const ClothDressing_Dress& dress) const {
  const auto controller =
      Common_Item::FindPointsController<Common_PointsController>(dress._spriteRenderer->Position());
  if (!controller) return {};
  const auto room = std::ranges::find(_rooms, controller, &ClothDressing_Room::_pointsController);
  return room == _rooms.end() ? nullptr : *room;
}

void ClothDressing_General::OnTutorialFinger_Show() {
  // The finger reports every hint it shows, so those of other names are passed over.
  if (TutorialController::instance->SettingName() != kPlayHint) return;
  std::vector<std::pair<Ref<ClothDressing_Dress>, Ref<ClothDressing_Room>>> pairs;
  for (const auto& room : _rooms) {
    // This also guards the next lines against a cabin whose customer has left. Its `_character` is
    // null by then, but its points went off with the last garment and were not turned on again.
    if (!room->_pointsController->GetEnable()) continue;
    const auto dress = _hanger->GetDress(room->_character->_mound->DressType());
    if (!dress || !dress->IsInHanger()) continue;
    if (std::ranges::find(pairs, dress, [](const auto& pair) { return pair.first; }) == pairs.end()) {
      pairs.emplace_back(dress, room);
    }
  }
  if (pairs.empty()) return;
  const auto& [dress, room] = pairs[Random::Index(pairs.size())];
  for (const auto& each : _rooms) each->_tutorialPoint->SetActive(each == room);
  for (const auto& each : _hanger->_dresses) each->_tutorialPoint->SetActive(each == dress);
}

// The praise sounds as the last customer sets off, not when it is out of sight.
void ClothDressing_General::OnRoom_HideStart() {
  if (++_characterHideCount == std::ssize(_rooms)) AudioController::instance->Play(AVoice::v5_Well_done);
}

// A cabin clears its `_character` before it calls this, so one that is still set means a customer
// has yet to leave.
void ClothDressing_General::OnRoom_HideComplete() {
  if (std::ranges::any_of(_rooms, [](const auto& room) { return static_cast<bool>(room->_character); }))
    return;
  Storage_Purchases::PurchaseAdd(Storage_PurchasesInfo_ClothPack());
  Common_Complete::instanse->Play({this, [this] { SetLevelNext(); }});
}

void ClothDressing_General::onDestroy() {
  // The controller may be gone before this object. If it is still there, it must drop the
  // subscription, or it would call into a destroyed level.
  if (TutorialController::instance) {
    TutorialController::instance->_finger->OnTutorialFinger_Show.Unsubscribe(this);
  }
}
