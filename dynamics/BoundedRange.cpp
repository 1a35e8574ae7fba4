#include "BoundedRange.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Orbit.h"

namespace {

// An orbit whose largest |x| in its second half exceeds that of its first half by more than this
// factor is running away: a steady drift x + c doubles it, geometric growth far more.
constexpr double kGrowth = 1.5;
// Bisections of each end of a bounded part: the end is then known to 2^-10 of the scan's step.
constexpr int kRefinements = 10;
// Near the edge of a bounded part orbits escape only after thousands of steps (the tent map of
// slope 2.0015 lets one escape after some 2000): the refining follows them this many times longer.
constexpr int kRefineLength = 4;

// Restores a letter's value in a formula when the scope ends.
class TKeepParam {
 public:
  TKeepParam(TTBaum& f, char letter) : FF(f), FLetter(letter) {
    const auto k = f.ParamLetters.find(letter);
    FValue = k == std::string::npos ? 0.0 : f.ParamValues()[k + 1];
  }
  ~TKeepParam() { FF.SetParam(FLetter, FValue); }
  TKeepParam(const TKeepParam&) = delete;
  TKeepParam& operator=(const TKeepParam&) = delete;

 private:
  TTBaum& FF;
  char FLetter;
  double FValue = 0;
};

bool Cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

// Value k of the window, exact where the window's ends and steps are whole numbers over the
// count: -10 + 140 steps of 0,1 is 4, not 4.000000000000002.
double ScanValue(const TScanWindow& w, int k) {
  if (w.count < 2) return w.from;
  return (w.from * (w.count - 1 - k) + w.to * k) / (w.count - 1);
}

// A multiple of `grid` next to v: below it (direction -1), the nearest (0) or above it (1). For a
// grid below 1, 1/grid is a whole number and dividing by it gives the decimal itself: 4, not
// 4000 * 0.001.
double Multiple(double v, double grid, int direction) {
  const auto whole = [direction](double u) {
    return direction < 0 ? std::floor(u) : direction > 0 ? std::ceil(u) : std::round(u);
  };
  if (grid < 1) {
    const double inverse = std::round(1 / grid);
    return whole(v * inverse) / inverse;
  }
  return whole(v / grid) * grid;
}

class TScan {
 public:
  TScan(TTBaum& f, char letter, double x0) : FF(f), FLetter(letter), FX0(x0) {}

  bool BoundedAt(double value, int steps = kBoundedSteps) {
    FF.SetParam(FLetter, value);
    return OrbitBounds(FF, FX0, steps).bounded;
  }

  // The end of a bounded part between `in`, whose orbit stays bounded, and `out`, whose does not.
  double Refine(double in, double out) {
    for (int i = 0; i < kRefinements; ++i) {
      const double middle = in + (out - in) / 2;
      (BoundedAt(middle, kRefineLength * kBoundedSteps) ? in : out) = middle;
    }
    return in;
  }

  // A refined `end` rounded to a multiple of `grid`: the nearest where its orbit stays bounded
  // (checked as the refining does), else the one inwards, towards `inside`; `end` itself where
  // that would pass `inside`.
  double Round(double end, double grid, double inside) {
    const auto sameSide = [inside, end](double v) { return (v - inside) * (end - inside) > 0; };
    const double nearest = Multiple(end, grid, 0);
    if (nearest == end) return end;
    if (sameSide(nearest) && BoundedAt(nearest, kRefineLength * kBoundedSteps)) return nearest;
    const double inward = Multiple(end, grid, inside > end ? 1 : -1);
    return sameSide(inward) ? inward : end;
  }

 private:
  TTBaum& FF;
  char FLetter;
  double FX0;
};

}  // namespace

TOrbitBounds OrbitBounds(TTBaum& f, double x0, int steps) {
  TOrbitBounds bounds;
  if (Escaped(x0)) return bounds;
  const int half = steps / 2;
  double firstLargest = std::fabs(x0), secondLargest = 0;
  double low = INFINITY, high = -INFINITY;
  double x = x0;
  for (int n = 1; n <= steps; ++n) {
    x = f.Evaluate(x);
    if (EvaluationFailed(f) || Escaped(x)) return bounds;
    if (n <= half) {
      firstLargest = std::max(firstLargest, std::fabs(x));
    } else {
      secondLargest = std::max(secondLargest, std::fabs(x));
      low = std::min(low, x);
      high = std::max(high, x);
    }
  }
  if (!(low <= high) || secondLargest > kGrowth * firstLargest) return bounds;
  bounds.bounded = true;
  bounds.low = low;
  bounds.high = high;
  return bounds;
}

TBoundedRange BoundedRange(TTBaum& f, char letter, double x0, const TScanWindow& window,
                           const std::atomic<bool>* cancel) {
  TKeepParam keep(f, letter);
  TScan scan(f, letter, x0);
  TBoundedRange range;
  const int count = std::max(window.count, 1);
  // The longest run of bounded values, as [first, last].
  int bestFirst = -1, bestLast = -2, runFirst = -1;
  for (int k = 0; k < count; ++k) {
    if (Cancelled(cancel)) {
      range.cancelled = true;
      return range;
    }
    if (scan.BoundedAt(ScanValue(window, k))) {
      if (runFirst < 0) runFirst = k;
      if (k - runFirst > bestLast - bestFirst) {
        bestFirst = runFirst;
        bestLast = k;
      }
    } else {
      runFirst = -1;
    }
  }
  if (bestFirst < 0) return range;
  range.found = true;
  range.from = ScanValue(window, bestFirst);
  range.to = ScanValue(window, bestLast);
  if (Cancelled(cancel)) {
    range.cancelled = true;
    return range;
  }
  if (bestFirst > 0) range.from = scan.Refine(range.from, ScanValue(window, bestFirst - 1));
  if (bestLast < count - 1) range.to = scan.Refine(range.to, ScanValue(window, bestLast + 1));
  // The refined ends are known to a 1024th of a step; shown rounded to the power of ten at least
  // ten times that.
  const double step = std::fabs(window.to - window.from) / std::max(count - 1, 1);
  if (step > 0) {
    const double grid = std::pow(10.0, std::ceil(std::log10(10 * step / (1 << kRefinements))));
    const double middle = range.from + (range.to - range.from) / 2;
    if (bestFirst > 0) range.from = scan.Round(range.from, grid, middle);
    if (bestLast < count - 1) range.to = scan.Round(range.to, grid, middle);
  }
  return range;
}

TOrbitExtent OrbitExtent(TTBaum& f, char letter, double from, double to, double x0, int columns,
                         const std::atomic<bool>* cancel) {
  TKeepParam keep(f, letter);
  TOrbitExtent extent;
  double low = INFINITY, high = -INFINITY;
  for (int c = 0; c < columns; ++c) {
    if (Cancelled(cancel)) {
      extent.cancelled = true;
      return extent;
    }
    f.SetParam(letter, ScanValue({from, to, columns}, c));
    const TOrbitBounds bounds = OrbitBounds(f, x0);
    if (!bounds.bounded) continue;
    low = std::min(low, bounds.low);
    high = std::max(high, bounds.high);
  }
  if (!(low <= high)) return extent;
  extent.found = true;
  if (high - low < 1e-9 * std::max(1.0, std::fabs(low))) {
    const double half = std::max(0.5, std::fabs(low) * 0.1);
    extent.low = low - half;
    extent.high = high + half;
  } else {
    const double pad = 0.05 * (high - low);
    extent.low = low - pad;
    extent.high = high + pad;
  }
  return extent;
}
