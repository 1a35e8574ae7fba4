#include "Period.h"

#include <cmath>
#include <vector>

#include "Orbit.h"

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
    bool repeats = true;
    for (int n = 0; n < p && repeats; ++n) {
      repeats = std::fabs(values[n + p] - values[n]) < tolerance;
    }
    if (repeats) return p;
  }
  return 0;
}
