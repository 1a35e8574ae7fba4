// The settings a run starts from when nobody changed them: the window's stored values, and the
// defaults of the notes tool that plays the window's run.
#pragma once

#include <array>
#include <cstdint>

// The window's run iterates this many orbits side by side.
inline constexpr int kOrbits = 3;

// The formula as the window stores it, with its decimal comma.
inline constexpr char kDefaultFormula[] = "3,83*x*(1-x)";
// The three starting values: one orbit and two neighbours a ten-millionth apart.
inline constexpr std::array<double, kOrbits> kDefaultStarts{0.4, 0.4000001, 0.4000002};
// Which orbits are switched on: the first two, which part audibly; the third waits to be added.
inline constexpr std::array<bool, kOrbits> kDefaultOrbitsOn{true, true, false};
inline constexpr std::int32_t kDefaultSteps = 500;
inline constexpr std::int32_t kDefaultNoteLength = 240;  // ms
inline constexpr std::int32_t kDefaultRange = 24;        // semitones

// The explorer over the default formula: the letter R at 3.83, the number of the default formula.
// 2.5 to 4 is the letter's range in a lesson that names none, and the explorer's view until the
// search for the range where the letter's orbits stay bounded answers (BoundedRange.h).
inline constexpr char kDefaultSweepLetter = 'R';
inline constexpr double kDefaultSweepFrom = 2.5;
inline constexpr double kDefaultSweepTo = 4.0;
inline constexpr double kDefaultSweepValue = 3.83;
