/*
 * Measures an orbit's long run: its Lyapunov exponent and the cycle it settles into. FindPeriod
 * leaves the iteration to SettledColumn and translates the outcome into a TPeriod. Both
 * measurements take the same x0 and skip, so they describe one orbit.
 */
#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "SettledColumn.h"

TPeriod FindPeriod(TTBaum& f, double x0, const TAnalysisSettings& s,
                   const std::atomic<bool>* cancel) {
  TSettleRule rule;
  rule.leastSkip = s.skip;
  // A skip above the cap raises it: skip 5000000 with a cap of 4000000 gives 5000000.
  rule.cap = std::max<std::int64_t>(s.periodCap, s.skip);
  rule.tolerance = s.periodTolerance;
  // Only the period is wanted: no values beyond the cycle's own turn.
  rule.keep = 0;
  rule.chaoticKeep = 0;
  TSettledColumn column = SettledColumn(f, x0, rule, cancel);
  TPeriod result;
  result.transient = column.transient;
  switch (column.how) {
    case TSettled::Cycle:
      result.kind = TPeriodKind::Cycle;
      result.period = column.period;
      break;
    case TSettled::Cap:
      // Without a candidate period the kind stays None, as for Spread.
      if (column.period > 0) {
        result.kind = TPeriodKind::Slow;
        result.period = column.period;
      }
      break;
    case TSettled::Spread:
      break;
    case TSettled::Stopped:
      result.kind = column.escaped ? TPeriodKind::Escape : TPeriodKind::Fault;
      result.step = column.stopStep;
      result.reason = std::move(column.reason);
      break;
    case TSettled::Cancelled:
      result.kind = TPeriodKind::Cancelled;
      break;
  }
  return result;
}

TLyapunov LongRunLyapunov(TTBaum& f, double x0, const TAnalysisSettings& s) {
  return Lyapunov(f, x0, s.skip, s.lyapunovSteps);
}

bool LyapunovNearZero(const TLyapunov& l) {
  return l.kind == TLyapunovKind::Number && std::fabs(l.value) <= l.error;
}

TOrbitAnalysis Analyse(TTBaum& f, double x0, const TAnalysisSettings& s,
                       const std::atomic<bool>* cancel) {
  // λ is computed first and takes no cancel flag; only the period search can be cut short.
  return {LongRunLyapunov(f, x0, s), FindPeriod(f, x0, s, cancel)};
}
