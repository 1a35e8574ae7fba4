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
// Their digits after the decimal separator, as the window writes them ("0" separator digits).
inline constexpr std::array<const char*, kOrbits> kDefaultStartDigits{"4", "4000001", "4000002"};
inline constexpr std::int32_t kDefaultSteps = 500;
inline constexpr std::int32_t kDefaultNoteLength = 240;  // ms
inline constexpr std::int32_t kDefaultRange = 24;        // semitones
