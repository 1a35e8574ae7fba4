// The period of the cycle an orbit settles into.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "MathEdit.h"

// Two values of an orbit p steps apart that differ by less than this are the same point of a cycle.
inline constexpr double kPeriodTolerance = 1e-9;
// The longest cycle looked for.
inline constexpr int kMaxPeriod = 1024;

// Whether values[begin .. begin+2p-1] repeat with period p: |values[n+p] - values[n]| below
// `tolerance` for the p consecutive n from `begin` on, so the whole cycle repeats, not one lucky
// value. The caller keeps begin + 2p within the span.
bool CycleRepeats(std::span<const double> values, std::size_t begin, int p,
                  double tolerance = kPeriodTolerance);

// After `skip` transient steps from x0: the smallest p <= maxPeriod whose cycle repeats (see
// CycleRepeats). 0 when no such p exists, or when the orbit faults or escapes before the test is
// done.
int Period(TTBaum& f, double x0, int skip, int maxPeriod = kMaxPeriod,
           double tolerance = kPeriodTolerance);

// x_K .. x_(K+count-1) after K = `skip` steps from x0. Where f fails or the orbit escapes first,
// `values` ends before that value and `stopStep` (its n), `escaped` and `reason` say why.
struct TOrbitStretch {
  std::vector<double> values;
  int stopStep = -1;
  bool escaped = false;
  std::string reason;
};
TOrbitStretch OrbitStretch(TTBaum& f, double x0, int skip, int count);

// The smallest p <= maxPeriod whose cycle repeats from values[0] on (see CycleRepeats); 0 when none
// (or too few values to test p).
int RepeatingPeriod(std::span<const double> values, int maxPeriod,
                    double tolerance = kPeriodTolerance);
