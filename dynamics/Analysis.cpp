#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// max |values[n+p] - values[n]| over n = from .. from+p-1.
double StretchDistance(const std::vector<double>& values, std::size_t from, int p) {
  double largest = 0;
  for (std::size_t n = from; n < from + static_cast<std::size_t>(p); ++n) {
    largest = std::max(largest, std::fabs(values[n + p] - values[n]));
  }
  return largest;
}

// Whether the orbit is still approaching a cycle of period p (see TAnalysisSettings).
bool ApproachesCycle(const std::vector<double>& values, int p, double tolerance) {
  const std::size_t stretches = (values.size() - p) / p;
  if (stretches < static_cast<std::size_t>(kSlowStretches)) return false;
  double before = StretchDistance(values, 0, p);
  for (std::size_t k = 1; k < stretches; ++k) {
    const double distance = StretchDistance(values, k * p, p);
    if (!(distance < before)) return false;
    before = distance;
  }
  return before < tolerance;
}

}  // namespace

TPeriod FindPeriod(TTBaum& f, double x0, const TAnalysisSettings& s) {
  TPeriod result;
  if (s.maxPeriod < 1) return result;
  TOrbitStretch stretch = OrbitStretch(f, x0, s.skip, 2 * s.maxPeriod);
  if (stretch.stopStep >= 0) {
    result.kind = stretch.escaped ? TPeriodKind::Escape : TPeriodKind::Fault;
    result.step = stretch.stopStep;
    result.reason = std::move(stretch.reason);
    return result;
  }
  const std::vector<double>& values = stretch.values;
  const int exact = RepeatingPeriod(values, s.maxPeriod, s.periodTolerance);
  double scale = 1;
  for (const double v : values) scale = std::max(scale, std::fabs(v));
  // A slowly approached cycle is reported only where it explains what the exact test saw: no
  // repetition at all, or one at a multiple of its period.
  const int longest = exact > 0 ? exact - 1 : s.maxPeriod;
  for (int p = 1; p <= longest; ++p) {
    if ((exact == 0 || exact % p == 0) && ApproachesCycle(values, p, s.slowTolerance * scale)) {
      result.kind = TPeriodKind::Slow;
      result.period = p;
      return result;
    }
  }
  if (exact > 0) {
    result.kind = TPeriodKind::Cycle;
    result.period = exact;
  }
  return result;
}

TLyapunov LongRunLyapunov(TTBaum& f, double x0, const TAnalysisSettings& s) {
  return Lyapunov(f, x0, s.skip, s.lyapunovSteps);
}

bool LyapunovNearZero(const TLyapunov& l) {
  return l.kind == TLyapunovKind::Number && std::fabs(l.value) <= l.error;
}

TOrbitAnalysis Analyse(TTBaum& f, double x0, const TAnalysisSettings& s) {
  return {LongRunLyapunov(f, x0, s), FindPeriod(f, x0, s)};
}
