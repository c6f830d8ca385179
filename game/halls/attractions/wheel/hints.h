#pragma once

#include <string_view>

/// The Ferris wheel's hints, in the order in which a child meets them.
namespace WheelHints {

inline constexpr std::string_view kSeat = "AttractionsCircle_Characters";
inline constexpr std::string_view kMotor = "AttractionsCircle_Button";
inline constexpr std::string_view kSpin = "AttractionsCircle_Rotation";

}  // namespace WheelHints
