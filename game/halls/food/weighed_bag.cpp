/*
 * Carries a bag through its stages on the scales: open for products, confirmed and waiting for its
 * ticket, then ticketed and free to be dragged. SetSkin(1) changes the look, brings up the pulsing
 * outline and zooms the camera in; SetTicket undoes the zoom and the outline and hands control to
 * the bag's handle. Meanwhile the slots' callbacks keep the order of filling, and at the end the
 * contents are turned into a purchase record.
 */
#include "game/halls/food/weighed_bag.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/hints/hint.h"

REGISTER_COMPONENT(Food_BagCamera, Component, _camPoint);
REGISTER_COMPONENT(Food_BagStroke, Component, _spriteRenderer, _objectAnimation, _camAnim);
REGISTER_COMPONENT(Food_BagTicket, Component, _transform, _spriteRenderer, _stroke, _jelly);
REGISTER_RECORD(Food_BagSkin_Info, _name, _gos);
REGISTER_COMPONENT(Food_BagSkin, Component, _skins);
REGISTER_COMPONENT(FoodFruits_BagTutorial, Component, _transformPoint, _objectPoint);
REGISTER_COMPONENT(Food_Bag, Common_PointsController, _cartItem, _ticket, _skin, _objectAnimation,
                   _selectTransform, _selectJelly, _tutorials);

namespace {

constexpr float kZoomedSize = 0.75f;
constexpr float kZoomSeconds = 1;
constexpr float kPulseSeconds = 0.75f;
constexpr float kPulseDim = 0.25f;

}  // namespace

void Food_BagCamera::In() {
  const Vec3 point = _camPoint->Position();
  // A smaller orthographic size shows less of the scene: at 0.75 things look a third larger than
  // at 1.
  Set({point.x, point.y}, kZoomedSize);
}

void Food_BagCamera::Set(Vec2 pos, float size) {
  const auto& camera = CameraController::instance->_cameraMain;
  // The start is read from the live camera, so a turn midway has no jump. If Out comes when the
  // zoom in from 1 has reached 0.875, the way back runs from 0.875 to 1.
  const Vec3 from = camera->GetNode().Position();
  _camPosFrom = {from.x, from.y};
  _camSizeFrom = camera->orthographicSize;
  _camPosTo = pos;
  _camSizeTo = size;
  // Without this the earlier move would go on writing to the same camera alongside the new one.
  TweenEngine::Stop(GetNode());
  TweenEngine::ValueTo(GetNode(), 0, 1,
                       {.time = kZoomSeconds,
                        .ease = EaseType::easeInOutSine,
                        .onUpdate = {this, &Food_BagCamera::OnCam_Update}});
}

void Food_BagCamera::OnCam_Update(float t) {
  t = Clamp01(t);
  const auto& camera = CameraController::instance->_cameraMain;
  Node& node = camera->GetNode();
  const Vec2 at = _camPosFrom + (_camPosTo - _camPosFrom) * t;
  // Only x and y are blended; the camera keeps its own depth.
  node.SetPosition({at.x, at.y, node.Position().z});
  camera->orthographicSize = _camSizeFrom + t * (_camSizeTo - _camSizeFrom);
}

void Food_BagStroke::Show() {
  _camAnim->In();
  // The pulse waits for the end of "show", since it takes the alpha it finds then as its upper
  // limit.
  _objectAnimation->Play({}, {this, [this](auto, auto) { OnShow_Complete(); }}, "show");
}

void Food_BagStroke::OnShow_Complete() {
  const float alpha = _spriteRenderer->color.a;
  // Swings between the full alpha and a quarter of it, for instance 0.8 and 0.2, and goes on until
  // Hide stops it.
  TweenEngine::ValueTo(GetNode(), alpha, alpha * kPulseDim,
                       {.time = kPulseSeconds,
                        .ease = EaseType::easeInOutSine,
                        .loop = TweenEngine::LoopType::pingPong,
                        .onUpdate = {this, [this](float a) { _spriteRenderer->SetAlpha(a); }}});
}

