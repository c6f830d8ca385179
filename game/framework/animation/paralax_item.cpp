/*
 * Carries one link of a scrolling chain, with the plugins that vary it, from joining a layer until
 * it has left the view. `InitLayer` has to come first, because placing, edges and visibility all
 * read `_paralaxLayer`. `Init` then places the item, and `SetDistance` passes each move through
 * the plugins before the node gets it. Both then compare the item's edges with the layer's
 * borders, and a change of state calls the show or hide hook.
 */
#include "game/framework/animation/paralax_item.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/framework/animation/paralax.h"

REGISTER_COMPONENT(ParalaxItem, ObjectPoolItem, _objectSize, _plugins, _isFlip);
REGISTER_COMPONENT(ParalaxItem_Plugin, Component);
REGISTER_COMPONENT(ParalaxItem_Flip, ParalaxItem_Plugin, _transform, _filpSign);
REGISTER_COMPONENT(ParalaxItem_PositionCorrect, ParalaxItem_Plugin, _showX, _showY, _hideX, _hideY);
REGISTER_COMPONENT(ParalaxItem_Scale, ParalaxItem_Plugin, _range, _transform);
REGISTER_COMPONENT(ParalaxItem_Speed, ParalaxItem_Plugin, _speed);
REGISTER_COMPONENT(ParalaxItem_SpriteRenderer, ParalaxItem_Plugin, _sprites, _spriteRenderer);

void ParalaxItem_Plugin::Init(Ref<ParalaxLayer> paralaxLayer, Ref<ParalaxItem> paralaxItem) {
  _paralaxLayer = paralaxLayer;
  _paralaxItem = paralaxItem;
  init();
}

Vec2 ParalaxItem::AxisDirrectionSign() const { return _paralaxLayer->AxisDirrectionSign(); }

Vec2 ParalaxItem::LeadingEdge() const { return _objectSize->GetRect().At(AxisDirrectionSign()); }

Vec2 ParalaxItem::TrailingEdge() const { return _objectSize->GetRect().At(-AxisDirrectionSign()); }

void ParalaxItem::RemoveManual() { _paralaxLayer->RemoveItem(this, true); }

void ParalaxItem::InitLayer(Ref<ParalaxLayer> paralaxLayer) {
  _paralaxLayer = paralaxLayer;
  for (const auto& plugin : _plugins) plugin->Init(paralaxLayer, this);
  init_layer();
}

bool ParalaxItem::OnLayer_GetItem() {
  bool hasChanged = false;
  // `|=` does not short-circuit, so a plugin still runs after an earlier one has reported a
  // change.
  for (const auto& plugin : _plugins) hasChanged |= plugin->OnLayer_GetItem();
  return hasChanged;
}

void ParalaxItem::Init(Ref<ParalaxItem> itemNext, Vec3 pos) {
  // Reset first, so that a reused item placed in view counts as changed and gets `onItem_Show`,
  // which then runs before `init`.
  _visibleState = VISIBLE_STATE::not_show;
  _itemNext = itemNext;
  _itemPrev = nullptr;
  _isUpdateEnable = true;
  OnItem_SetStartPos(pos);
  UpdateVisibleState();
  init();
}

Vec2 ParalaxItem::SetDistance(Vec2 dist) {
  for (const auto& plugin : _plugins) dist = plugin->SetDistance(dist);
  GetNode().SetLocalPosition(GetNode().LocalPosition() + dist);
  UpdateVisibleState();
  SetDistance_Virtual(dist);
  return dist;
}

void ParalaxItem::onWired() {
  DefaultToOwn(_objectSize);
  DefaultToDescendants(_plugins);
}

