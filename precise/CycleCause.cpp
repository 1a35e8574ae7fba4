#include "CycleCause.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Orbit.h"
#include "Shadow.h"

namespace {

constexpr double kSameValue = 1e-9;  // values this close are one point of a cycle
constexpr std::int32_t kMaxPeriod = 64;

// The smallest period p whose cycle the orbit keeps to its end for at least 3p and 10 steps, and
// the first step from which it does; p = 0 when there is none.
std::pair<std::int32_t, std::int32_t> SettledCycle(const std::vector<double>& x) {
  const auto last = static_cast<std::int32_t>(x.size()) - 1;
  for (std::int32_t p = 1; p <= kMaxPeriod && 2 * p <= last; ++p) {
    std::int32_t m = last - p;
    while (m - 1 >= 0 && std::fabs(x[m - 1 + p] - x[m - 1]) <= kSameValue) --m;
    if (last - m >= std::max(3 * p, 10)) return {p, m};
  }
  return {0, -1};
}

}  // namespace

TCycleCause CycleCause(TTBaum& f, std::span<const TTypedParam> typed, const TWrittenNumber& x0,
                       std::int32_t steps, long bits) {
  TCycleCause cause;
  const TOrbit orbit = Orbit(f, x0.value, steps);
  if (orbit.faultStep >= 0 || std::any_of(orbit.x.begin(), orbit.x.end(), Escaped)) return cause;
  const auto [period, settled] = SettledCycle(orbit.x);
  if (period == 0) return cause;
  cause.period = period;
  cause.settled = settled;

  TShadowOptions options;
  options.bits = bits;
  options.stopAtDeparture = false;
  TShadowOrbit shadow(f, typed, x0, options);
  options.bits = 2 * bits;
  TShadowOrbit witness(f, typed, x0, options);
  std::vector<double> trusted{x0.value};  // the shadow's values while the witness agrees
  for (std::int32_t n = 1; n <= steps; ++n) {
    const double runValue = orbit.x[static_cast<std::size_t>(n)];
    shadow.Step(runValue);
    witness.Step(runValue);
    if (shadow.State() == TShadowState::Ended ||
        !(std::fabs(shadow.Value() - witness.Value()) <= kSameValue)) {
      break;
    }
    trusted.push_back(shadow.Value());
  }
  if (shadow.Departure()) cause.departure = *shadow.Departure();
  const auto last = static_cast<std::size_t>(trusted.size() - 1);
  cause.inPhase = std::fabs(trusted[last] - orbit.x[last]) <= 1e-6;
  if (!shadow.Departure() || *shadow.Departure() > settled) {
    cause.verdict = TCycleVerdict::Map;
    return cause;
  }
  // The double orbit left the true one before it settled: does the true one come to the cycle
  // too, now or later, for a whole turn of it?
  const auto first = orbit.x.begin() + settled;
  const std::vector<double> cycle(first, first + period);
  const auto onCycle = [&](double v) {
    return std::any_of(cycle.begin(), cycle.end(),
                       [v](double c) { return std::fabs(v - c) <= 1e-6; });
  };
  const auto end = static_cast<std::int32_t>(trusted.size());
  if (end - settled < 2 * period) {
    cause.verdict = TCycleVerdict::Unsure;
    return cause;
  }
  std::int32_t run = 0;
  for (std::int32_t n = settled; n < end; ++n) {
    run = onCycle(trusted[static_cast<std::size_t>(n)]) ? run + 1 : 0;
    if (run >= period) {
      cause.verdict = TCycleVerdict::Map;
      return cause;
    }
  }
  cause.verdict = TCycleVerdict::RoundOff;
  return cause;
}
