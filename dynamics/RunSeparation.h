// What a run of three orbits in lock step shows beyond their values, followed step by step: the
// distance between each pair and the rate at which it grows, the steps where the run replaced a
// value, λ from the derivative along each orbit, and where each orbit settles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Lyapunov.h"
#include "MathEdit.h"
#include "RunDefaults.h"
#include "Separation.h"

using TOrbitMask = std::array<bool, kOrbits>;
inline constexpr TOrbitMask kAllOrbits = {true, true, true};

// The pairs in the order they are shown: 1-2, 1-3, 2-3 (orbits counted from 0 here).
inline constexpr std::array<std::array<int, 2>, 3> kOrbitPairs = {{{0, 1}, {0, 2}, {1, 2}}};

enum class TOrbitState {
  Unsettled,  // no cycle yet, and λ along it is not above 0
  Periodic,   // on a cycle
  Chaos,      // no cycle, and λ along it is above 0
  Escaped,    // ran away (|x| beyond 1e300, or not a number) or its evaluation failed
};

struct TOrbitBehaviour {
  TOrbitState state = TOrbitState::Unsettled;
  int period = 0;           // Periodic: the cycle's length
  std::int64_t since = -1;  // Periodic: the first step from which the orbit repeats with it
  int leader = -1;  // Periodic: the first orbit shown that is on the same cycle, -1 if none before
  int lag = 0;      // how many steps this orbit runs behind the leader on it, 0 .. period - 1
  std::int64_t escapedAt = -1;  // Escaped: the step
  int resets = 0;               // how many of its values the run replaced
};

// Two orbits that parted (their distance went beyond 0.1) and came back onto the same cycle.
struct TRejoining {
  std::int64_t parted = -1;
  std::int64_t rejoined = -1;  // the first step from which both are on it
};

class TRunSeparation {
 public:
  // A run begins from the start values. `f` (may be null) is a compiled copy of the run's formula,
  // used for f' and to tell a failed evaluation (its evaluation state becomes this object's);
  // without it there is no λ, no orbit is called chaotic, and only a value beyond 1e300 or not a
  // number counts as escaping.
  void Start(const std::array<double, kOrbits>& x0, TTBaum* f);
  // Step n of the run (n = 1, 2, ...): the values f gave, and which orbits' previous values the run
  // replaced before iterating them. The replaced value itself is not needed: the distance of a pair
  // stops counting there, and λ leaves that step out.
  void Step(const std::array<double, kOrbits>& x, const TOrbitMask& reset);

  std::int64_t Steps() const { return FSteps; }
  const std::vector<double>& Values(int orbit) const { return FOrbits[orbit].values; }
  // The steps at which the run replaced the orbit's value before iterating it, in order.
  const std::vector<std::int64_t>& Resets(int orbit) const { return FOrbits[orbit].resets; }
  bool ResetAt(int orbit, std::int64_t n) const;

  // The pair's distance from the start up to the first step where the run replaced the value of
  // either (after that the distance is no longer the map's): its fit, and where it first went
  // beyond 0.1 (-1 when it has not, or when the two started further apart than that).
  TSeparationFit Fit(int pair) const { return FPairs[pair].fitter.Result(); }
  std::int64_t Parted(int pair) const { return FPairs[pair].parted; }

  // λ from the derivative along the orbit, over the steps that iterated the orbit's own value.
  TLyapunov Lambda(int orbit) const { return FOrbits[orbit].lambda.Mean(); }

  // The orbit's behaviour at the last step; its leader is looked for among the `shown` orbits.
  TOrbitBehaviour Behaviour(int orbit, const TOrbitMask& shown = kAllOrbits) const;
  std::optional<TRejoining> Rejoining(int pair) const;

 private:
  struct TOrbitTrack {
    std::vector<double> values;
    std::vector<std::int64_t> resets;
    TLyapunovSum lambda;
    int period = 0;
    std::int64_t since = -1;
    std::int64_t escapedAt = -1;
  };
  struct TPairTrack {
    TSeparationFitter fitter;
    bool broken = false;
    bool together = false;  // they started no more than 0.1 apart
    std::int64_t parted = -1;
  };

  void FollowCycle(TOrbitTrack& orbit);
  // The lag of `follower` behind `leader` when both repeat the same cycle of length p, if they do.
  std::optional<int> LagOnCycle(int leader, int follower, int p) const;

  TTBaum* FFormula = nullptr;
  std::int64_t FSteps = 0;
  std::array<TOrbitTrack, kOrbits> FOrbits;
  std::array<TPairTrack, kOrbitPairs.size()> FPairs;
};
