/*
 * Carries goods along a belt in two legs, to the scanner and on to the end, and scans them in
 * between. Each item counts its distance up from a negative start to 0, and the belt runs for as
 * long as the foremost one needs. An arrived item holds the belt still until AddItem_ToCollect
 * sends it on or AddItem_ToComplete takes it off, so nothing moves during a scan.
 */
#include "game/mall/checkout/belt.h"

#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/paralax.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(Cash_Line, Component, _paralaxController, _pointsController);
REGISTER_COMPONENT(Cash_Scaner, Component, _objectAnimation);

namespace {

using enum Cash_LineItem::DESTANATION_TYPE;

// Units, and units a second.
constexpr float kDistanceToScan = 1.135f;
constexpr float kDistanceToCollect = 0.54f;
constexpr float kScrollSpeed = 0.33f;
constexpr float kFlightSpeed = 3;

}  // namespace

void Cash_LineItem::SetDestanation(DESTANATION_TYPE destanationType) {
  _destanationType = destanationType;
  _distanceLeft = destanationType == scaner ? -kDistanceToScan : -kDistanceToCollect;
}

void Cash_LineItem::Shift(float dd) {
  _distanceLeft += dd;
  _item->GetNode().SetLocalX(_item->GetNode().LocalPosition().x - dd);
}

void Cash_Line::Init() {
  _paralaxController->Init();
  _pointsController->Init();
}

void Cash_Line::AddItem_ToScan(Ref<Common_Item> item) {
  // Set before the flight starts, since the item joins _lineItems only in this callback; until
  // then the belt takes no account of it.
  item->OnItem_PointComplete = {this, &Cash_Line::OnItem_ToScanComplete};
  _pointsController->GetPointItemMin()->SetItem(item);
  item->SetTouchable(false);
  item->_anim->_isLocal = false;
  item->_anim->_speedPoint = kFlightSpeed;
  item->FlyToPoint();
}

void Cash_Line::OnItem_ToScanComplete(Ref<Common_Item> item) {
  item->_jelly->Play();
  _lineItems.emplace_back(item, scaner);
  _scrollDistance = GetScrollDistance();
}

void Cash_Line::AddItem_ToCollect(Ref<Common_Item> item) {
  const auto riding = std::ranges::find(_lineItems, item, &Cash_LineItem::_item);
  if (riding != _lineItems.end()) riding->SetDestanation(complete);
  _scrollDistance = GetScrollDistance();
}

void Cash_Line::AddItem_ToComplete(const Goods& items) {
  std::erase_if(_lineItems,
                [&](const Cash_LineItem& riding) { return std::ranges::count(items, riding._item) > 0; });
  _scrollDistance = GetScrollDistance();
}

float Cash_Line::GetScrollDistance() const {
  // The foremost item has the largest value: with -0.8 and -0.54 the belt runs 0.54. An item
  // waiting at 0 gives 0, so goods that land meanwhile do not start the belt.
  return _lineItems.empty()
             ? 0
             : std::abs(std::ranges::max(_lineItems, {}, &Cash_LineItem::_distanceLeft)._distanceLeft);
}

Goods Cash_Line::ArrivedAt(Cash_LineItem::DESTANATION_TYPE destanationType) const {
  Goods arrived;
  for (const Cash_LineItem& riding : _lineItems) {
    if (riding.CheckComplete() && riding._destanationType == destanationType) arrived.push_back(riding._item);
  }
  return arrived;
}

void Cash_Line::onFrame() {
  if (_scrollDistance == 0) return;
  AudioController::instance->Play(ASound::Cash_LineMove, {.IsLoop = true, .IsPlayOnce = true});
  // Capped at what is left, so the last subtraction gives exactly 0 and the tests for 0 hold.
  const float step = std::min(Time::Delta() * kScrollSpeed, _scrollDistance);
  _scrollDistance -= step;
  if (_scrollDistance == 0) AudioController::instance->Stop(ASound::Cash_LineMove);

  _paralaxController->SetDistance(step);
  for (Cash_LineItem& riding : _lineItems) riding.Shift(step);
  if (const Goods atScanner = ArrivedAt(scaner); !atScanner.empty()) OnLine_ToScanComplete(atScanner);
  // ArrivedAt returns its own list, so the handler can erase from _lineItems while it reads the
  // goods.
  if (const Goods atEnd = ArrivedAt(complete); !atEnd.empty()) OnLine_ToCollectComplete(atEnd);
}

void Cash_Scaner::Scan(const Goods& items) {
  // A copy, because the belt's list ends with its frame while the scan goes on over many.
  _items = items;
  _scanCount = 0;
  Show();
}

void Cash_Scaner::Show() {
  _objectAnimation->Play([] { AudioController::instance->Play(ASound::Cash_ItemScan); },
                         {this, &Cash_Scaner::OnShow_Complete}, "show");
}

void Cash_Scaner::OnShow_Complete() {
  _items.at(_scanCount)->_jelly->Play({this, &Cash_Scaner::OnJelly_Complete});
  _objectAnimation->Play("hide");
  OnScaner_ScanStart(_items.at(_scanCount));
}

void Cash_Scaner::OnJelly_Complete() {
  // Reported before the count moves on, so the index still names this item. With two items the
  // count goes 0, 1, 2 and the beam shows twice.
  OnScaner_ScanComplete(_items.at(_scanCount));
  if (++_scanCount < _items.size()) Show();
}
