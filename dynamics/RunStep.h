// One step of the window's run, for any number of orbits: the reset rule on each value in turn,
// then the formula on each, and the note each value sounds as. The window's run, the notes written
// to a file, the benchmarks and the tests all step through this, so the rule lives here alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "NoteNumber.h"
#include "ResetRandom.h"

// Replaces each value above 1 by the next random hundredth (recording in `reset`, when given, which
// were replaced), then applies `evaluate` to each value, all in the orbits' order. `reset` is empty
// or as long as `x`.
template <typename Evaluate>
void IterateStep(std::span<double> x, TResetRandom& random, Evaluate&& evaluate,
                 std::span<bool> reset = {}) {
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!reset.empty()) reset[i] = NeedsReset(x[i]);
    x[i] = ResetAboveOne(x[i], random);
  }
  for (double& value : x) value = evaluate(value);
}

// The notes of one run's range: a value's MIDI note (NoteNumber.h), with half the range worked out
// once.
class TNoteScale {
 public:
  explicit TNoteScale(std::int32_t range) : FRange(range), FHalf(HalfRange(range)) {}
  // Throws EInvalidOp when the value cannot be rounded.
  std::uint8_t Note(double x) const { return NoteNumber(x, FRange, FHalf); }
  std::int32_t Range() const { return FRange; }

 private:
  std::int32_t FRange;
  std::int32_t FHalf;
};
