/*
 * Each step's values are appended to three orbit histories, from which cycles, escapes and the
 * growth of each pair's distance are worked out as the run goes. Start must come first, as it
 * stores the start values as step 0, so that values[n] is the orbit at step n. Step then updates
 * every orbit before any pair, because the pairs look up the resets just recorded. Behaviour and
 * Rejoining only read this state and can be asked between steps.
 */
#include "RunSeparation.h"

#include <algorithm>
#include <cmath>

#include "Orbit.h"
#include "Period.h"

void TRunSeparation::Start(const std::array<double, kOrbits>& x0, TTBaum* f) {
  FFormula = f;
  FSteps = 0;
  FOrbits = {};
  FPairs = {};
  for (int i = 0; i < kOrbits; ++i) {
    FOrbits[i].values.push_back(x0[i]);
    if (Escaped(x0[i])) FOrbits[i].escapedAt = 0;
  }
  for (std::size_t k = 0; k < kOrbitPairs.size(); ++k) {
    const auto [i, j] = kOrbitPairs[k];
    FPairs[k].fitter.Add(0, x0[i] - x0[j]);
    // A pair that starts wider apart than the ceiling never gets a parted step, however far it
    // spreads.
    FPairs[k].together = std::fabs(x0[i] - x0[j]) <= kPhaseCeiling;
  }
}

void TRunSeparation::Step(const std::array<double, kOrbits>& x, const TOrbitMask& reset) {
  const std::int64_t n = ++FSteps;
  for (int i = 0; i < kOrbits; ++i) {
    TOrbitTrack& orbit = FOrbits[i];
    bool failed = false;
    if (reset[i]) {
      orbit.resets.push_back(n);
    } else if (FFormula != nullptr) {
      // The derivative is taken at the previous value, x_(n-1), so this has to run before the new
      // value is pushed. The failure flag is read straight after, before the next orbit uses the
      // same formula object.
      orbit.lambda.Step(*FFormula, orbit.values.back(), n - 1);
      failed = EvaluationFailed(*FFormula);
    }
    orbit.values.push_back(x[i]);
    if (orbit.escapedAt < 0 && (failed || Escaped(x[i]))) {
      // Clearing the period takes the orbit off its cycle for good, since FollowCycle is no longer
      // called after an escape.
      orbit.escapedAt = n;
      orbit.period = 0;
    }
    if (orbit.escapedAt < 0) FollowCycle(orbit);
  }
  for (std::size_t k = 0; k < kOrbitPairs.size(); ++k) {
    TPairTrack& pair = FPairs[k];
    const auto [i, j] = kOrbitPairs[k];
    // Once broken, a pair stays broken: neither its fit nor its parted step changes again.
    if (pair.broken || ResetAt(i, n) || ResetAt(j, n)) {
      pair.broken = true;
      continue;
    }
    const double distance = std::fabs(x[i] - x[j]);
    pair.fitter.Add(n, distance);
    // Only orbits that started together can part.
    if (pair.parted < 0 && pair.together && !(distance <= kPhaseCeiling)) pair.parted = n;
  }
}

bool TRunSeparation::ResetAt(int orbit, std::int64_t n) const {
  const std::vector<std::int64_t>& resets = FOrbits[orbit].resets;
  // Step appends n in rising order, which keeps the list sorted as the binary search needs.
  return std::binary_search(resets.begin(), resets.end(), n);
}

// Keeps the cycle while each new value repeats the one a period back; otherwise looks for the
// shortest cycle that the last values repeat in full, and how far back the repetition reaches.
void TRunSeparation::FollowCycle(TOrbitTrack& orbit) {
  const std::vector<double>& v = orbit.values;
  const std::size_t last = v.size() - 1;
  if (orbit.period > 0) {
    const auto p = static_cast<std::size_t>(orbit.period);
    if (std::fabs(v[last] - v[last - p]) < kPeriodTolerance) return;
    orbit.period = 0;
    orbit.since = -1;
  }
  // A candidate needs two full turns of history, hence half the size: with 7 values the longest is
  // 3, and begin below is 7 - 6 = 1, never negative.
  const auto longest = static_cast<int>(std::min<std::size_t>(kMaxPeriod, v.size() / 2));
  for (int p = 1; p <= longest; ++p) {
    const auto up = static_cast<std::size_t>(p);
    // Most candidates fail at the newest value already, so a step costs little while none fits.
    if (!(std::fabs(v[last] - v[last - up]) < kPeriodTolerance)) continue;
    std::size_t begin = last + 1 - 2 * up;
    if (!CycleRepeats(v, begin, p)) continue;
    while (begin > 0 && std::fabs(v[begin - 1 + up] - v[begin - 1]) < kPeriodTolerance) --begin;
    orbit.period = p;
    orbit.since = static_cast<std::int64_t>(begin);
    return;
  }
}

std::optional<int> TRunSeparation::LagOnCycle(int leader, int follower, int p) const {
  const std::vector<double>& a = FOrbits[leader].values;
  const std::vector<double>& b = FOrbits[follower].values;
  const std::size_t last = b.size() - 1;
  // With p = 2, a leader ending 0.5, 0.8 and a follower ending at 0.5 differ at lag 0 and match at
  // lag 1. The smallest matching lag wins.
  for (int lag = 0; lag < p && static_cast<std::size_t>(lag) <= last; ++lag) {
    // The follower's last value is where the leader was `lag` steps earlier.
    if (std::fabs(b[last] - a[last - static_cast<std::size_t>(lag)]) < kPeriodTolerance) {
      return lag;
    }
  }
  return std::nullopt;
}

TOrbitBehaviour TRunSeparation::Behaviour(int i, const TOrbitMask& shown) const {
  const TOrbitTrack& orbit = FOrbits[i];
  TOrbitBehaviour b;
  b.resets = static_cast<int>(orbit.resets.size());
  if (orbit.escapedAt >= 0) {
    b.state = TOrbitState::Escaped;
    b.escapedAt = orbit.escapedAt;
    return b;
  }
  if (orbit.period > 0) {
    b.state = TOrbitState::Periodic;
    b.period = orbit.period;
    b.since = orbit.since;
    // Only lower-numbered orbits are tried, so the first orbit never has a leader and two orbits
    // cannot name each other.
    for (int k = 0; k < i; ++k) {
      if (!shown[k] || FOrbits[k].period != orbit.period || FOrbits[k].escapedAt >= 0) continue;
      // The optional is tested, not the number in it, so a lag of 0 (in step with the leader)
      // counts as found.
      if (const std::optional<int> lag = LagOnCycle(k, i, orbit.period)) {
        b.leader = k;
        b.lag = *lag;
        break;
      }
    }
    return b;
  }
  const TLyapunov lambda = Lambda(i);
  b.state = FFormula != nullptr && lambda.kind == TLyapunovKind::Number && lambda.value > 0
                ? TOrbitState::Chaos
                : TOrbitState::Unsettled;
  return b;
}

std::optional<TRejoining> TRunSeparation::Rejoining(int pair) const {
  const auto [i, j] = kOrbitPairs[pair];
  const TPairTrack& track = FPairs[pair];
  const TOrbitTrack& a = FOrbits[i];
  const TOrbitTrack& b = FOrbits[j];
  if (track.parted < 0 || a.period == 0 || a.period != b.period) return std::nullopt;
  if (a.escapedAt >= 0 || b.escapedAt >= 0 || !LagOnCycle(i, j, a.period)) return std::nullopt;
  // Both must have parted and both be repeating: parted at 12 with cycles since 40 and 55 gives
  // 55.
  return TRejoining{track.parted, std::max({a.since, b.since, track.parted})};
}
