/*
 * Compares a range's width with a floor that scales with its larger end.
 */
#include "ZoomLimit.h"

#include <algorithm>
#include <cmath>
#include <limits>

double NarrowestRange(double from, double to) {
  constexpr double kRelative = 1e-13;
  // The smallest normal double keeps the floor above zero when both ends are 0.
  return std::max(std::max(std::fabs(from), std::fabs(to)) * kRelative,
                  std::numeric_limits<double>::min());
}

TZoom LimitZoom(double from, double to) {
  const double narrowest = NarrowestRange(from, to);
  if (to - from >= narrowest) return {from, to, false};
  const double middle = from + (to - from) / 2;
  return {middle - narrowest / 2, middle + narrowest / 2, true};
}
