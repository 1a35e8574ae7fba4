#include "SweepRange.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ParamLetters.h"

namespace {

constexpr int kProbeColumns = 9;
constexpr int kProbeSkip = 100;
constexpr int kProbeKeep = 100;

// Restores a letter's value in a formula when the scope ends.
class TKeepParam {
 public:
  TKeepParam(TTBaum& f, char letter) : FF(f), FLetter(letter), FValue(ParamValue(f, letter)) {}
  ~TKeepParam() { FF.SetParam(FLetter, FValue); }
  TKeepParam(const TKeepParam&) = delete;
  TKeepParam& operator=(const TKeepParam&) = delete;

 private:
  TTBaum& FF;
  char FLetter;
  double FValue;
};

bool MostlyBounded(TTBaum& f, char letter, TValueRange range, double x0) {
  std::vector<double> values;
  int bounded = 0;
  for (int c = 0; c < kProbeColumns; ++c) {
    f.SetParam(letter, SweepValue({letter, range.from, range.to, kProbeColumns}, c));
    BifurcationColumn(f, x0, kProbeSkip, kProbeKeep, values);
    if (static_cast<int>(values.size()) == kProbeKeep) ++bounded;
  }
  return bounded * 3 >= kProbeColumns * 2;
}

}  // namespace

TValueRange DefaultSweepRange(TTBaum& f, char letter, double x0) {
  TKeepParam keep(f, letter);
  // The logistic map's range first, then the quadratic map's (X*X+C), then plainer ones.
  static constexpr TValueRange kCandidates[] = {
      {2.5, 4.0}, {0.0, 1.0}, {-2.0, 0.25}, {-2.0, 2.0}, {0.0, 10.0}};
  for (const TValueRange& range : kCandidates) {
    if (MostlyBounded(f, letter, range, x0)) return range;
  }
  return {-1.0, 1.0};
}

TValueRange OrbitRange(TTBaum& f, const TSweep& sweep, double x0) {
  constexpr int kColumns = 33;
  constexpr int kSkip = 300;
  constexpr int kKeep = 60;
  TKeepParam keep(f, sweep.letter);
  double lo = INFINITY, hi = -INFINITY;
  std::vector<double> values;
  for (int c = 0; c < kColumns; ++c) {
    f.SetParam(sweep.letter, SweepValue({sweep.letter, sweep.from, sweep.to, kColumns}, c));
    BifurcationColumn(f, x0, kSkip, kKeep, values);
    if (static_cast<int>(values.size()) < kKeep) continue;
    for (double v : values) {
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  if (!(lo <= hi)) return {0.0, 1.0};
  if (hi - lo < 1e-9 * std::max(1.0, std::fabs(lo))) {
    const double half = std::max(0.5, std::fabs(lo) * 0.1);
    return {lo - half, hi + half};
  }
  const double pad = 0.05 * (hi - lo);
  return {lo - pad, hi + pad};
}
