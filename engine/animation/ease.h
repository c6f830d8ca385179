#pragma once

#include "engine/core/named_enum.h"

namespace TweenEngine {

NAMED_ENUM(EaseType, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
           easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine,
           easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc,
           easeInOutCirc, linear, spring, easeInBounce, easeOutBounce, easeInOutBounce, easeInBack,
           easeOutBack, easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic, punch);

}  // namespace TweenEngine

using TweenEngine::EaseType;

namespace EaseFunction {

/// The curve's value at `t`, scaled to run from `start` at 0 to `end` at 1. Only `linear` and `spring` stop
/// at the ends. `punch` is no such curve, and gives 0.
float GetValue(EaseType easeType, float start, float end, float t);

}  // namespace EaseFunction
