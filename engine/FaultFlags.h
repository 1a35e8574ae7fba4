// Floating-point faults (invalid, division by zero, overflow) are detected through the status
// flags, never through traps. Underflow and inexact results are no faults.
#pragma once

#include <bit>
#include <cfenv>
#include <cstdint>

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#define QUENDRA_HAVE_MXCSR 1
#else
#define QUENDRA_HAVE_MXCSR 0
#endif

namespace quendra {

inline constexpr int kFaultExcepts = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Forces `v` to be computed before whatever follows, so a flag test cannot move above the
// operation that raised the flag.
inline void Settle(double& v) {
#if defined(__GNUC__)
  asm volatile("" : "+x"(v));
#else
  volatile double sink = v;
  v = sink;
#endif
}

// The fault flags, read and written either through the SSE status register (`Sse`), which holds
// every flag that double arithmetic and the math library raise on x86-64 and costs a few cycles,
// or through <cfenv>, which also reads the x87 unit and is a library call.
#if QUENDRA_HAVE_MXCSR
inline constexpr unsigned kMxcsrFaults = 0x01 | 0x04 | 0x08;  // invalid, zero divide, overflow
#endif

template <bool Sse>
unsigned ReadFaults() {
#if QUENDRA_HAVE_MXCSR
  if constexpr (Sse) return _mm_getcsr() & kMxcsrFaults;
#endif
  return static_cast<unsigned>(std::fetestexcept(kFaultExcepts));
}

template <bool Sse>
void ClearFaults(unsigned faults) {
  if (faults == 0) return;
#if QUENDRA_HAVE_MXCSR
  if constexpr (Sse) {
    _mm_setcsr(_mm_getcsr() & ~faults);
    return;
  }
#endif
  std::feclearexcept(static_cast<int>(faults));
}

template <bool Sse>
void RaiseFaults(unsigned faults) {
  if (faults == 0) return;
#if QUENDRA_HAVE_MXCSR
  if constexpr (Sse) {
    _mm_setcsr(_mm_getcsr() | faults);
    return;
  }
#endif
  std::feraiseexcept(static_cast<int>(faults));
}

// Finite, tested on the bits: a floating-point comparison could raise the invalid flag on a NaN.
inline bool IsFinite(double v) {
  constexpr std::uint64_t kExponent = 0x7ff0000000000000;
  return (std::bit_cast<std::uint64_t>(v) & kExponent) != kExponent;
}

// The exact test used when an evaluation is checked step by step.
inline bool FaultRaised(double& v) {
  Settle(v);
  return std::fetestexcept(kFaultExcepts) != 0;
}

}  // namespace quendra
