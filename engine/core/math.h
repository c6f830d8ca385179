#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// 1 for zero too.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

/// From `from` at t = 0 to `to` at t = 1, and no further. Serves numbers, vectors and colours.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, as 0 to 1. An empty range gives 0.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

/// The shorter turn from one angle to another, in (-180, 180] degrees.
inline float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

/// Vectors whose difference has a squared length below this are equal.
inline constexpr float kEqualSquaredDistance = 9.99999944e-11f;

/// A point, direction or size in the plane. y is up.
struct Vec2 {
  float x = 0;
  float y = 0;

  /// The unit vector at that many degrees counter-clockwise from +x.
  static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
  /// Degrees counter-clockwise from +x, in [-180, 180].
  float Angle() const { return Degrees(std::atan2(y, x)); }
  /// Zero stays zero.
  Vec2 Normalized() const { return *this == Vec2{} ? Vec2{} : *this / Length(); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(Vec2 a, Vec2 b) { return (a - b).SquaredLength() < kEqualSquaredDistance; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// In the plane: depth does not count.
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// A point with a depth. Smaller z is in front. It serves wherever a point in the plane is asked for.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 point, float z) : x(point.x), y(point.y), z(z) {}

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr operator Vec2() const { return XY(); }
  constexpr float SquaredLength() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(SquaredLength()); }

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator+(Vec3 a, Vec2 shift) { return {a.XY() + shift, a.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec2 shift) { return {a.XY() - shift, a.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float factor) { return {a.XY() * factor, a.z * factor}; }
  friend constexpr Vec3 operator/(Vec3 a, float divisor) { return {a.XY() / divisor, a.z / divisor}; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) { return (a - b).SquaredLength() < kEqualSquaredDistance; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
};

/// An upright rectangle: its lower-left corner, then its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return Between(center - size / 2, center + size / 2);
  }

  constexpr float Left() const { return x; }
  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y; }
  constexpr float Top() const { return y + height; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {Right(), Top()}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return Min() + Size() / 2; }
  /// The point at a pivot: per axis -1 is the left or bottom edge, 0 the middle, 1 the right or top edge.
  constexpr Vec2 At(Vec2 pivot) const { return Center() + Size() * pivot / 2; }

  /// Edges included.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top();
  }
  constexpr bool Overlaps(const Rect& other) const {
    return x < other.Right() && other.x < Right() && y < other.Top() && other.y < Top();
  }
  /// The smallest rectangle around both.
  constexpr Rect Union(const Rect& other) const {
    return Between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(Right(), other.Right()), std::max(Top(), other.Top())});
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A colour with straight alpha, each channel 0 to 1. White unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0)};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// A mapping of the plane, given by where it takes the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Affine FromPose(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 heading = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    return {heading * scale.x, Vec2{-heading.y, heading.x} * scale.y, position};
  }

  constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  /// The upright rectangle around the mapped one.
  Rect Apply(const Rect& rect) const {
    return Rect::Around(Apply(rect.Center()),
                        {std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                         std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)});
  }

  /// None when the mapping flattens the plane.
  constexpr std::optional<Affine> Inverse() const {
    const float area = Cross(xAxis, yAxis);
    if (area == 0) return std::nullopt;
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }

  /// `inner` first, then `outer`.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer.Apply(inner.origin)};
  }
};
