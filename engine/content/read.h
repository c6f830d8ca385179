#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

// How each type is spelled in the content. Another type joins by declaring its own `ReadContent` beside
// itself, or, if it is a plain struct, by REGISTER_RECORD.

void ReadContent(const ContentValue& value, bool& out);
void ReadContent(const ContentValue& value, int& out);
void ReadContent(const ContentValue& value, float& out);
void ReadContent(const ContentValue& value, std::string& out);
/// [x, y], or one number for both.
void ReadContent(const ContentValue& value, Vec2& out);
/// [x, y, z], or [x, y], which leaves z as it is.
void ReadContent(const ContentValue& value, Vec3& out);
/// [left, bottom, width, height].
void ReadContent(const ContentValue& value, Rect& out);
/// "#rrggbb", "#rrggbbaa" or [r, g, b, a] with channels from 0 to 1.
void ReadContent(const ContentValue& value, Color& out);

int ReadEnumerator(const ContentValue& value, std::span<const Enumerator> enumerators);
void ReadRecord(const ContentValue& value, const std::type_info& type, void* record);

/// The class that a reference asks for.
struct WantedClass {
  const std::type_info& type;
  bool (*accepts)(Object&);

  template <class T>
  static WantedClass Of() {
    return {typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
  }
};

/// The objects that a path, a pattern or a template in a field stands for.
std::vector<Object*> ResolveAll(const ContentValue& value, WantedClass wanted);
/// The only one; null for a null value.
Object* ResolveOne(const ContentValue& value, WantedClass wanted);

template <class T>
void ReadContent(const ContentValue& value, T& out) {
  if constexpr (NamedEnum<T>) {
    out = static_cast<T>(ReadEnumerator(value, EnumeratorsOf<T>()));
  } else {
    static_assert(std::is_class_v<T>, "content cannot spell this type; an enumeration needs NAMED_ENUM");
    ReadRecord(value, typeid(T), &out);
  }
}

template <class T>
void ReadContent(const ContentValue& value, Ref<T>& out) {
  out = dynamic_cast<T*>(ResolveOne(value, WantedClass::Of<T>()));
}

template <class T>
void ReadContent(const ContentValue& value, std::vector<Ref<T>>& out) {
  out.clear();
  for (Object* object : ResolveAll(value, WantedClass::Of<T>())) out.emplace_back(dynamic_cast<T*>(object));
}

/// A lone item needs no brackets, unless it is a list itself.
template <class T>
void ReadContent(const ContentValue& value, std::vector<T>& out) {
  out.clear();
  if (value.IsNull()) return;
  for (const ContentValue& item : value.IsList() ? std::span(value.items) : std::span(&value, 1)) {
    out.push_back(item.As<T>());
  }
}

template <class T, std::size_t N>
void ReadContent(const ContentValue& value, std::array<T, N>& out) {
  if (value.List().size() != N) value.Fail("expected a list of " + std::to_string(N));
  for (std::size_t i = 0; i < N; ++i) ReadContent(value.items[i], out[i]);
}

template <class T>
void ReadContent(const ContentValue& value, std::optional<T>& out) {
  out = value.IsNull() ? std::nullopt : std::optional(value.As<T>());
}

template <class Key, class T, class Order>
void ReadContent(const ContentValue& value, std::map<Key, T, Order>& out) {
  out.clear();
  for (const ContentValue& entry : value.Entries()) {
    const ContentValue key{
        .kind = ContentValue::Kind::Text, .text = entry.key, .file = entry.file, .line = entry.line};
    out.emplace(key.As<Key>(), entry.As<T>());
  }
}
