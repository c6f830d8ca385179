/*
 * Turns progress into an eased value. GetValue gets a fraction from Fraction and scales it to the
 * range; Fraction picks the shape and, for the out and in-out kinds, hands it to Out or InOut as a
 * function pointer. The shapes keep no state. Apart from linear and spring they take t unclamped,
 * and Circ gives no number for t above 1.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace {

// Each family is given by its "in" shape, from 0 at t = 0 to 1 at t = 1. The other two are its mirror images.

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t) * Quad(t); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

// Negative until t passes amount / (amount + 1): with 1.70158 it dips to about -0.1 before it
// rises to 1.
float Overshoot(float t, float amount) { return t * t * ((amount + 1) * t - amount); }
float Back(float t) { return Overshoot(t, 1.70158f); }
float FarBack(float t) { return Overshoot(t, 2.5949094f); }

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  // Expo(0) is 2^-10 rather than 0, so without this the shape would start at about -0.0005.
  if (t == 0 || t == 1) return t;
  return -Expo(t) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  if (x < 1) return 1 - Quad(x);
  if (x < 2) return 0.25f - Quad(x - 1.5f);
  if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
  return 0.015625f - Quad(x - 2.625f);
}

float Spring(float t) {
  return (1 + 1.2f * (1 - t)) * (t + std::pow(1 - t, 2.2f) * std::sin(kPi * t * (0.2f + 2.5f * Cubic(t))));
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Quad at t = 0.25 gives 0.25 / 2 = 0.125, and at t = 0.75 it gives 1 - 0.125 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

std::optional<float> Fraction(EaseType ease, float t) {
  using enum EaseType;
  // clang-format off
  switch (ease) {
    case easeInQuad:    return Quad(t);    case easeOutQuad:    return Out(Quad, t);    case easeInOutQuad:    return InOut(Quad, t);
    case easeInCubic:   return Cubic(t);   case easeOutCubic:   return Out(Cubic, t);   case easeInOutCubic:   return InOut(Cubic, t);
    case easeInQuart:   return Quart(t);   case easeOutQuart:   return Out(Quart, t);   case easeInOutQuart:   return InOut(Quart, t);
    case easeInQuint:   return Quint(t);   case easeOutQuint:   return Out(Quint, t);   case easeInOutQuint:   return InOut(Quint, t);
    case easeInSine:    return Sine(t);    case easeOutSine:    return Out(Sine, t);    case easeInOutSine:    return InOut(Sine, t);
    case easeInExpo:    return Expo(t);    case easeOutExpo:    return Out(Expo, t);    case easeInOutExpo:    return InOut(Expo, t);
    case easeInCirc:    return Circ(t);    case easeOutCirc:    return Out(Circ, t);    case easeInOutCirc:    return InOut(Circ, t);
    case easeInBounce:  return Bounce(t);  case easeOutBounce:  return Out(Bounce, t);  case easeInOutBounce:  return InOut(Bounce, t);
    // InOut halves the dip, so it takes FarBack, about 0.2 deep, to come out as deep as Back.
    case easeInBack:    return Back(t);    case easeOutBack:    return Out(Back, t);    case easeInOutBack:    return InOut(FarBack, t);
    case easeInElastic: return Elastic(t); case easeOutElastic: return Out(Elastic, t); case easeInOutElastic: return InOut(Elastic, t);
    case linear: return Clamp01(t);
    // Past 1, Spring would raise a negative number to a fractional power, which is not a number.
    case spring: return Spring(Clamp01(t));
    case punch: break;
  }
  // clang-format on
  return std::nullopt;
}

}  // namespace

float EaseFunction::GetValue(EaseType easeType, float start, float end, float t) {
  const auto fraction = Fraction(easeType, t);
  if (!fraction) return 0;
  // Adding the difference to the start can miss the end by a rounding error, so a full fraction
  // returns the end itself.
  return *fraction == 1 ? end : start + (end - start) * *fraction;
}
