/*
 * Turns a drag of the scoop into a dip or a pour. While it is held, its collider feeds Consider,
 * which keeps one overlap as the target; the release then reports a bin to an empty scoop's
 * listener or a jar to a full one's, and otherwise sends the scoop home. DrawProduct and DrawJar
 * both take hold of it through Engage, lend its animation to the bowl and wait for the bowl's
 * callback. Until the scoop is free again, _isBusy turns further dips and pours away.
 */
#include "game/halls/food/sweets/scoop.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_animation.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_transform.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/food/sweets/bins.h"
#include "game/halls/food/sweets/jar.h"

REGISTER_COMPONENT(FoodCandyes_Scoop, Common_Item, _objectAnimation, _collider, _container);

namespace {

constexpr std::string_view kJarHint = "FoodCandyes_Jar";

// Growing from 1 to this at 0.5 a second takes 0.1 seconds.
constexpr float kHoveredJarScale = 1.05f;
// Scale a second.
constexpr float kSwellSpeed = 0.5f;
constexpr float kShrinkSpeed = 1;

template <class T>
Ref<T> Behind(Ref<Collider2D> collision) {
  return collision ? Common_ItemCollider::GetItem<T>(collision) : nullptr;
}

}  // namespace

void FoodCandyes_Scoop::onWired() {
  Common_Item::onWired();
  DefaultToDescendants(_objectAnimation, _collider, _container);
}

void FoodCandyes_Scoop::init() {
  _objectAnimation->Init();
  _collider->OnItemCollider_TriggerStay2D = {this, &FoodCandyes_Scoop::Consider};
  _collider->OnItemCollider_TriggerExit2D = {this, [this](Ref<Collider2D> collision) {
                                               // Leaving some other collider keeps the target;
                                               // after losing the target itself, the next stay call
                                               // picks a new one.
                                               if (collision == _collision) _collision = nullptr;
                                             }};
  _collider->SetEnable(false);
  _container->OnScoopContainer_CandyDrawComplete = {this,
                                                    &FoodCandyes_Scoop::OnScoopContainer_CandyDrawComplete};
  // A pour leaves _isBusy set through this flight home, and onItemAnim_BackComplete clears it.
  _container->OnScoopContainer_JarDrawComplete = {this, [this] { PlayAnim("init"); }};
  _container->Init();
}

void FoodCandyes_Scoop::Show() {
  _objectAnimation->Play({this, &FoodCandyes_Scoop::OnShow_Complete}, "show");
}

void FoodCandyes_Scoop::OnShow_Complete() {
  _anim->SetTransformKey("init");
  SetTouchable(true);
  OnScoop_ShowComplete(this);
}

void FoodCandyes_Scoop::Hide() {
  // Set before "hide" plays, so that no dip or pour takes over the animation they share.
  _isBusy = true;
  _objectAnimation->Play({this, [this] { OnScoop_HideComplete(this); }}, "hide");
}

void FoodCandyes_Scoop::onTouch_Down(Ref<TouchObject>, const Touches&) {
  _collision = nullptr;
  _collider->SetEnable(true);
}

void FoodCandyes_Scoop::Consider(Ref<Collider2D> collision) {
  // The sweets in a jar have colliders too, which must not come between the scoop and that jar.
  if (!Behind<Common_Item>(collision)) return;
  if (!_collision || Prefers(collision)) _collision = collision;
}

// Needs a _collision to compare with. For a full scoop a jar replaces any target and a bin none;
// for an empty one a jar replaces none. The rest go by distance, so a bin at 0.4 replaces one at
// 0.7.
bool FoodCandyes_Scoop::Prefers(Ref<Collider2D> collision) const {
  const bool isFull = static_cast<bool>(Product());
  if (Behind<FoodCandyes_Jar>(collision)) return isFull;
  if (isFull && Behind<FoodCandyes_Product>(collision)) return false;
  const Vec2 here = _collider->Position();
  return Distance(here, collision->Position()) <= Distance(here, _collision->Position());
}

Ref<FoodCandyes_Product> FoodCandyes_Scoop::BinToDip() const {
  return Product() ? nullptr : Behind<FoodCandyes_Product>(_collision);
}

Ref<FoodCandyes_Jar> FoodCandyes_Scoop::JarToFill() const {
  return Product() && _container->IsInitPos() ? Behind<FoodCandyes_Jar>(_collision) : nullptr;
}

void FoodCandyes_Scoop::Hover(Ref<FoodCandyes_Jar> jar) {
  // Runs on every move of the finger, which must not restart the swelling each time.
  if (jar == _jar) return;
  if (_jar) _jar->SetScale(1, kShrinkSpeed);
  if (jar) jar->SetScale(kHoveredJarScale, kSwellSpeed);
  _jar = jar;
}

void FoodCandyes_Scoop::onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {
  Hover(nullptr);
  if (const auto bin = BinToDip()) {
    OnScoop_ProductEnter2D(bin);
  } else if (const auto jar = JarToFill()) {
    OnScoop_JarEnter2D(jar);
  } else {
    SetTouchable(false);
    PlayAnim("init");
  }
  // Comes last, as switching it off may count as an exit and clear _collision, on which the drop
  // depends.
  _collider->SetEnable(false);
}

void FoodCandyes_Scoop::Engage(ObjectAnimation_Path& path) {
  _isBusy = true;
  // Its arrival would free the scoop in the middle of the path.
  _anim->Stop();
  Hover(nullptr);
  _collider->SetEnable(false);
  SetTouchable(false);
  path.SetParams({.transform = _transform});
}

void FoodCandyes_Scoop::DrawProduct(Ref<ObjectAnimation_Path> path, Ref<FoodCandyes_Product> product) {
  if (_isBusy) return;
  Engage(*path);
  _container->DrawProduct(_objectAnimation, path, product);
}

void FoodCandyes_Scoop::OnScoopContainer_CandyDrawComplete() {
  // No bin after a dip means a refusal, and the scoop then stays busy until the bowl's jelly has
  // played.
  if (Product()) {
    TutorialController::instance->Play(kJarHint, false);
    EndDip();
  } else {
    AudioController::instance->Play(ASound::FCandyes_Wrong);
    _container->_jellyExt->Play({this, &FoodCandyes_Scoop::EndDip});
  }
}

void FoodCandyes_Scoop::EndDip() {
  // No flight home follows a dip, so touch and _isBusy are given back here.
  _transform->SetParent(_anim->_objectTransform->GetParent<ObjectTransform_Position>("init"));
  SetTouchable(true);
  _isBusy = false;
}

void FoodCandyes_Scoop::DrawJar(Ref<FoodCandyes_Jar> jar) {
  if (_isBusy) return;
  TutorialController::instance->Stop(kJarHint, true);
  Engage(*jar->_animationPath);
  _container->DrawJar(_objectAnimation, jar);
}

// Ends the flight after a pour as well as after a drop that met nothing; both had switched touch
// off.
void FoodCandyes_Scoop::onItemAnim_BackComplete() {
  _isBusy = false;
  if (!_container->IsInitPos()) return;
  _jelly->Play();
  SetTouchable(true);
  OnScope_BackComplete(this);
}
