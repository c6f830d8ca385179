#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

/// A few whole numbers that say what something is, in a way that its department decides. The first is the
/// kind, the second a count or a variant: `{BREAD_TYPE::BUN, 2}`.
class ItemParams {
 public:
  template <class... Value>
    requires(... && (std::is_enum_v<Value> || std::is_integral_v<Value>))
  ItemParams(Value... values) : _values{static_cast<int>(values)...} {}
  ItemParams(std::vector<int> values) : _values(std::move(values)) {}

  int Count() const { return static_cast<int>(_values.size()); }
  int operator[](int index) const { return _values.at(index); }

  template <class Kind>
  Kind As(int index = 0) const {
    return static_cast<Kind>((*this)[index]);
  }

  bool StartsWith(const ItemParams& first) const {
    return std::ranges::mismatch(first._values, _values).in1 == first._values.end();
  }

  friend bool operator==(const ItemParams&, const ItemParams&) = default;

 private:
  std::vector<int> _values;
};
