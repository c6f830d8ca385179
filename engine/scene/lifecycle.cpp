/*
 * Turns changes in the scene tree into calls to the components' hooks. RefreshActivity settles the
 * flags of a whole tree through UpdateActivity before Refresh tells the components, and newly
 * enabled ones wait in awaitingStart until StartPending moves them to the two frame lists that
 * RunHooks walks. Destruction has two phases: DestroyLater only records an id, and DestroyMarked
 * runs the last hooks and then frees. The lists own nothing; they hold references and ids that
 * read as empty once the object is gone.
 */
#include "engine/scene/lifecycle.h"

#include <utility>

#include "engine/scene/world.h"

namespace {

// May hold a component twice, if it was enabled, disabled and enabled again before its start;
// `_wasStarted` filters out the second entry.
std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<Component>> takingFrames;
std::vector<Ref<Component>> takingLateFrames;
std::vector<ObjectId> doomed;

template <class Tell>
void TellEveryone(const Tell& tell) {
  for (const auto& component : World::FindAll<Component>()) {
    // Asked anew for each component, since a hook called earlier in this loop may have switched it
    // off.
    if (component && component->IsActiveAndEnabled()) Guarded(component.Id(), [&] { tell(*component); });
  }
}

}  // namespace

Node& Lifecycle::Root() {
  // Never destroyed: the scene is torn down by World::Reset, while the rest of the engine still exists.
  static Node& root = []() -> Node& {
    auto& node = *new Node("");
    // Set by hand because UpdateActivity finds any node without a parent inactive, and no node of
    // the scene could then become active.
    node._activeInHierarchy = true;
    return node;
  }();
  return root;
}

void Lifecycle::Wire(Node& tree) {
  for (const auto& child : tree._children) Wire(*child);
  for (const auto& component : tree.GetComponents<Component>()) component->onWired();
}

void Lifecycle::UpdateActivity(Node& node, std::vector<Ref<Component>>& affected) {
  const bool active = node._active && node._parent && node._parent->_activeInHierarchy;
  // Nothing below can have changed either, since a descendant depends only on its own flag and its
  // parent's state.
  if (active == node._activeInHierarchy) return;
  node._activeInHierarchy = active;
  // Routines compare this count, so they end even if the node is active again by the time they are
  // looked at.
  if (!active) ++node._deactivations;
  for (const auto& component : node._components) affected.emplace_back(component.get());
  for (const auto& child : node._children) UpdateActivity(*child, affected);
}

void Lifecycle::RefreshActivity(Node& tree) {
  // Collected first and told afterwards, so the hooks see the whole tree settled and may change it
  // without upsetting the recursion.
  std::vector<Ref<Component>> affected;
  UpdateActivity(tree, affected);
  for (const auto& component : affected) Refresh(*component);
}

// A hook may switch anything on or off, its own node included, so each step looks at the state anew.
void Lifecycle::Refresh(Component& component) {
  if (component._wasDestroyed) return;
  if (!component._wasCreated && component._node->_activeInHierarchy) {
    // Set before the hook, which may cause a nested Refresh that would otherwise create the
    // component a second time.
    component._wasCreated = true;
    Guarded(component.Id(), [&] { component.onCreated(); });
  }
  const bool enabled = component.IsActiveAndEnabled();
  // The new state is stored before the hook runs. If onEnabled switches the component off, the
  // nested Refresh finds true stored and false current, and calls onDisabled.
  if (enabled == std::exchange(component._toldEnabled, enabled)) return;
  if (enabled && !component._wasStarted) awaitingStart.emplace_back(&component);
  Guarded(component.Id(), [&] { enabled ? component.onEnabled() : component.onDisabled(); });
}

void Lifecycle::StartPending() {
  while (!awaitingStart.empty()) {
    // Takes the batch out, because onStarted may enable more components; the outer loop starts
    // those too before returning.
    for (const auto& component : std::exchange(awaitingStart, {})) {
      // The exchange must come last: a component that is switched off is dropped without counting
      // as started, and Refresh queues it again when it is next enabled.
      if (!component || !component->IsActiveAndEnabled() || std::exchange(component->_wasStarted, true))
        continue;
      takingFrames.push_back(component);
      takingLateFrames.push_back(component);
      Guarded(component.Id(), [&] { component->onStarted(); });
    }
  }
}

