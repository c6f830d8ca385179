#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose enumerators are known by name, so that content can spell them.
/// Values are whole-number literals or left to count up:
///
///     NAMED_ENUM(BREAD_TYPE, NONE = 0, BUN = 15, CROISSANT, DONUT);
#define NAMED_ENUM(Name, ...)                                                               \
  enum class Name { __VA_ARGS__ };                                                          \
  [[maybe_unused]] constexpr std::string_view EnumeratorText(Name) { return #__VA_ARGS__; } \
  static_assert(true)

/// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...)                                                               \
  enum class Name { __VA_ARGS__ };                                                                 \
  [[maybe_unused]] friend constexpr std::string_view EnumeratorText(Name) { return #__VA_ARGS__; } \
  static_assert(true)

template <class E>
concept NamedEnum = requires(E value) { EnumeratorText(value); };

struct Enumerator {
  std::string_view name;
  int value = 0;
};

std::vector<Enumerator> ParseEnumerators(std::string_view text);

/// Names and values in the order of their declaration.
template <NamedEnum E>
std::span<const Enumerator> EnumeratorsOf() {
  static const std::vector<Enumerator> enumerators = ParseEnumerators(EnumeratorText(E{}));
  return enumerators;
}

template <NamedEnum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  for (const Enumerator& enumerator : EnumeratorsOf<E>()) values.push_back(static_cast<E>(enumerator.value));
  return values;
}

/// Empty for a value that has no name.
template <NamedEnum E>
std::string_view NameOf(E value) {
  for (const Enumerator& enumerator : EnumeratorsOf<E>()) {
    if (enumerator.value == static_cast<int>(value)) return enumerator.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> EnumNamed(std::string_view name) {
  for (const Enumerator& enumerator : EnumeratorsOf<E>()) {
    if (enumerator.name == name) return static_cast<E>(enumerator.value);
  }
  return std::nullopt;
}
