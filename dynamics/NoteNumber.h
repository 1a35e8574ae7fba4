// The MIDI note a value of an orbit sounds as.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "Reasons.h"

// The floating-point failure of a note number that cannot be rounded to a 64-bit integer.
class EInvalidOp : public std::runtime_error {
 public:
  EInvalidOp() : std::runtime_error(quendra::reason::kInvalidOperation) {}
};

// range * x rounded half to even as a signed 64-bit integer R, then (R - half + 60) modulo 256; the
// MIDI module keeps the low seven bits, so values outside 0..1 wrap around instead of clamping.
// Throws EInvalidOp when range * x is not a number or lies outside the 64-bit range.
std::uint8_t NoteNumber(double x, std::int32_t range, std::int32_t half);

// The velocity of every note a run plays (on and off).
inline constexpr std::uint8_t kNoteVelocity = 100;

// range / 2 truncated toward zero.
inline std::int32_t HalfRange(std::int32_t range) {
  return range / 2;
}
