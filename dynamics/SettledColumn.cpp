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
int CycleOfBlock(const std::vector<double>& block, double tolerance) {
  const std::int64_t size = static_cast<std::int64_t>(block.size());
  const int most = static_cast<int>(std::min<std::int64_t>(kMaxCycle, size / 4));
  const double last = block[size - 1];
  for (int q = 1; q <= most; ++q) {
    // The last value alone rules out most q at once; the far turn next, which an orbit still on
    // its way fails at its first value.
    const std::int64_t far = (size - q) / q * q;
    if (!(std::fabs(last - block[size - 1 - q]) <= tolerance) ||
        !(std::fabs(last - block[size - 1 - far]) <= tolerance) ||
        !RepeatsWith(block, q, far, tolerance) || !RepeatsWith(block, q, q, tolerance))
      continue;
    // The turns have come together; the smallest part of q that repeats (more loosely) is the
    // period.
    for (int p = 1; p < q; ++p) {
      if (q % p == 0 && RepeatsWith(block, p, p, kAlternationFactor * tolerance)) return p;
    }
    return q;
  }
  return 0;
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
  auto stop = [&column] {
    column.how = TSettled::Stopped;
    column.values.clear();
    return column;
  };
  double x = x0;
  std::int64_t n = 0;
  for (; n < rule.leastSkip; ++n) {
    x = f.Evaluate(x);
    if (EvaluationFailed(f) || Escaped(x)) return stop();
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
      x = f.Evaluate(x);
      if (EvaluationFailed(f) || Escaped(x)) return stop();
      value = x;
    }
    n += size;
    if (const int q = CycleOfBlock(block, rule.tolerance); q > 0) {
      column.how = TSettled::Cycle;
      column.period = q;
      break;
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
      break;
    }
  }

  column.transient = n;
  column.settledX = x;
  const int keep =
      column.how == TSettled::Cycle ? std::max(rule.keep, column.period) : rule.chaoticKeep;
  column.values.reserve(static_cast<std::size_t>(std::max(keep, 0)));
  for (int i = 0; i < keep; ++i) {
    x = f.Evaluate(x);
    if (EvaluationFailed(f) || Escaped(x)) {
      column.how = TSettled::Stopped;
      return column;
    }
    column.values.push_back(x);
  }
  return column;
}
