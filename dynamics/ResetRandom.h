// The run's own random numbers for replacing values above 1: a linear congruential generator that
// starts from state 0 and is never seeded, so every program start replays the same reset values.
#pragma once

#include <cstdint>
#include <optional>

class TResetRandom {
 public:
  // A whole number from 0 to 99.
  int NextHundredth() {
    FState = FState * 134775813u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(FState) * 100u) >> 32);
  }

  // The double nearest to k / 100 for the next k.
  double NextValue() { return NextHundredth() / 100.0; }

  std::uint32_t State() const { return FState; }

 private:
  std::uint32_t FState = 0;
};

// The run's reset rule, applied to each orbit's value in turn before it is iterated: a value above
// 1 is replaced by the next random hundredth; 1 itself and negative values are kept.
inline bool NeedsReset(double x) {
  return x > 1.0;
}
inline double ResetAboveOne(double x, TResetRandom& random) {
  return NeedsReset(x) ? random.NextValue() : x;
}

// The same rule on `x` in place, telling which hundredth k replaced it (x is then k / 100), for
// what follows the run with numbers of its own (the precision shadow takes k / 100 exactly).
inline std::optional<int> ResetAboveOneDrawn(double& x, TResetRandom& random) {
  if (!NeedsReset(x)) return std::nullopt;
  const int k = random.NextHundredth();
  x = k / 100.0;
  return k;
}
