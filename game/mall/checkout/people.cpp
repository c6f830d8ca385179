/*
 * Brings in the child's animal with its trolley of bags and sets up the cashier. Each Init fetches
 * a character and keeps its animator, so it has to run before Play, HandShow or Happy. The
 * drive-in goes through start, update and complete callbacks, and the bags can already be taken
 * during it.
 */
#include "game/mall/checkout/people.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(Cash_Bag, Common_CartItem, _tutorialObject);
REGISTER_COMPONENT(Cash_Cart, Component, _characterContainer, _skinsController, _objectAnimation, _items);
REGISTER_COMPONENT(Cash_Character, Component, _container, _pointsController);

namespace {

constexpr std::string_view kBagsHint = "Cash_Bags";

}  // namespace

void Cash_Bag::init() { _tutorialObject->_transforms.push_back(_transform); }

void Cash_Bag::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  TutorialController::instance->Stop(kBagsHint, true);
}

void Cash_Cart::Init(const Common_Item::actionItem& onItemTouchDown,
                     const Common_Item::actionItem& onItemTouchUp) {
  const auto character = Common_Characters::instance->Get(Common_Characters::CharacterMain, true);
  character->Init(_characterContainer);
  _animatorPlayer = character->_animatorPlayer;
  _items->_cartContainer->Init();
  _objectAnimation->Init();
  _skinsController->SetChosen();
  _items->Init();
  _items->Show();
  for (const auto& bag : Bags()) {
    bag->OnItem_TouchDown = onItemTouchDown;
    bag->OnItem_TouchUp = onItemTouchUp;
  }
}

void Cash_Cart::Play() {
  SetItemsTouchable(true);
  _objectAnimation->Play({this, &Cash_Cart::OnShow_Start}, {this, &Cash_Cart::OnShow_Update},
                         {this, &Cash_Cart::OnShow_Complete}, "show");
}

void Cash_Cart::OnShow_Start() {
  _animatorPlayer->Play("walk_2_cart");
  // Gives the first update a place to measure from, so the wheels do not count a jump from an
  // older one.
  _prevPos = Position();
}

void Cash_Cart::OnShow_Update() {
  // The exchange returns the old place and stores the new one, so each update passes on only the
  // stretch since the last: from 1.0 to 1.2 it is 0.2.
  _skinsController->OnMoveUpdate(Distance(std::exchange(_prevPos, Position()), Position()));
}

void Cash_Cart::OnShow_Complete() {
  // Comes before the test below, so the walk gives way to standing even when the trolley is
  // already empty.
  _animatorPlayer->Play({"leave_cart", "idle_1"});
  // A quick child may have unloaded the trolley on its way in.
  if (_items->_cartContainer->AllItems().empty()) return;
  AudioController::instance->Play(AVoice::v65_Hello_please_put_your_goods_at_the_checkout);
  TutorialController::instance->Play(kBagsHint, false);
}

void Cash_Character::Init() {
  const auto cashier = Common_Characters::instance->Get(CHARACTER::monkey, true);
  cashier->Init(_container);
  Node& slots = *_pointsController->_transform;
  // Hung on the hand's sprite, the slots move with it. Their local pose is kept, so their offsets
  // now count from the hand.
  slots.SetParent(&cashier->FindSpriteRenderer("hand_clerk_2", true)->GetNode(), Node::Keep::LocalPose);
  _animatorPlayer = cashier->_animatorPlayer;
  _animatorPlayer->Play("idle_clerk");
  _pointsController->Init();
}
