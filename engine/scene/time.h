#pragma once

#include <chrono>
#include <cstdint>

/// The clocks. They move only when the world steps, by the same amount on every display. Times are seconds.
namespace Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kStep = 1.0f / kFramesPerSecond;
/// Times closer than this are the same moment: 0.1f is a hair more than six frames.
inline constexpr double kTolerance = 1e-4;

/// Frames since the start; the first is 1.
std::int64_t Frame();

/// The game time that this frame covers.
float Delta();
/// Game time since the start.
double Now();
/// Game time since the scene was loaded.
double SinceSceneLoad();
/// Time since the start, whatever the scale, with the time spent minimised.
double RealNow();

/// How fast game time runs; 0 stops it.
float Scale();
void SetScale(float scale);

/// The calendar: the date of the start, plus real time.
std::chrono::system_clock::time_point Date();
/// The same as the clock on the wall shows it.
std::chrono::local_seconds LocalDate();
/// Sets the calendar to now. After a reset of the world it is noon of 1 January 2026, in UTC.
void SetDate(std::chrono::system_clock::time_point date, std::chrono::seconds aheadOfUtc = {});
void SetDateFromSystem();

/// Lets real time pass without frames, as it does while the window is minimised.
void SkipRealTime(double seconds);

/// For the world alone.
void BeginFrame();
void BeginScene();

}  // namespace Time
