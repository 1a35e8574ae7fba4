#include "Period.h"

#include <cmath>
#include <vector>

#include "Orbit.h"

bool CycleRepeats(std::span<const double> values, std::size_t begin, int p, double tolerance) {
  for (std::size_t n = begin; n < begin + static_cast<std::size_t>(p); ++n) {
    if (!(std::fabs(values[n + static_cast<std::size_t>(p)] - values[n]) < tolerance)) return false;
  }
  return true;
}

int Period(TTBaum& f, double x0, int skip, int maxPeriod, double tolerance) {
  if (maxPeriod < 1) return 0;
  double x = x0;
  for (std::int64_t n = 1; n <= skip; ++n) {
    x = f.Evaluate(x);
    if (EvaluationFailed(f) || Escaped(x)) return 0;
  }
  // The test of p needs x_K .. x_(K+2p-1).
  std::vector<double> values(2 * static_cast<std::size_t>(maxPeriod));
  values[0] = x;
  for (std::size_t i = 1; i < values.size(); ++i) {
    x = f.Evaluate(x);
    if (EvaluationFailed(f) || Escaped(x)) return 0;
    values[i] = x;
  }
  for (int p = 1; p <= maxPeriod; ++p) {
    if (CycleRepeats(values, 0, p, tolerance)) return p;
  }
  return 0;
}
