// A bifurcation column whose transient adapts: the orbit is iterated until what it keeps coming
// back to has settled, so that a narrow range near a doubling shows sharp branches, not the slow
// approach to them.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "MathEdit.h"
#include "Period.h"

struct TSettleRule {
  std::int64_t leastSkip = 300;  // transient steps always taken
  std::int64_t cap = 10'000;     // at most this many transient steps
  // Values repeat within this (a cycle), or the block's lowest and highest values move by no more
  // than `spreadTolerance` from one block to the next (a band of chaos whose extent is found).
  double tolerance = kPeriodTolerance;
  double spreadTolerance = 1e-6;
  int keep = 300;           // values kept where the orbit settles on a cycle (at least its period)
  int chaoticKeep = 3'000;  // values kept where it does not, so that the density shows
};

// The transient cap for a sweep of parameter width `width`: 10^4 over a wide range, growing as
// the range narrows (3000 / sqrt(width): 3*10^5 at a width of 1e-4, 3*10^6 at 1e-6), and no more
// than 10^7.
std::int64_t SettleCap(double width);

// How many values a column keeps where the orbit does not settle on a cycle, for `keep` on a cycle.
constexpr int ChaoticKeep(int keep) {
  return 10 * keep;
}

enum class TSettled {
  Cycle,      // the values repeat within the tolerance, with `period`
  Spread,     // no cycle, but the extent of the values stopped changing
  Cap,        // neither before the cap; `period` is the cycle still being approached, if any
  Stopped,    // the orbit faulted or escaped; `values` may hold fewer than were to be kept
  Cancelled,  // `cancel` was set; `values` is empty
};

struct TSettledColumn {
  std::vector<double> values;  // x after the transient, in order
  TSettled how = TSettled::Cap;
  // For a Cycle its period. For the Cap, the period of the cycle the orbit is on its way to: the
  // smallest q for which |x_(n+q) - x_n| over a turn of q steps shrinks steadily through the last
  // block and has become small beside the orbit's extent; 0 when there is none.
  int period = 0;
  std::int64_t transient = 0;  // steps before the first kept value
  double settledX = 0;         // x_transient: where an average along the attractor starts
  // For Stopped: the n of the value that failed, whether the orbit ran away (see
  // FailedByRunningAway in Orbit.h) or f faulted, and the reason in words.
  std::int64_t stopStep = -1;
  bool escaped = false;
  std::string reason;
};

// One column from x0 under `rule`, with the formula's parameters as they are set. The transient is
// checked in blocks: the first check after rule.leastSkip steps, then after each block (a block
// grows with the transient, so that a long one is checked at a small cost). `cancel` (may be null)
// is polled at every check.
TSettledColumn SettledColumn(TTBaum& f, double x0, const TSettleRule& rule,
                             const std::atomic<bool>* cancel = nullptr);
