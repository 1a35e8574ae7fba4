// The millisecond counter the note wait spins on: an unsigned 32-bit count that wraps around.
#pragma once

#include <cstdint>

// Milliseconds of a monotonic clock, taken modulo 2^32.
std::uint32_t timeGetTime();

// Milliseconds from `start` to `now` on the wrapping counter.
inline std::uint32_t ElapsedMs(std::uint32_t start, std::uint32_t now) {
  return now - start;
}
