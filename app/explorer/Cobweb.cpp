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

TCobweb MakeCobweb(TTBaum& f, const std::array<std::optional<double>, kOrbits>& starts, int steps,
                   int samples) {
  TCobweb web;
  double lo = 0, hi = 1;
  for (const auto& start : starts) {
    if (!start || Escaped(*start)) continue;
    lo = std::min(lo, *start);
    hi = std::max(hi, *start);
  }
  const double farLo = lo - kFarWidths * (hi - lo), farHi = hi + kFarWidths * (hi - lo);

  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (!starts[i] || Escaped(*starts[i])) continue;
    std::vector<TPlotPoint>& stair = web.stairs[i];
    double x = *starts[i];
    stair.push_back({x, x});
    for (int n = 1; n <= steps; ++n) {
      const std::optional<double> next = Step(f, x);
      if (!next) break;
      stair.push_back({x, *next});
      stair.push_back({*next, *next});
      x = *next;
    }
  }
  for (const auto& stair : web.stairs) {
    for (const TPlotPoint& p : stair) {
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
    const double x = web.lo + (web.hi - web.lo) * k / (count - 1);
    const std::optional<double> y = Step(f, x);
    web.graph.push_back({x, y ? *y : std::numeric_limits<double>::quiet_NaN()});
  }
  return web;
}
