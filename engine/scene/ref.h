#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

class Object;

/// Names one object for ever: a slot, and which of the objects that have used the slot is meant.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  /// Whether it names an object at all, alive or not.
  bool IsSet() const { return generation != 0; }
  bool IsAlive() const { return IsSet() && generations[slot] == generation; }
  /// The object, or null once it is gone.
  Object* Find() const;

  friend auto operator<=>(const ObjectId&, const ObjectId&) = default;

 private:
  friend class Object;
  static inline const std::uint32_t* generations = nullptr;
};

/// The base of whatever a `Ref` can point to and whatever can own a callback. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return _id; }
  /// What to call it in the log.
  virtual std::string Describe() const;

  /// How many objects exist.
  static std::size_t Count();

 private:
  ObjectId _id;
};

/// The class's name as the source spells it.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(bool wasDestroyed);

/// A reference that knows when its object is gone: it then reads as false, throws when followed, and
/// still compares by identity. `T` is an `Object`, or an interface that the object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Ref(U* object) : _pointer(object) {
    if constexpr (std::derived_from<U, Object>) {
      if (object) _id = object->Object::Id();
    } else {
      if (object) _id = dynamic_cast<const Object&>(*object).Id();
    }
  }

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _pointer(other.Get()), _id(other.Id()) {}

  /// Null when there is no object, or no longer one.
  T* Get() const { return _id.IsAlive() ? _pointer : nullptr; }
  explicit operator bool() const { return _id.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_id.IsAlive()) ThrowEmptyRef(_id.IsSet());
    return _pointer;
  }

  /// The same object as another class or interface; empty if it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(_id.Find());
  }

  ObjectId Id() const { return _id; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _id == other.Id();
  }
  template <std::derived_from<Object> U>
  bool operator==(const U* object) const {
    return object ? _id == object->Object::Id() : !*this;
  }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  T* _pointer = nullptr;
  ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;
