// Whether a double orbit that settles on a fixed point or a cycle settles there because of the
// map or only because of rounding: the tent map 1-ABS(2*X-1) from 0,3 falls onto 0 in doubles,
// while the true orbit of 3/10 cycles through 0,4 and 0,8 for ever.
#pragma once

#include <cstdint>
#include <span>

#include "MathEdit.h"
#include "PreciseFormula.h"
#include "WrittenNumber.h"

enum class TCycleVerdict : std::uint8_t {
  NoCycle,   // the double orbit does not settle within its steps (or faults, or escapes)
  Map,       // the true orbit reaches the same cycle
  RoundOff,  // the true orbit, followed as far as the shadow is sure of it, never comes near it
  Unsure,    // the shadow cannot be trusted long enough after the double orbit settled
};

struct TCycleCause {
  TCycleVerdict verdict = TCycleVerdict::NoCycle;
  std::int32_t settled = -1;    // the first step from which the double orbit stays on its cycle
  std::int32_t period = 0;      // the cycle's period
  std::int32_t departure = -1;  // where the double orbit left the shadow (tolerance 0.01), -1 never
  // For Map: whether the true orbit goes round the cycle in step with the double one, at the last
  // step the shadow is sure of (a departed orbit may come back onto the cycle a few steps off).
  bool inPhase = true;
};

// The double orbit of f from x0 over `steps` steps (without the run's resets), and its shadow of
// `bits` bits. The shadow is trusted while a second one of twice the bits agrees with it to 1e-9.
TCycleCause CycleCause(TTBaum& f, std::span<const TTypedParam> typed, const TWrittenNumber& x0,
                       std::int32_t steps, long bits = 256);
