/*
 * Moves a toy between its place on the shelf, the finger and the trolley while the shelf scrolls
 * on. getPool() gives the toy a picture and fits the place to it. Landing in a kRight slot uses
 * the place up, while a kWrong one sends the toy back to it. A place may scroll out of view while
 * its toy is away, so it is retired only once the toy has landed or returned.
 */
#include "game/halls/clothes_toys/shelves/toy.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/paralax.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/levels/game_main_class.h"

REGISTER_COMPONENT(ToysShelves_Toy, Common_Item, _container, _jellyExt, _toyPoint, _toySR, _shadowSR,
                   _spritesToy);
REGISTER_COMPONENT(ToysShelves_ToyPoint, ParalaxItem, _toy);

void ToysShelves_Toy::InitToy() {
  // Until its place is in view: its touch area is wider than that.
  SetTouchable(false);
  _jelly->Stop();
  // The picture's index is also the id that the tasks ask for.
  _iid = Random::Index(_spritesToy.size());
  _toySR->sprite = _spritesToy.at(_iid);
  _objectSize->Calc();

  // The toy is lifted by its foot and wobbles about it, so that pivot moves while the picture stays.
  _container->SetParent(_transform);
  _touchObject->_lifter->_transform->SetPosition(_objectSize->GetPosition(0, -1));
  _container->SetParent(&_jelly->GetNode());

  _shadowSR->SetWidth(_objectSize->GetSize().x);
}

void ToysShelves_Toy::onTouch_Down(Ref<TouchObject>, const Touches&) {
  AudioController::instance->Play(ASound::TShelves_ItemTake);
  _shadowSR->SetEnabled(false);
  _toyPoint->OnToy_TouchDown();
  // From here on the moving shelf no longer carries the toy.
  _transform->SetParent(&GameMainClass::instance->GetNode());
}

void ToysShelves_Toy::onItemAnim_PointComplete() {
  if (_point->_tag == kRight) {
    _toyPoint->OnToy_PointComplete();
    _jelly->Play();
  } else {
    AudioController::instance->Play(ASound::Common_ItemWrong);
    _jellyExt->Play({this, &ToysShelves_Toy::FlyHome});
  }
}

void ToysShelves_Toy::FlyHome() {
  // Without this, FlyToPoint() would head for the slot again.
  ResetPoint();
  FlyToPoint();
}

void ToysShelves_Toy::onItemAnim_BackComplete() {
  _shadowSR->SetEnabled(true);
  _jelly->Play();
  SetTouchable(true);
  _toyPoint->OnToy_BackComplete(this);
}

void ToysShelves_ToyPoint::getPool() {
  _toy->InitToy();
  ObjectSize& toySize = *_toy->_objectSize;
  // With aboveFoot at (0, 0.3) and a toy 0.6 high, the toy sits 0.3 above the place's origin and
  // the box covers 0 to 0.6, so the foot stands on the shelf.
  const Vec2 aboveFoot = toySize.GetLocalDistance(0, -1);
  _toy->_transform->SetLocalPosition(Vec3{0, aboveFoot.y, 0});
  _toy->_anim->SetTransformKey("init");

  const auto box = _objectSize->GetPlugin<ObjectSize_Colliders>()->_colliders.at(0).As<BoxCollider2D>();
  box->size = toySize.GetSize();
  box->offset = {-aboveFoot.x, aboveFoot.y};
  _objectSize->Calc();
}

void ToysShelves_ToyPoint::onItem_Hide() {
  _paralaxLayer->RemoveItem(this, false);
  RetireIfHidden();
}

void ToysShelves_ToyPoint::OnToy_PointComplete() {
  _isPointComplete = true;
  RetireIfHidden();
}

void ToysShelves_ToyPoint::OnToy_BackComplete(Ref<ToysShelves_Toy> toy) {
  _toy = toy;
  RetireIfHidden();
}

// Tried on hiding, on the toy's landing and on its return, so the order of these does not matter.
// A hidden place whose toy is still away meets neither condition and waits for the next call.
void ToysShelves_ToyPoint::RetireIfHidden() {
  if (VisibleState() != VISIBLE_STATE::hide) return;
  if (_toy) SetPool();
  if (_isPointComplete) GetNode().Destroy();
}
