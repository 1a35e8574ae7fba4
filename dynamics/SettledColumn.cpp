#include "SettledColumn.h"

#include <algorithm>
#include <cmath>

#include "Orbit.h"
#include "Period.h"

namespace {

// The longest cycle looked for is the period search's. A block holds at least four of its turns,
// so that every period is compared across at least half of the block.
constexpr int kMaxCycle = kMaxPeriod;
constexpr std::int64_t kLeastBlock = 4 * kMaxCycle;
constexpr std::int64_t kMostBlock = 4 * kLeastBlock;
// Where a cycle is still drifting by an alternating amount (a cycle just short of its doubling), a
// multiple of its period repeats first; its own period repeats within this many tolerances.
constexpr double kAlternationFactor = 8;

// Whether the block's last turn of q values repeats the turn `span` steps earlier within
// `tolerance` (span a multiple of q).
bool RepeatsWith(const std::vector<double>& block, int q, std::int64_t span, double tolerance) {
  const std::int64_t size = static_cast<std::int64_t>(block.size());
  for (std::int64_t i = size - q; i < size; ++i) {
    if (!(std::fabs(block[i] - block[i - span]) <= tolerance)) return false;
  }
  return true;
}

// The period of the cycle the block has settled on within `tolerance`, or 0: the smallest q whose
// last turn repeats both the turn before it and a turn at least half a block earlier. Comparing far
// back as well catches an orbit still drifting slowly towards its cycle, whose consecutive turns
// differ by very little.
// The smallest q whose last turn repeats both the turn before it and a turn at least half a block
// earlier within `tolerance`, or 0.
int TurnsTogether(const std::vector<double>& block, double tolerance) {
  const std::int64_t size = static_cast<std::int64_t>(block.size());
  const int most = static_cast<int>(std::min<std::int64_t>(kMaxCycle, size / 4));
  const double last = block[size - 1];
  for (int q = 1; q <= most; ++q) {
    // The last value alone rules out most q at once; the far turn next, which an orbit still on
    // its way fails at its first value.
    const std::int64_t far = (size - q) / q * q;
    if (std::fabs(last - block[size - 1 - q]) <= tolerance &&
        std::fabs(last - block[size - 1 - far]) <= tolerance &&
        RepeatsWith(block, q, far, tolerance) && RepeatsWith(block, q, q, tolerance))
      return q;
  }
  return 0;
}

int CycleOfBlock(const std::vector<double>& block, double tolerance) {
  const int q = TurnsTogether(block, tolerance);
  if (q > 0) {
    // The turns have come together; the smallest part of q that repeats (more loosely) is the
    // period.
    for (int p = 1; p < q; ++p) {
      if (q % p == 0 && RepeatsWith(block, p, p, kAlternationFactor * tolerance)) return p;
    }
  }
  return q;
}

// max |x_(n+p) - x_n| over the q steps n = from .. from+q-1.
double TurnDistance(const std::vector<double>& block, std::int64_t from, int q, int p) {
  double largest = 0;
  for (std::int64_t n = from; n < from + q; ++n)
    largest = std::max(largest, std::fabs(block[n + p] - block[n]));
  return largest;
}

// An orbit that has not settled is looked at as a rough cycle: its turns together within this
// fraction of its extent.
constexpr double kRoughFraction = 1e-2;
// Turns sampled through a block to tell an orbit still on its way to a cycle: fewer could shrink
// by chance.
constexpr int kApproachSamples = 9;
// The least exponent a of an approach like n^-a that counts: an orbit on its way to a cycle of
// period p also brings its values p' steps apart (p' a part of p) closer, but only towards the
// cycle's own spread, so more and more slowly.
constexpr double kLeastApproach = 0.1;

// The smallest part p of q (p = q included) towards whose cycle an orbit that repeats with q is
// still on its way after `steps` steps, or 0: the distance max |x_(n+p) - x_n|, taken over whole
// turns of q (so that every sample sees the same phases), shrinks steadily through the block, like
// a power n^-a of the steps with a of at least kLeastApproach, or faster. Near R = 3 of the
// logistic map it shrinks like n^-1/2 for p = 1; in a settled cycle of period q, a part p of it
// keeps its distance.
int ApproachedPart(const std::vector<double>& block, int q, std::int64_t steps) {
  const std::int64_t size = static_cast<std::int64_t>(block.size());
  for (int p = 1; p <= q; ++p) {
    if (q % p != 0) continue;
    const std::int64_t turns = (size - q - p) / q;  // whole turns of q that have room for p more
    if (turns < kApproachSamples) return 0;
    double first = 0, before = INFINITY;
    bool shrinks = true;
    for (int k = 0; k < kApproachSamples && shrinks; ++k) {
      const double distance = TurnDistance(block, turns * k / (kApproachSamples - 1) * q, q, p);
      shrinks = distance < before;
      if (k == 0) first = distance;
      before = distance;
    }
    // Like n^-a over the block: first / last = (steps / (steps - span))^a, about 1 + a span /
    // steps.
    const double span = static_cast<double>(turns * q);
    if (shrinks && first - before >= kLeastApproach * before * span / static_cast<double>(steps))
      return p;
  }
  return 0;
}

// The period of the cycle an orbit that has not settled after `steps` steps is still on its way to
// (see TSettledColumn::period), or 0: the part of its rough cycle that it approaches. At a
// bifurcation the orbit nears its cycle like a power of the steps, never within the tolerance.
int ApproachedPeriod(const std::vector<double>& block, std::int64_t steps) {
  const auto [low, high] = std::minmax_element(block.begin(), block.end());
  const int q = TurnsTogether(block, kRoughFraction * (*high - *low));
  return q > 0 ? ApproachedPart(block, q, steps) : 0;
}

bool Cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

}  // namespace