void ParalaxItem::OnItem_SetStartPos(Vec3 pos) {
  using enum ParalaxEnums::ITEM_ALLIGN;
  // An item with another ahead goes by its leading edge, whatever the layer asks of its first one.
  // Moving left, the sign is -1, so `end` gives pivot -1 and `start` gives 1.
  const auto alignment = [this](float Vec2::* axis, ParalaxEnums::ITEM_ALLIGN ofFirstItem) {
    const float sign = AxisDirrectionSign().*axis;
    const auto align = _itemNext ? end : ofFirstItem;
    if (sign == 0 || align == none) return 0.0f;
    const float pivot = align == center ? 0 : align == end ? sign : -sign;
    return _objectSize->GetLocalDistance(pivot, pivot).XY().*axis;
  };
  GetNode().SetPosition(pos + Vec2{alignment(&Vec2::x, _paralaxLayer->_firstItemAllignX),
                                   alignment(&Vec2::y, _paralaxLayer->_firstItemAllignY)});
}

ParalaxItem::VISIBLE_STATE ParalaxItem::FindVisibleState() const {
  using enum VISIBLE_STATE;
  Vec2 leading = LeadingEdge();
  Vec2 trailing = TrailingEdge();
  for (const auto& plugin : _plugins) leading = plugin->OnItem_PositionShow(leading);
  for (const auto& plugin : _plugins) trailing = plugin->OnItem_PositionHide(trailing);

  // Both are 0 on an axis along which nothing moves.
  const Vec2 sign = AxisDirrectionSign();
  // The sign makes a positive result mean further along, whichever way the layer moves. Moving
  // left with the entry at 10, a leading edge at 9 gives (9 - 10) * -1 = 1: past it.
  const Vec2 pastEntry = (leading - _paralaxLayer->GetCamBorder_Show()) * sign;
  const Vec2 pastExit = (trailing - _paralaxLayer->GetCamBorder_Hide()) * sign;
  if (sign == Vec2()) return not_show;
  if (pastExit.x > 0 || pastExit.y > 0) return hide;
  // The entry has to be passed on both axes, the exit on just one. A shown item that slips back
  // behind the entry counts as hidden, not as yet to come.
  if (pastEntry.x < 0 || pastEntry.y < 0) return _visibleState == show ? hide : not_show;
  return show;
}

void ParalaxItem::UpdateVisibleState() {
  const VISIBLE_STATE state = FindVisibleState();
  if (std::exchange(_visibleState, state) == state) return;
  if (state == VISIBLE_STATE::show) onItem_Show();
  if (state == VISIBLE_STATE::hide) onItem_Hide();
}

bool ParalaxItem_Flip::onLayer_GetItem() {
  const auto ahead = _paralaxLayer->ItemLast();
  const auto flipAhead = ahead ? ahead->GetPlugin<ParalaxItem_Flip>() : nullptr;
  if (!flipAhead) return false;

  _filpSign = -flipAhead->_filpSign;
  const Vec2 moves = _paralaxLayer->MovingAxes();
  // `abs` drops the sign left from an earlier use: a scale of -2 with a sign of -1 has to stay -2,
  // not become 2.
  const Vec2 scale = _transform->LocalScale();
  _transform->SetLocalScale({std::abs(scale.x) * (moves.x == 0 ? 1 : _filpSign),
                             std::abs(scale.y) * (moves.y == 0 ? 1 : _filpSign)});
  return true;
}

Vec2 ParalaxItem_PositionCorrect::AlongMotion(Vec2 rangeX, Vec2 rangeY) const {
  return Vec2{Helper::RndRange(rangeX), Helper::RndRange(rangeY)} * _paralaxLayer->AxisDirrectionSign();
}

bool ParalaxItem_Scale::onLayer_GetItem() {
  const float scale = Helper::RndRange(_range);
  if (_transform->LocalScale().x == scale) return false;
  _transform->SetLocalScale(scale);
  return true;
}

Vec2 ParalaxItem_Speed::setDistance(Vec2 dist) { return dist + _speed * Time::Delta(); }

void ParalaxItem_SpriteRenderer::onWired() { DefaultToDescendants(_spriteRenderer); }

bool ParalaxItem_SpriteRenderer::onLayer_GetItem() {
  if (!_spriteRenderer || _sprites.empty()) return false;
  const Sprite picked = Random::Pick(_sprites);
  // Drawing the same sprite again is no change of size.
  return std::exchange(_spriteRenderer->sprite, picked) != picked;
}
