#include "Period.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Orbit.h"

bool CycleRepeats(std::span<const double> values, std::size_t begin, int p, double tolerance) {
  for (std::size_t n = begin; n < begin + static_cast<std::size_t>(p); ++n) {
    if (!(std::fabs(values[n + static_cast<std::size_t>(p)] - values[n]) < tolerance)) return false;
  }
  return true;
}

TOrbitStretch OrbitStretch(TTBaum& f, double x0, int skip, int count) {
  TOrbitStretch stretch;
  double x = x0;
  const auto stop = [&](std::int64_t n, double from) {
    stretch.stopStep = static_cast<int>(n);
    stretch.escaped = !EvaluationFailed(f) || FailedByRunningAway(f, from);
    stretch.reason = stretch.escaped ? kEscapeReason : FaultReason(f.ErrorText());
    return stretch;
  };
  for (std::int64_t n = 1; n <= skip; ++n) {
    const double from = x;
    x = f.Evaluate(x);
    if (EvaluationFailed(f) || Escaped(x)) return stop(n, from);
  }
  if (Escaped(x)) return stop(skip, x);
  stretch.values.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) {
      const double from = x;
      x = f.Evaluate(x);
      if (EvaluationFailed(f) || Escaped(x)) return stop(skip + i, from);
    }
    stretch.values.push_back(x);
  }
  return stretch;
}

int RepeatingPeriod(std::span<const double> values, int maxPeriod, double tolerance) {
  for (int p = 1; p <= maxPeriod && 2 * static_cast<std::size_t>(p) <= values.size(); ++p) {
    if (CycleRepeats(values, 0, p, tolerance)) return p;
  }
  return 0;
}

int Period(TTBaum& f, double x0, int skip, int maxPeriod, double tolerance) {
  if (maxPeriod < 1) return 0;
  const TOrbitStretch stretch = OrbitStretch(f, x0, skip, 2 * maxPeriod);
  if (stretch.stopStep >= 0) return 0;
  return RepeatingPeriod(stretch.values, maxPeriod, tolerance);
}
