/*
 * Brings the child's animal into the shop and lets it react to what it is given. `Init` fetches
 * the animal and has each points controller collect the anchors for its kind from the animal's
 * node tree. A dropped item then asks the controller for the anchor of its variant, and once the
 * item is set, the animal speaks and plays the matching clip. The walk in has to end before the
 * play hint appears and before the animal reacts.
 */
#include "game/halls/clothes_toys/accessories/character.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/characters/animator_player.h"
#include "game/framework/characters/characters.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(ClothAcessory_CharacterPoints, Common_PointsController, _dressType, _dressesSR);
REGISTER_COMPONENT(ClothAcessory_Character, Component, _transform, _container, _tutorialPoint,
                   _objectPosition, _objectAnimation, _pointsController);

namespace {

constexpr std::string_view kPlayHint = "ClothAcessory_Play";
/// The second is twice as likely.
constexpr std::string_view kIdleClips = "idle_1,idle_3,idle_3";

/// The active nodes at or below `node`, in the order of the hierarchy.
void CollectActive(Node& node, std::vector<Ref<Node>>& out) {
  // An inactive node cuts off its whole branch, so anchors under hidden parts of the animal are
  // not found.
  if (!node.IsActiveInHierarchy()) return;
  out.push_back(&node);
  for (const auto& child : node.Children()) CollectActive(*child, out);
}

/// What follows the first "_" up to the next one; empty without one.
std::string_view SecondPart(std::string_view name) {
  // For example, "a_0_b" gives "0", "a_12" gives "12" and "a" gives an empty view.
  const auto cut = name.find('_');
  if (cut == std::string_view::npos) return {};
  const auto rest = name.substr(cut + 1);
  return rest.substr(0, rest.find('_'));
}

}  // namespace

void ClothAcessory_CharacterPoints::InitCharacterPoints(Ref<ClothAcessory_Character> character) {
  Init();
  const std::string name(NameOf(_dressType));
  std::vector<Ref<Node>> nodes;
  CollectActive(character->AnimatorPlayer()->GetNode(), nodes);
  for (const auto& node : nodes) {
    // The animal may hold several nodes with the kind's name. The first with more than one
    // renderer ends the search; failing that, the last match stays.
    if (node->Name() != name) continue;
    _dressesSR = node->GetComponentsInChildren<SpriteRenderer>();
    if (_dressesSR.size() > 1) break;
  }
  // Runs backwards so that erasing an entry does not shift those still to be visited.
  for (auto i = std::ssize(_dressesSR) - 1; i >= 0; --i) {
    const auto anchor = _dressesSR[i];
    // The renderer is switched off but its node on: the anchor only marks a place, and its own
    // picture is not drawn.
    anchor->SetEnabled(false);
    anchor->GetNode().SetActive(true);
    // Anchors numbered "0" are dropped, and the rest close up. With "a_0", "a_1", "a_2" in that
    // order, variant 0 lands on "a_1" and variant 1 on "a_2".
    if (SecondPart(anchor->GetNode().Name()) == "0") _dressesSR.erase(_dressesSR.begin() + i);
  }
}

Ref<Node> ClothAcessory_CharacterPoints::GetDressTransform(int iid) const {
  if (iid >= 0 && iid < std::ssize(_dressesSR)) return &_dressesSR[iid]->GetNode();
  return &GetNode();
}

void ClothAcessory_Character::Init() {
  _commonCharacter = Common_Characters::instance->Get(Common_Characters::CharacterMain, true);
  _commonCharacter->Init(_container);
  _objectPosition->_objectSize = _commonCharacter->_objectSize;
  _animatorPlayer = _commonCharacter->_animatorPlayer;
  _tutorialPoint->SetPosition(_commonCharacter->_objectSize->GetPosition(0, 0));
  _objectAnimation->Init();
  // Comes after `_animatorPlayer` is set, since `InitCharacterPoints` searches the tree below it.
  for (const auto& target : _pointsController) {
    target->OnPointsController_SetItem = {this, &ClothAcessory_Character::OnPointsController_SetItem};
    target->InitCharacterPoints(this);
  }
}

void ClothAcessory_Character::PlayIdle() {
  _animatorPlayer->Play(AnimatorClip{.namesrandom = std::string(kIdleClips)});
}

void ClothAcessory_Character::Show() {
  _objectAnimation->Play({this, [this] { _animatorPlayer->Play("walk_1"); }},
                         {this, &ClothAcessory_Character::OnShow_Complete}, "show");
}

void ClothAcessory_Character::OnShow_Complete() {
  // The hint starts only when the animal has arrived; `ClothAcessory_Item` stops it by the same
  // name once a wanted accessory is dropped.
  TutorialController::instance->Play(kPlayHint, false);
  PlayIdle();
}

void ClothAcessory_Character::OnPointsController_SetItem(Ref<Common_PointsController>, Ref<Common_Point>,
                                                         Ref<Common_Item> item) {
  // Stands before the early return, so an accessory set during the walk in still creates the pack,
  // although the animal neither speaks nor changes its clip.
  if (!_packInfo) _packInfo = std::make_unique<Storage_PurchasesInfo_ClothPack>();
  if (_objectAnimation->AnimationState() != ObjectAnimation::ANIMATION_STATE::stop) return;
  AudioController::instance->Play(Random::Range(0, 100) > 50 ? AVoice::v32_What_a_fashion_choice
                                                             : AVoice::v31_I_like);
  using enum ClothAcessory_Item::DRESS_TYPE;
  std::vector<AnimatorClip> clips;
  switch (item->GetItemType<ClothAcessory_Item::DRESS_TYPE>()) {
    case hat:
      clips.push_back({.name = "wearing_hat"});
      break;
    case glasses:
      clips.push_back({.name = "wearing_glasses"});
      break;
    case bow:
      clips.push_back({.name = "wearing_bow"});
      break;
    case none:
      break;
  }
  // The idle goes last, after the clip for the kind; for `none` it is the only one.
  clips.push_back({.namesrandom = std::string(kIdleClips)});
  _animatorPlayer->Play(std::move(clips));
}