void Lifecycle::RunHooks(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                         bool Component::* isWanted) {
  StartPending();
  // Leaving the list is final, as StartPending adds a component just once.
  std::erase_if(list, [&](const auto& component) { return !component || !((*component).*isWanted); });
  // Only StartPending lengthens the list, so the hooks cannot disturb this walk.
  for (const auto& component : list) {
    if (component->IsActiveAndEnabled()) Guarded(component.Id(), [&] { ((*component).*hook)(); });
  }
}

void Lifecycle::RunFrameHooks() { RunHooks(takingFrames, &Component::onFrame, &Component::_wantsFrames); }

// Pending components start here too, so one enabled during the frame hooks can get onLateFrame
// before its first onFrame.
void Lifecycle::RunLateFrameHooks() {
  RunHooks(takingLateFrames, &Component::onLateFrame, &Component::_wantsLateFrames);
}

void Lifecycle::DestroyLater(ObjectId nodeOrComponent) { doomed.push_back(nodeOrComponent); }

void Lifecycle::DestroyScene(bool evenKeptNodes) {
  for (const auto& top : Root()._children) {
    if (evenKeptNodes || !top->_survivesScenes) top->Destroy();
  }
}

void Lifecycle::TellDestroyed(Component& component) {
  // Marking it first silences Refresh and makes a second call do nothing, as when both a node and
  // its component are doomed.
  if (std::exchange(component._wasDestroyed, true)) return;
  if (std::exchange(component._toldEnabled, false)) Guarded(component.Id(), [&] { component.onDisabled(); });
  if (component._wasCreated) Guarded(component.Id(), [&] { component.onDestroyed(); });
}

// A hook may rescue a branch by giving it another parent, or add to the tree.
void Lifecycle::TellDestroyed(Node& tree) {
  // Each pass walks a snapshot, so components added by a hook are met in the next pass; the loop
  // ends with a pass that tells nobody.
  for (bool toldAny = true; std::exchange(toldAny, false);) {
    for (const auto& component : tree.GetComponentsInChildren<Component>()) {
      if (component->_wasDestroyed || !component->_node->IsWithin(tree)) continue;
      TellDestroyed(*component);
      toldAny = true;
    }
  }
}

void Lifecycle::Free(Object& object) {
  if (auto* component = dynamic_cast<Component*>(&object)) {
    auto& siblings = component->_node->_components;
    const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
    // Keeps the component alive until the end of the block, so its destructor runs when the list
    // is already in order.
    const auto freed = std::move(*place);
    siblings.erase(place);
    Node::NoteShapeChanged();
  } else {
    // The returned pointer is dropped at once, which destroys the node and all that it still
    // holds.
    static_cast<Node&>(object).Detach();
  }
}

void Lifecycle::DestroyMarked() {
  // The hooks may mark more.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    if (auto* node = dynamic_cast<Node*>(doomed[i].Find())) TellDestroyed(*node);
    if (auto* component = dynamic_cast<Component*>(doomed[i].Find())) TellDestroyed(*component);
  }
  // Freeing starts only after all the hooks have run. An id whose object has already gone with its
  // parent finds null, and marks made while freeing wait for the next call.
  for (const ObjectId id : std::exchange(doomed, {})) {
    if (Object* object = id.Find()) Free(*object);
  }
}

void Lifecycle::TellFocus(bool hasFocus) {
  TellEveryone([=](Component& component) { component.onFocusChanged(hasFocus); });
}

void Lifecycle::TellPause(bool isPaused) {
  TellEveryone([=](Component& component) { component.onPauseChanged(isPaused); });
}

void Lifecycle::TellQuit() {
  TellEveryone([](Component& component) { component.onQuitting(); });
}
