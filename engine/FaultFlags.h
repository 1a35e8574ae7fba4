// Floating-point faults (invalid, division by zero, overflow) are detected through the status
// flags, never through traps. Underflow and inexact results are no faults.
#pragma once

#include <cfenv>

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#define QUENDRA_HAVE_MXCSR 1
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

#if QUENDRA_HAVE_MXCSR
// The SSE status register holds every flag that double arithmetic and the math library raise
// on x86-64; reading it costs a few cycles.
inline constexpr unsigned kMxcsrFaults = 0x01 | 0x04 | 0x08;  // invalid, zero divide, overflow
inline unsigned FastFaults() {
  return _mm_getcsr() & kMxcsrFaults;
}
inline void ClearFastFaults(unsigned faults) {
  if (faults != 0) _mm_setcsr(_mm_getcsr() & ~faults);
}
inline void RaiseFastFaults(unsigned faults) {
  if (faults != 0) _mm_setcsr(_mm_getcsr() | faults);
}
#else
inline unsigned FastFaults() {
  return static_cast<unsigned>(std::fetestexcept(kFaultExcepts));
}
inline void ClearFastFaults(unsigned faults) {
  if (faults != 0) std::feclearexcept(static_cast<int>(faults));
}
inline void RaiseFastFaults(unsigned faults) {
  if (faults != 0) std::feraiseexcept(static_cast<int>(faults));
}
#endif

// The exact test used when an evaluation is replayed step by step.
inline bool FaultRaised(double& v) {
  Settle(v);
  return std::fetestexcept(kFaultExcepts) != 0;
}

}  // namespace quendra