void Food_BagStroke::Hide() {
  _camAnim->Out();
  // The pulse must end before "hide" plays, or it would keep overwriting the alpha.
  TweenEngine::Stop(GetNode());
  _objectAnimation->Play("hide");
}

void Food_BagTicket::onWired() { DefaultToOwn(_transform); }

void Food_BagTicket::Init() {
  _spriteRenderer->SetEnabled(false);
  _stroke->Init();
}

void Food_BagTicket::Show(const Sprite& sprite) {
  _spriteRenderer->sprite = sprite;
  _spriteRenderer->SetEnabled(true);
  _jelly->Play();
  // Listeners run while SetTicket is still under way: the outline is not yet hidden and the handle
  // not yet touchable.
  OnBagTicket_Show(this);
}

void Food_BagSkin_Info::Set(bool flag) const {
  for (const auto& node : _gos) node->SetActive(flag);
}

void Food_BagSkin::Set(int sid) {
  // Every look is written in list order, so a node that stands in two looks ends up with the state
  // of the later one.
  for (int i = 0; const auto& skin : _skins) skin.Set(i++ == sid);
}

void FoodFruits_BagTutorial::Init() { _objectPoint->_transforms = {_transformPoint}; }

void Food_Bag::onPoint_SetItem(Ref<Common_Point> point, Ref<Common_Item>) { _pointsStack.push_back(point); }

void Food_Bag::onPoint_ResetItem(Ref<Common_Point> point, Ref<Common_Item>) {
  // Takes out one entry, the earliest, so a slot that held two items and gives one up is still
  // listed once: A, B, A becomes B, A.
  if (const auto found = std::ranges::find(_pointsStack, point); found != _pointsStack.end())
    _pointsStack.erase(found);
}

void Food_Bag::init() {
  _objectAnimation->Init();
  for (const auto& tutorial : _tutorials) tutorial->Init();
  _skin->Set(0);
  _ticket->Init();
  _cartItem->Init();
}

void Food_Bag::SetTicket(const Sprite& sprite) {
  _ticket->Show(sprite);
  _ticket->_stroke->Hide();
  // The bag stops acting as a place for products at the moment when its handle can be taken.
  SetEnable(false);
  _cartItem->SetTouchable(true);
}

void Food_Bag::SetScale(float scale, float speed) {
  // The new scaling starts from the present size, so a bag that is left while still growing
  // shrinks from there.
  TweenEngine::Stop(*_selectTransform);
  TweenEngine::ScaleTo(*_selectTransform, {scale, scale}, {.speed = speed, .ease = EaseType::easeInOutSine});
}

void Food_Bag::SetSkin(int sid) {
  _skin->Set(sid);
  // Going back to look 0 does not remove the outline; SetTicket does that.
  if (sid == 1) _ticket->_stroke->Show();
}

void Food_Bag::Show(ObjectAnimation::actionObjectAnimation onAnimationStart,
                    ObjectAnimation::actionObjectAnimation onAnimationComplete) {
  _objectAnimation->Play(std::move(onAnimationStart), std::move(onAnimationComplete), "show");
}

std::optional<Storage_PurchasesInfo_FoodPacket> Food_Bag::GetCartItemInfo() const {
  // Every item of the "right" slots, not only the first of each: a full bag takes a second product into a
  // slot, and that one was weighed and paid for too.
  std::optional<Storage_PurchasesInfo_FoodPacket> record;
  // Placed as they lie in the handle, which rides in the trolley with the looks, the slots and the ticket,
  // while the rest of the bag stays on the scales.
  const Node& handle = _cartItem->GetNode();
  for (const auto& item : AllItems(kRight)) {
    // Created at the first item, so an empty bag yields no record. The ticket's picture is read
    // here, which means SetTicket must have come before.
    if (!record) record.emplace(_ticket->_spriteRenderer->sprite);
    // One product may be drawn with several sprites, and each is recorded on its own.
    for (const auto& picture : item->GetParam<std::vector<Ref<SpriteRenderer>>>("SpriteRenderer"))
      record->AddProduct(*picture, handle);
  }
  return record;
}
