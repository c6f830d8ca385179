/*
 * Takes a jar from its entrance through its pours to its exit and its last appearance. Show opens
 * it to touch and scoops once its animation ends; each pour passes through DrawStart, DrawUpdate
 * and DrawComplete, which hand the sweets to the container. When the last pour has filled it, the
 * lid closes, and Hide follows only after the lid's wobble. Showfinal brings the jar back and
 * sends it to a slot.
 */
#include "game/halls/food/sweets/jar.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/shake.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/hint.h"

REGISTER_COMPONENT(FoodCandyes_JarLid, Component, _objectAnimation, _jelly);
REGISTER_COMPONENT(FoodCandyes_Jar, Common_Item, _selectTransform, _lid, _objectAnimation, _shakeScale,
                   _collider, _animationPath, _container, _tutorialPoint, _tutorialObject);

void FoodCandyes_JarLid::onWired() { DefaultToDescendants(_objectAnimation, _jelly); }

void FoodCandyes_JarLid::Init() { _objectAnimation->Init(); }

void FoodCandyes_JarLid::Close(actionLid onActionComplete) {
  _objectAnimation->Play({this, [this, onActionComplete] { _jelly->Play(onActionComplete); }}, "close");
}

void FoodCandyes_Jar::onWired() {
  Common_Item::onWired();
  DefaultToDescendants(_lid, _objectAnimation, _shakeScale, _collider, _animationPath, _container);
}

void FoodCandyes_Jar::init() {
  _tutorialObject->_transforms.push_back(_tutorialPoint);
  _objectAnimation->Init();
  _lid->Init();
  _collider->SetEnable(false);
  _container->Init();
}

void FoodCandyes_Jar::SetOpen(bool flag) {
  SetTouchable(flag);
  _collider->SetEnable(flag);
}

void FoodCandyes_Jar::Show() {
  AudioController::instance->Play(ASound::FCandyes_JarShow);
  _tutorialPoint->SetActive(true);
  _objectAnimation->Play({this, [this] { SetOpen(true); }}, "show");
}

void FoodCandyes_Jar::Hide() {
  _tutorialPoint->SetActive(false);
  SetOpen(false);
  _objectAnimation->Play({this, [this] { OnJar_HideComplete(this); }}, "hide");
}

void FoodCandyes_Jar::SetScale(float scale, float speed) {
  // Ends a swell or shrink still under way, or two tweens would pull at one scale.
  TweenEngine::Stop(*_selectTransform);
  TweenEngine::ScaleTo(*_selectTransform, {scale, scale}, {.speed = speed, .ease = EaseType::easeInOutSine});
}

void FoodCandyes_Jar::DrawStart(CANDYES_TYPE candyesType) {
  // Every pour sets the kind anew, so whoever wants one kind per jar must compare kinds before
  // pouring.
  _candyesType = candyesType;
  _container->DrawStart(candyesType);
}

void FoodCandyes_Jar::DrawUpdate(float t, const std::vector<Ref<SpriteRenderer>>& pictures) {
  _container->DrawUpdate(_candyesType, t, pictures);
}

void FoodCandyes_Jar::DrawComplete() {
  // Fullness counts pours, not landed sweets: with 3 pours to fill it, the third passes here even
  // if some sweets are still falling.
  if (!_container->IsFull()) return;
  // Closed first, so that no scoop can aim at the jar while the lid comes down.
  SetOpen(false);
  OnJar_FullComplete(this);
  AudioController::instance->Play(ASound::FCandyes_JarClose);
  _lid->Close({this, &FoodCandyes_Jar::OnLid_CloseComplete});
}

void FoodCandyes_Jar::OnLid_CloseComplete() {
  AudioController::instance->Play(AVoice::v5_Well_done);
  Hide();
}

void FoodCandyes_Jar::Showfinal(Ref<Common_Point> point, float delay) {
  point->SetItem(this);
  _objectAnimation->Set("hidefinal", 1);
  _objectAnimation->GetPoint("showfinal")->_delay = delay;
  _objectAnimation->Play({this, [this] { StartRoutine(OnAnim_Delay()); }}, "showfinal");
}

Routine FoodCandyes_Jar::OnAnim_Delay() {
  constexpr float kAdmiringSeconds = 1;
  co_await Seconds(kAdmiringSeconds);
  FlyToPoint();
}

void FoodCandyes_Jar::onItemAnim_PointComplete() {
  _jelly->Play();
  OnJar_CartComplete(this);
}

Storage_PurchasesInfo_FoodCandyes FoodCandyes_Jar::GetCartItemInfo() const {
  Storage_PurchasesInfo_FoodCandyes jar;
  // Takes the whole pile, shown or not. A pour must have come first, since CurProduct is none
  // until then.
  for (const auto& sweet : _container->CurProduct()->_products)
    jar.AddProduct(*sweet->_spriteRenderer, *_transform);
  return jar;
}
