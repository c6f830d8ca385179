/*
 * Moves pooled items between use and an inactive waiting list. A request searches the waiting
 * items first and copies a template only when none of them fits. A returned item joins the end of
 * the list, so the search from the front reuses the one that has waited longest.
 */
#include "game/framework/animation/object_pool.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/random.h"

REGISTER_COMPONENT(ObjectPoolItem, Component);
REGISTER_COMPONENT(ObjectPool, Component, _prefabs, _transform);

void ObjectPoolItem::SetPool() {
  // The pool switches the node off and files it before the hooks run. A refusal ends here, so a
  // second return does not run them again. Without a pool, the hooks run alone.
  if (_objectPool && !_objectPool->Set(this)) return;
  setPool();
  for (const auto& listener : _interfaces) listener->SetPool();
}

void ObjectPoolItem::GetPool() {
  getPool();
  for (const auto& listener : _interfaces) listener->GetPool();
}

void ObjectPoolItem::InitPool(Ref<ObjectPool> objectPool, Ref<ObjectPoolItem> selfPrefab) {
  _objectPool = objectPool;
  _selfPrefab = selfPrefab;
  initPool();
  // Listeners are gathered once, after `initPool`, so one added to the node later hears nothing.
  _interfaces = GetNode().GetComponents<IObjectPoolItem>();
  for (const auto& listener : _interfaces) listener->InitPool(objectPool, this);
}

bool ObjectPool::Set(Ref<ObjectPoolItem> item) {
  // An item listed twice could be handed to two users at once.
  if (std::ranges::find(_items, item) != _items.end()) return false;
  item->GetNode().SetActive(false);
  item->GetNode().SetParent(_transform);
  _items.push_back(item);
  OnObjectPool_Set(this, item);
  return true;
}

void ObjectPool::onWired() {
  DefaultToOwn(_transform);
  if (!_prefabs.empty()) return;
  for (const auto& child : GetNode().Children()) {
    if (const auto prefab = child->GetComponent<ObjectPoolItem>()) _prefabs.push_back(prefab);
  }
}

Ref<ObjectPoolItem> ObjectPool::HandOut(const Filter& fits) {
  auto item = TakeWaiting(fits);
  if (!item) {
    auto candidates = _prefabs;
    std::erase_if(candidates, [&](const auto& prefab) { return !fits(*prefab); });
    if (candidates.empty()) return {};
    item = Create(Random::Pick(candidates));
  }
  // Activation comes first, so that the hooks find the node switched on.
  item->GetNode().SetActive(true);
  item->GetPool();
  return item;
}

Ref<ObjectPoolItem> ObjectPool::TakeCopyOf(Ref<ObjectPoolItem> prefab) {
  const auto waiting = TakeWaiting([&](const ObjectPoolItem& item) { return item.SelfPrefab() == prefab; });
  return waiting ? waiting : Create(prefab);
}

Ref<ObjectPoolItem> ObjectPool::TakeWaiting(const Filter& fits) {
  const auto found = std::ranges::find_if(_items, [&](const auto& item) { return item && fits(*item); });
  if (found == _items.end()) return {};
  const auto item = *found;
  _items.erase(found);
  return item;
}

Ref<ObjectPoolItem> ObjectPool::Create(Ref<ObjectPoolItem> prefab) {
  const auto item = Instantiate(prefab, {.parent = _transform});
  item->InitPool(this, prefab);
  return item;
}
