/*
 * Builds the cobweb picture of f: a staircase for each starting value, the square that frames
 * them, and the graph of f applied `iterate` times. The steps depend on each other in that order,
 * as the starts after the transient set the base range, the stairs widen it, and the graph is
 * sampled across the result. A failed evaluation ends its own staircase or leaves a gap in the
 * graph.
 */
#include "Cobweb.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Orbit.h"

namespace {

// Steps further than this many widths of the base square from it do not widen the picture: an
// escaping orbit would shrink everything else to a dot.
constexpr double kFarWidths = 2.0;
constexpr double kPad = 0.05;

// f(x), or nothing where the evaluation faults or leaves every range.
std::optional<double> Step(TTBaum& f, double x) {
  const double y = f.Evaluate(x);
  if (EvaluationFailed(f) || Escaped(y)) return std::nullopt;
  return y;
}

}  // namespace

// Stops at the first failed step; k = 0 gives back x unevaluated.
std::optional<double> Iterate(TTBaum& f, double x, int k) {
  std::optional<double> y = x;
  for (int i = 0; i < k && y; ++i) y = Step(f, *y);
  return y;
}

// When cancelled it returns what it has so far, perhaps without a graph, so the caller must look
// at the flag.
TCobweb MakeCobweb(TTBaum& f, const std::array<std::optional<double>, kOrbits>& starts0, int steps,
                   int samples, const TCobwebOptions& options, const std::atomic<bool>* cancel) {
  const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(); };
  TCobweb web;
  const int power = std::max(options.iterate, 1);
  web.iterate = power;
  // Each staircase starts where its orbit is after the transient.
  std::array<std::optional<double>, kOrbits> starts;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (!starts0[i] || Escaped(*starts0[i])) continue;
    std::optional<double> x = starts0[i];
    for (int n = 0; n < options.transient && x; ++n) {
      if (n % 1024 == 0 && cancelled()) return web;
      x = Step(f, *x);
    }
    starts[i] = x;
  }
  double lo = 0, hi = 1;
  for (const auto& start : starts) {
    if (!start) continue;
    lo = std::min(lo, *start);
    hi = std::max(hi, *start);
  }
  // Fixed before any stair is looked at, so one wide step can't admit a wider one. Starts within
  // 0..1 give limits of -2 and 3.
  const double farLo = lo - kFarWidths * (hi - lo), farHi = hi + kFarWidths * (hi - lo);

  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (!starts[i] || cancelled()) continue;
    std::vector<TPlotPoint>& stair = web.stairs[i];
    double x = *starts[i];
    stair.push_back({x, x});
    for (int n = 1; n <= steps; ++n) {
      const std::optional<double> next = Iterate(f, x, power);
      if (!next) break;
      stair.push_back({x, *next});
      stair.push_back({*next, *next});
      x = *next;
    }
  }
  for (const auto& stair : web.stairs) {
    for (const TPlotPoint& p : stair) {
      // Testing y is enough: each x of a stair is also the y of a point on the diagonal.
      if (p.y < farLo || p.y > farHi) continue;
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
    }
  }
  const double pad = kPad * (hi - lo);
  web.lo = lo - pad;
  web.hi = hi + pad;

  const int count = std::max(samples, 2);
  web.graph.reserve(count);
  for (int k = 0; k < count; ++k) {
    if (k % 64 == 0 && cancelled()) return web;
    // At least two samples keep the divisor above zero and put a sample on both ends.
    const double x = web.lo + (web.hi - web.lo) * k / (count - 1);
    const std::optional<double> y = Iterate(f, x, power);
    web.graph.push_back({x, y ? *y : std::numeric_limits<double>::quiet_NaN()});
  }
  return web;
}
