// How two orbits part: the rate at which the distance |Δ| between them grows while it is small.
// Nearby orbits of a chaotic map part as |Δ(n)| ≈ |Δ0| e^(λ n), so ln|Δ| against n is a straight
// line of slope λ from the start until the distance is no longer small.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The exponential phase: the steps where 10 |Δ0| <= |Δ| <= 0.1, from the first that reaches the
// lower bound to the last before the distance first goes beyond the upper one; steps inside that
// dip below the lower bound are left out. Below it the growth has not yet risen clear of the
// start's own steps (a pair may even come closer at first); beyond 0.1 the two orbits are too far
// apart to see the same derivative.
inline constexpr double kPhaseFloorFactor = 10;
inline constexpr double kPhaseCeiling = 0.1;
inline constexpr int kPhaseMinSteps = 5;

enum class TSeparationFitStatus {
  Fitted,
  SameStart,    // Δ0 = 0: the orbits are one
  NotFinite,    // Δ0 is not a finite number
  StartTooFar,  // 10 |Δ0| > 0.1: no room for the phase
  NeverGrew,    // the distance has not (yet) reached 10 |Δ0|
  TooFewSteps,  // fewer than kPhaseMinSteps steps in the phase
};

struct TSeparationFit {
  TSeparationFitStatus status = TSeparationFitStatus::NeverGrew;
  double slope = 0;      // λ̂: the growth of ln|Δ| per step (natural logarithm)
  double intercept = 0;  // the fitted line's ln|Δ| at step 0: ln|Δ(n)| ≈ intercept + slope * n
  std::int64_t first = -1, last = -1;  // the first and last step used
  int used = 0;                        // how many steps were used
  bool phaseOver = false;              // the distance has left the phase: the fit is final

  bool Fitted() const { return status == TSeparationFitStatus::Fitted; }
};

// Follows the distance step by step and keeps the least-squares line of ln|Δ| over the phase, so
// that a run can ask for it at any step at no cost.
class TSeparationFitter {
 public:
  // The distance at step n; the first call gives Δ0, the following ones the steps after it in turn.
  void Add(std::int64_t n, double distance);
  TSeparationFit Result() const;

 private:
  enum class TState { Empty, BeforePhase, InPhase, Over };
  TState FState = TState::Empty;
  TSeparationFitStatus FStartStatus = TSeparationFitStatus::NeverGrew;
  double FFloor = 0;
  std::int64_t FFirst = -1, FLast = -1;
  // Sums for the line over t = n - FFirst and y = ln|Δ|.
  int FCount = 0;
  double FSumT = 0, FSumY = 0, FSumTT = 0, FSumTY = 0;
};

// The fit over distance[k] = |Δ| at step firstStep + k.
TSeparationFit FitSeparation(std::span<const double> distance, std::int64_t firstStep = 0);

// Why there is no fit, in words (English, for the command line); empty for a fitted one.
std::string SeparationFitReason(const TSeparationFit& fit);
