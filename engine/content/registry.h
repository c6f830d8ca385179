#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/read.h"

/// Makes a component known to templates and names its content fields, which may be private. That one
/// list serves loading, checking and copying. It stands in the class's .cpp, outside any namespace:
///
///     REGISTER_COMPONENT(FoodBreads_Bag, Common_PointsController, _jelly, _breadsType);
///
/// The base is `Component` or another registered class, whose fields come with it. Templates call the
/// class by its name without namespaces. A value that is not a map sets the first field.
#define REGISTER_COMPONENT(Class, Base, ...) REGISTER_COMPONENT_AS(#Class, Class, Base, __VA_ARGS__)

/// The same under another name.
#define REGISTER_COMPONENT_AS(name, Class, Base, ...) \
  template struct Registration<name, Class, Base,     \
                               #__VA_ARGS__ __VA_OPT__(MALL_RESCAN(MALL_MEMBERS(Class, __VA_ARGS__)))>

/// Lets content spell a plain struct as a map of these fields, or as a list of them in this order.
#define REGISTER_RECORD(Struct, ...) REGISTER_COMPONENT_AS(#Struct, Struct, void, __VA_ARGS__)

// Turns `a, b` into `, &Class::a, &Class::b`. Each rescan gets one field further.
#define MALL_MEMBERS(Class, first, ...) \
  , &Class::first __VA_OPT__(MALL_MORE_MEMBERS MALL_PARENTHESES(Class, __VA_ARGS__))
#define MALL_MORE_MEMBERS() MALL_MEMBERS
#define MALL_PARENTHESES ()
#define MALL_RESCAN(...) MALL_RESCAN_16(MALL_RESCAN_16(MALL_RESCAN_16(__VA_ARGS__)))
#define MALL_RESCAN_16(...) MALL_RESCAN_4(MALL_RESCAN_4(MALL_RESCAN_4(MALL_RESCAN_4(__VA_ARGS__))))
#define MALL_RESCAN_4(...) MALL_RESCAN_1(MALL_RESCAN_1(MALL_RESCAN_1(MALL_RESCAN_1(__VA_ARGS__))))
#define MALL_RESCAN_1(...) __VA_ARGS__

/// For each object of a tree that is being copied, its copy.
using Copies = std::unordered_map<const Object*, Object*>;

/// One content field of a class. Its functions are given the object as a `Component`, or the record itself.
struct ContentField {
  void (*read)(const ContentValue& value, void* object);
  void (*copy)(const void* from, void* to, const Copies& copies);
  std::string_view name;
};

/// What the engine knows of a registered component or record.
struct ContentClass {
  std::string_view name;
  const std::type_info* type;
  const std::type_info* base;
  /// Null for records and abstract classes.
  std::unique_ptr<Component> (*create)();
  /// Its own, without those of the base.
  std::vector<ContentField> fields;

  /// Null for what is not registered.
  static const ContentClass* Find(const std::type_info& type);
  static const ContentClass* FindComponent(std::string_view name);
  /// `fieldNames` are separated by commas.
  static bool Register(ContentClass added, std::string_view fieldNames);

  const ContentClass* Base() const;
  bool IsOrDerivesFrom(const ContentClass& other) const;
  /// What a value that is not a map sets; null for a class without fields.
  const ContentField* FirstField() const;
  /// Sets the field that the entry's key names.
  void ReadField(const ContentValue& entry, void* object) const;
  void CopyFields(const void* from, void* to, const Copies& copies) const;
};

/// Points the references within a freshly copied field at the copies of their objects.
template <class T>
void Relink(Ref<T>& reference, const Copies& copies) {
  const auto copy = copies.find(reference.Id().Find());
  if (copy != copies.end()) reference = dynamic_cast<T*>(copy->second);
}

template <class T>
void Relink(T& value, const Copies& copies) {
  if constexpr (requires { value.second; }) {
    Relink(value.second, copies);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) Relink(*value, copies);
  } else if constexpr (requires { requires std::is_class_v<typename T::value_type>; }) {
    for (auto& item : value) Relink(item, copies);
  } else if constexpr (std::is_class_v<T>) {
    if (const auto* record = ContentClass::Find(typeid(T))) record->CopyFields(&value, &value, copies);
  }
}

/// A string literal as a template argument.
template <std::size_t N>
struct Literal {
  constexpr Literal(const char (&literal)[N]) { std::copy_n(literal, N, text); }
  char text[N]{};
};

/// Reaches one member through the untyped pointers of a `ContentField`.
template <class Class, auto Member>
struct FieldAccess {
  using Untyped = std::conditional_t<std::derived_from<Class, Component>, Component, Class>;

  static void Read(const ContentValue& value, void* object) {
    ReadContent(value, static_cast<Class*>(static_cast<Untyped*>(object))->*Member);
  }

  static void Copy(const void* from, void* to, const Copies& copies) {
    auto& field = static_cast<Class*>(static_cast<Untyped*>(to))->*Member;
    field = static_cast<const Class*>(static_cast<const Untyped*>(from))->*Member;
    Relink(field, copies);
  }
};

template <class Class>
constexpr auto ComponentFactory() -> std::unique_ptr<Component> (*)() {
  if constexpr (std::derived_from<Class, Component> && std::default_initializable<Class>) {
    return [] { return std::unique_ptr<Component>(new Class()); };
  } else {
    return nullptr;
  }
}

/// What the macros instantiate. The arguments of an explicit instantiation may name private members,
/// which spares every class a friend.
template <Literal Name, class Class, class Base, Literal FieldNames, auto... Members>
struct Registration {
  static_assert(std::is_void_v<Base> || std::derived_from<Class, Base>);

  static inline const bool kDone = ContentClass::Register(
      {Name.text,
       &typeid(Class),
       &typeid(Base),
       ComponentFactory<Class>(),
       {ContentField{&FieldAccess<Class, Members>::Read, &FieldAccess<Class, Members>::Copy, {}}...}},
      FieldNames.text);
};
