/*
 * Slides the trolley under a finger and counts the good products in its slots. A touch records the
 * gap between finger and trolley, each update moves the trolley within its limits and sets the
 * walking pace, and letting go sets that pace to zero. A product that is caught puts itself into a
 * slot and then calls `CheckComplete`, which at the goal turns off touch and further catching
 * before it reports through `OnCharacter_CollectComplete`.
 */
#include "game/halls/food/dairy/cart.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_position.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/characters/animator_player.h"
#include "game/framework/characters/characters.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/food/dairy/product.h"

REGISTER_COMPONENT(FoodMilk_Character, Common_CartContainer, _characterContainer, _tutorialPoint, _jelly,
                   _touchObject, _skinsController);

namespace {

constexpr int kMostProducts = 15;
constexpr float kLeftmost = -1.11f;
constexpr float kRightmost = 1.1f;
/// The move in one frame at which the animal's legs go fastest.
constexpr float kFullPaceStep = 0.035f;

bool IsGood(const Ref<Common_Item>& item) { return item.As<FoodMilk_Product>()->IsGood(); }

}  // namespace

void FoodMilk_Character::onWired() {
  Common_CartContainer::onWired();
  DefaultToDescendants(_jelly, _touchObject, _skinsController);
}

void FoodMilk_Character::init() {
  // The goal can't exceed the number of slots: 12 points give a goal of 12, and 20 give 15.
  _taskGoal = std::min(kMostProducts, static_cast<int>(_points.size()));

  const auto character = Common_Characters::instance->Get(Common_Characters::CharacterMain, true);
  character->Init(_characterContainer);
  // The animal is fetched at run time, so its size is handed to the touch object here, ahead of
  // that object's own `Init`.
  _touchObject->_sizesGetter.push_back(character->_objectSize);
  _tutorialPoint->SetPosition(character->_objectSize->GetPosition(0, 0));
  _skinsController->Init();
  _skinsController->SetChosen();

  _animatorPlayer = character->_animatorPlayer;
  _animatorPlayer->OnAnimatorPlayer_AnimatorEvent = [] {
    AudioController::instance->Play(ASound::FMilk_Step);
  };
  _animatorPlayer->Play("idle_cart");
  _touchObject->Init();
  _touchObject->SetTouchable(true);
}

int FoodMilk_Character::GetPointItemsCount(const Common_Point& point, const ItemParams&) const {
  return static_cast<int>(std::ranges::count_if(point.Items(), IsGood));
}

std::vector<Ref<FoodMilk_Product>> FoodMilk_Character::GoodProducts() const {
  std::vector<Ref<FoodMilk_Product>> products;
  for (const auto& item : AllItems()) {
    if (IsGood(item)) products.push_back(item.As<FoodMilk_Product>());
  }
  return products;
}

void FoodMilk_Character::CheckComplete() {
  // An exact match is enough: the check follows each catch, and one catch raises the count by one
  // at most, so the goal can't be stepped over.
  if (std::ssize(GoodProducts()) != _taskGoal) return;
  AudioController::instance->Play(AVoice::v5_Well_done);
  _touchObject->SetTouchable(false);
  // Products look at this flag before they take a slot, so those still falling are no longer
  // caught.
  SetEnable(false);
  _animatorPlayer->Play({"happy", "idle_1"});
  OnCharacter_CollectComplete();
}

void FoodMilk_Character::CollectComplete() { _jelly->Play(); }

std::optional<float> FoodMilk_Character::FingerX() const {
  const std::vector<int> fingers = _touchObject->GetTouchesFingerID();
  if (fingers.empty()) return std::nullopt;
  return _touchObject->GetTouchStruct(fingers.front(), true)->curPositionStruct.worldPos.x;
}

void FoodMilk_Character::SetPace(float pace) {
  _animatorPlayer->_animator->SetFloat("walk_4_cart_speed", pace);
}

void FoodMilk_Character::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  TutorialController::instance->Stop("FoodMilk_Control", true);
  _animatorPlayer->Play("walk_4_cart");
  // Keeps the trolley from jumping to the finger. Grabbed at 0.7 while the trolley stands at 0.5,
  // the shift is -0.2, so a finger at 0.9 puts the trolley at 0.7.
  if (const auto fingerX = FingerX()) _touchShift = _transform->Position().x - *fingerX;
}

void FoodMilk_Character::OnTouch_DownStay_Update(Ref<TouchObject>, const Touches&) {
  const auto fingerX = FingerX();
  if (!fingerX) return;
  // On a narrow screen the view's edges come first.
  std::optional<Rect> drawn;
  for (const auto& picture : _touchObject->GetPictures())
    drawn = drawn ? drawn->Union(picture->Bounds()) : picture->Bounds();
  const Vec2 inView = drawn ? PlacesInView(_transform->Position().x, *drawn) : Vec2{kLeftmost, kRightmost};
  const float leftmost = std::max(kLeftmost, inView.x);
  // `std::clamp` needs a lower limit that isn't above the upper one, hence the outer `max`. If the
  // view allowed 0.2 to -0.2, both limits would become 0.2 and the trolley would stay there.
  const float x =
      std::clamp(*fingerX + _touchShift, leftmost, std::max(leftmost, std::min(kRightmost, inView.y)));
  // Has to come before `SetX`, as it compares the new place with the old. A step of 0.0175 gives a
  // pace of 0.5, and one of -0.07 is held at -1.
  SetPace(std::clamp((x - _transform->Position().x) / kFullPaceStep, -1.0f, 1.0f));
  _transform->SetX(x);
}

void FoodMilk_Character::OnTouch_UpUniversal(Ref<TouchObject>, const Touches&) { SetPace(0); }
