#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

/// Holds one handler, or none; calling an empty one does nothing. The handler may replace or clear the
/// callback while it runs. A handler that has an owner is skipped once the owner is gone, so whatever
/// uses a component's `this` names that component:
///
///     item->OnItem_TouchUp = {this, &Bakery::OnBread_TouchUp};
///     _jelly->Play({this, [this] { FlyHome(); }});
///
/// A handler takes either all of the arguments or none.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// A handler that needs no object to be alive.
  template <class Handler>
    requires(!std::same_as<Handler, Callback> &&
             (std::invocable<Handler&, Args...> || std::invocable<Handler&>))
  Callback(Handler handler) {
    if constexpr (std::invocable<Handler&, Args...>) {
      Hold(std::move(handler));
    } else {
      Hold([handler = std::move(handler)](Args...) mutable { handler(); });
    }
  }

  /// A function object, or a method of `owner`.
  template <std::derived_from<Object> Owner, class Handler>
  Callback(Owner* owner, Handler handler) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
      *this = Callback(std::move(handler));
    } else if constexpr (std::invocable<Handler, Owner*, Args...>) {
      Hold([owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); });
    } else {
      Hold([owner, handler](Args...) { (owner->*handler)(); });
    }
    _owner = owner->Object::Id();
  }

  template <class Owner, class Handler>
  Callback(const Ref<Owner>& owner, Handler handler) : Callback(&*owner, std::move(handler)) {}

  /// Whether a call would reach a handler.
  explicit operator bool() const { return _handler && (!_owner.IsSet() || _owner.IsAlive()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = _handler;
    (*running)(std::forward<Args>(args)...);
  }

  /// Clears the callback, then calls what it held.
  void CallOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

  ObjectId OwnerId() const { return _owner; }

 private:
  using Function = std::function<void(Args...)>;

  void Hold(Function function) {
    if (function) _handler = std::make_shared<const Function>(std::move(function));
  }

  std::shared_ptr<const Function> _handler;
  ObjectId _owner;
};

/// Holds any number of handlers. Raising it calls those that were subscribed at that moment, in the
/// order of their subscription. A subscription ends with its owner.
template <class... Args>
class Event {
 public:
  /// `handler` is a function object, or a method of `owner`.
  template <class Owner, class Handler>
  void Subscribe(const Owner& owner, Handler handler) {
    Subscribe(Callback<Args...>(owner, std::move(handler)));
  }

  void Subscribe(Callback<Args...> handler) {
    std::erase_if(_handlers, [](const auto& held) { return !held; });
    _handlers.push_back(std::move(handler));
  }

  /// Removes every handler of that owner.
  void Unsubscribe(const Object* owner) {
    std::erase_if(_handlers, [owner](const auto& held) { return held.OwnerId() == owner->Id(); });
  }

  void Clear() { _handlers.clear(); }
  bool IsEmpty() const { return _handlers.empty(); }

  void operator()(Args... args) const {
    if (_handlers.size() == 1) return _handlers.front()(args...);
    for (const auto& handler : std::vector(_handlers)) handler(args...);
  }

 private:
  std::vector<Callback<Args...>> _handlers;
};