std::int64_t SettleCap(double width) {
  constexpr double kLeast = 1e4, kMost = 1e7;
  if (!(width > 0)) return static_cast<std::int64_t>(kMost);
  return static_cast<std::int64_t>(std::clamp(3e3 / std::sqrt(width), kLeast, kMost));
}

TSettledColumn SettledColumn(TTBaum& f, double x0, const TSettleRule& rule,
                             const std::atomic<bool>* cancel) {
  TSettledColumn column;
  double x = x0;
  std::int64_t n = 0;  // steps taken
  // One step on; false where the orbit faults or escapes, which ends the column.
  const auto step = [&] {
    const double from = x;
    x = f.Evaluate(x);
    ++n;
    if (!EvaluationFailed(f) && !Escaped(x)) return true;
    column.how = TSettled::Stopped;
    column.stopStep = n;
    column.escaped = !EvaluationFailed(f) || FailedByRunningAway(f, from);
    column.reason = column.escaped ? quendra::reason::kEscaped : FaultReason(f.ErrorText());
    return false;
  };
  if (Escaped(x)) {
    column.how = TSettled::Stopped;
    column.stopStep = 0;
    column.escaped = true;
    column.reason = quendra::reason::kEscaped;
    return column;
  }
  while (n < rule.leastSkip) {
    if (!step()) return column;
  }

  std::vector<double> block;
  // No NaN stands for "no block before": comparing with a NaN raises the invalid-operation flag,
  // and the engine keeps the caller's raised flags at a cost on every evaluation after.
  bool blockBefore = false;
  double lowBefore = 0, highBefore = 0;
  for (;;) {
    if (Cancelled(cancel)) {
      column.how = TSettled::Cancelled;
      return column;
    }
    const std::int64_t size = std::clamp(n / 4, kLeastBlock, kMostBlock);
    block.resize(static_cast<std::size_t>(size));
    for (double& value : block) {
      if (!step()) {
        column.values.clear();
        return column;
      }
      value = x;
    }
    // Turns that agree within the tolerance are a cycle unless a part of it is still being
    // approached: the values 2p steps apart of an orbit settling slowly onto a p-cycle (just short
    // of its doubling) agree long before its turns of p do.
    if (const int q = CycleOfBlock(block, rule.tolerance); q > 0) {
      const int approached = q > 1 ? ApproachedPart(block, q, n) : 0;
      if (approached == 0 || approached == q) {
        column.how = TSettled::Cycle;
        column.period = q;
        break;
      }
    }
    // A steady extent counts only for an orbit that is not on its way to a cycle: one drifting
    // slowly towards it keeps its extremes long before its branches have come together. Such an
    // orbit repeats roughly (within a thousandth of its extent) while chaos does not.
    const auto [low, high] = std::minmax_element(block.begin(), block.end());
    const double rough = std::max(rule.spreadTolerance, 1e-3 * (*high - *low));
    if (blockBefore && std::fabs(*low - lowBefore) <= rule.spreadTolerance &&
        std::fabs(*high - highBefore) <= rule.spreadTolerance &&
        (rule.spreadTolerance <= rule.tolerance || CycleOfBlock(block, rough) == 0)) {
      column.how = TSettled::Spread;
      break;
    }
    blockBefore = true;
    lowBefore = *low;
    highBefore = *high;
    if (n >= rule.cap) {
      column.how = TSettled::Cap;
      column.period = ApproachedPeriod(block, n);
      break;
    }
  }

  column.transient = n;
  column.settledX = x;
  const int keep =
      column.how == TSettled::Cycle ? std::max(rule.keep, column.period) : rule.chaoticKeep;
  column.values.reserve(static_cast<std::size_t>(std::max(keep, 0)));
  for (int i = 0; i < keep; ++i) {
    if (!step()) return column;
    column.values.push_back(x);
  }
  return column;
}
