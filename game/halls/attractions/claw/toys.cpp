/*
 * Lays the prizes out in the bin and takes in those that reach the chute. Init picks the toys and
 * freezes them, and Play lets them fall. After that their physics stays on, so Reset makes them
 * tumble again without another Play. Toys leave the bin's list through Remove, which the machine
 * and the level call.
 */
#include "game/halls/attractions/claw/toys.h"

#include "engine/content/registry.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(AttractionsToys_Toy, Common_Item, _pid, _rigidbody, _colliders);
REGISTER_COMPONENT(AttractionsToys_AutomatContainer, Component, _area, _toysAll);
REGISTER_COMPONENT(AttractionsToys_ToysCollector, Component, _collider);

namespace {

constexpr std::size_t kMostToys = 10;

}  // namespace

void AttractionsToys_Toy::onWired() {
  Common_Item::onWired();
  DefaultToDescendants(_rigidbody, _colliders);
}

void AttractionsToys_Toy::init() {
  // Ties the colliders to this toy, so that a trigger can get from a collider back to it.
  for (const auto& collider : _colliders) collider->Init(this);
}

void AttractionsToys_Toy::SetEnable(bool flag) {
  _rigidbody->bodyType = flag ? Rigidbody2D::BodyType::Dynamic : Rigidbody2D::BodyType::Kinematic;
  for (const auto& collider : _colliders) collider->SetEnable(flag);
}

void AttractionsToys_AutomatContainer::Init() {
  _toys = _toysAll;
  Random::Shuffle(_toys);
  // Fourteen toys are cut to ten; six stay six.
  _toys.resize(std::min(_toys.size(), kMostToys));
  for (const auto& toy : _toys) {
    toy->GetNode().SetActive(true);
    toy->Init();
    toy->SetEnable(false);
  }
  Set(_toys);
}

void AttractionsToys_AutomatContainer::Play() {
  AudioController::instance->Play(ASound::AToys_ItemsFall);
  for (const auto& toy : _toys) toy->SetEnable(true);
}

void AttractionsToys_AutomatContainer::Reset() {
  AudioController::instance->Play(ASound::AToys_ItemsFall);
  Random::Shuffle(_toys);
  Set(_toys);
}

void AttractionsToys_AutomatContainer::Set(const ToyList& toys) const {
  const Rect area = _area->Bounds();
  Vec2 corner = area.Min();
  float rowHeight = 0;
  for (const auto& toy : toys) {
    Node& node = toy->GetNode();
    node.SetParent(&GetNode());
    // Turned before it is measured, since the row is spaced by the size that Calc finds.
    node.SetLocalAngle(static_cast<float>(Random::Range(0, 360)));
    toy->_objectSize->Calc();
    const Vec2 size = toy->_objectSize->GetSize();

    // However wide it is, the first toy of a row stays in it.
    if (corner.x > area.Left() && corner.x + size.x > area.Right()) {
      // The new row starts above the tallest toy of the last. In an area 1 wide, toys of 0.4 start
      // at 0 and 0.4; the third would reach 1.2, so it begins the next row.
      corner = {area.Left(), corner.y + std::exchange(rowHeight, 0)};
    }
    node.SetPosition(Vec3{corner + size / 2, Position().z});
    corner.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
  }
}

void AttractionsToys_ToysCollector::Init() {
  _collider->OnItemCollider_TriggerEnter2D = {this, &AttractionsToys_ToysCollector::OnTriggerEnter2D};
}

void AttractionsToys_ToysCollector::OnTriggerEnter2D(Ref<Collider2D> other) {
  const auto toy = Common_ItemCollider::GetItem<AttractionsToys_Toy>(other);
  // A toy with several colliders can enter more than once, but it is collected once.
  if (!toy || std::ranges::count(_toys, toy) > 0) return;
  AudioController::instance->Play(ASound::AToys_ItemCollect);
  _toys.push_back(toy);
  toy->GetNode().SetActive(false);
  OnToysCollector_Collect(toy);
}
