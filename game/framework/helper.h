#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

/// Small tools that levels of every hall share.
namespace Helper {

/// Up to `count` values drawn without replacement, in the order of drawing. Each black value first takes one
/// equal value out.
std::vector<int> RndList(std::vector<int> orig, int count, const std::vector<int>& blackvalues = {});
/// The same from `valfrom` up to but not including `valto`.
std::vector<int> RndList(int valfrom, int valto, int count, const std::vector<int>& blackvalues = {});
/// True 50 times in 101.
bool RndBool();
/// 1 with the same odds, else -1.
float RndSign();
/// A number between the range's x and y, both included. Equal ends draw nothing.
float RndRange(Vec2 range);

/// Where `value` lies between `a` (0) and `b` (1), counting on in whole ranges beyond them.
float InverseLerp(float a, float b, float value);

/// The first of the listed objects that is a `T`, or none.
template <class T, class Listed>
Ref<T> FirstOf(const std::vector<Ref<Listed>>& objects) {
  for (const auto& object : objects) {
    if (auto found = object.template As<T>()) return found;
  }
  return {};
}

}  // namespace Helper
