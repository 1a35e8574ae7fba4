// The period of the cycle an orbit settles into.
#pragma once

#include <string>
#include <vector>

#include "MathEdit.h"

// After `skip` transient steps from x0: the smallest p <= maxPeriod for which |x_(n+p) - x_n| is
// below `tolerance` for p consecutive n (so the whole cycle repeats, not one lucky value). 0 when
// no such p exists, or when the orbit faults or escapes before the test is done.
int Period(TTBaum& f, double x0, int skip, int maxPeriod = 1024, double tolerance = 1e-9);

// x_K .. x_(K+count-1) after K = `skip` steps from x0. Where f fails or the orbit escapes first,
// `values` ends before that value and `stopStep` (its n), `escaped` and `reason` say why.
struct TOrbitStretch {
  std::vector<double> values;
  int stopStep = -1;
  bool escaped = false;
  std::string reason;
};
TOrbitStretch OrbitStretch(TTBaum& f, double x0, int skip, int count);

// The test of Period on values[0 ..]: the smallest p <= maxPeriod with |values[n+p] - values[n]|
// below `tolerance` for n = 0 .. p-1; 0 when none (or too few values to test p).
int RepeatingPeriod(const std::vector<double>& values, int maxPeriod, double tolerance);
