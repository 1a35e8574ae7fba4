/*
 * Compares each value of one supposed cycle with its counterpart in the next.
 */
#include "Period.h"

#include <cmath>

bool CycleRepeats(std::span<const double> values, std::size_t begin, int p, double tolerance) {
  for (std::size_t n = begin; n < begin + static_cast<std::size_t>(p); ++n) {
    // The negated comparison makes a NaN difference count as no repeat.
    if (!(std::fabs(values[n + static_cast<std::size_t>(p)] - values[n]) < tolerance)) return false;
  }
  return true;
}
