/*
 * A least-squares line through ln|d| is built from running sums, so no distances are stored. The
 * first Add fixes the floor and decides whether a fit is possible; later ones move the state
 * forward from before the phase, through it, to over, and never back. Result turns the sums into a
 * slope and intercept without changing them, so it can be called between Adds.
 */
#include "Separation.h"

#include <cmath>

void TSeparationFitter::Add(std::int64_t n, double distance) {
  const double d = std::fabs(distance);
  switch (FState) {
    case TState::Empty:
      if (!std::isfinite(d)) {
        FStartStatus = TSeparationFitStatus::NotFinite;
      } else if (d == 0) {
        FStartStatus = TSeparationFitStatus::SameStart;
      } else if (kPhaseFloorFactor * d > kPhaseCeiling) {
        FStartStatus = TSeparationFitStatus::StartTooFar;
      }
      // A first distance of 0.002 puts the floor at 0.02; above 0.01 the floor would pass the
      // ceiling.
      FFloor = kPhaseFloorFactor * d;
      // NeverGrew is the status's initial value and here means that no fault was found in the
      // start.
      FState = FStartStatus == TSeparationFitStatus::NeverGrew ? TState::BeforePhase : TState::Over;
      return;
    case TState::BeforePhase:
      if (!std::isfinite(d) || d > kPhaseCeiling) {
        FState = TState::Over;
        return;
      }
      if (d < FFloor) return;
      FState = TState::InPhase;
      FFirst = n;
      // Leaving the switch leads to the sums, so the step that opens the phase is counted too,
      // with t = 0.
      break;
    case TState::InPhase:
      if (!std::isfinite(d) || d > kPhaseCeiling) {
        FState = TState::Over;
        return;
      }
      // A dip back below the floor inside the phase is left out of the line.
      if (d < FFloor) return;
      break;
    case TState::Over:
      return;
  }
  // Counting t from the first used step keeps the squares small in a late phase, so varT loses
  // less to cancellation.
  const double t = static_cast<double>(n - FFirst);
  const double y = std::log(d);
  ++FCount;
  FSumT += t;
  FSumY += y;
  FSumTT += t * t;
  FSumTY += t * y;
  FLast = n;
}

TSeparationFit TSeparationFitter::Result() const {
  TSeparationFit fit;
  fit.phaseOver = FState == TState::Over;
  // The default status, NeverGrew, is the answer while the phase has not begun.
  if (FState == TState::Empty || FState == TState::BeforePhase) return fit;
  if (FStartStatus != TSeparationFitStatus::NeverGrew) {
    fit.status = FStartStatus;
    return fit;
  }
  if (FFirst < 0) return fit;  // left the phase's band upward without a step in it
  fit.first = FFirst;
  fit.last = FLast;
  fit.used = FCount;
  if (FCount < kPhaseMinSteps) {
    fit.status = TSeparationFitStatus::TooFewSteps;
    return fit;
  }
  const double count = FCount;
  const double meanT = FSumT / count;
  const double meanY = FSumY / count;
  // Steps passed in turn have distinct t, so with at least five of them this is above 0 and can
  // divide: t = 0 to 4 gives 30 / 5 - 4 = 2.
  const double varT = FSumTT / count - meanT * meanT;
  const double covTY = FSumTY / count - meanT * meanY;
  fit.status = TSeparationFitStatus::Fitted;
  fit.slope = covTY / varT;
  // The sums count from FFirst, so the line is moved back to step 0: slope 0.5, meanT 2, FFirst 4
  // and meanY -3 give -3 - 0.5 * 6 = -6.
  fit.intercept = meanY - fit.slope * (meanT + static_cast<double>(FFirst));
  return fit;
}

TSeparationFit FitSeparation(std::span<const double> distance, std::int64_t firstStep) {
  TSeparationFitter fitter;
  for (std::size_t k = 0; k < distance.size(); ++k) {
    fitter.Add(firstStep + static_cast<std::int64_t>(k), distance[k]);
  }
  return fitter.Result();
}

std::string SeparationFitReason(const TSeparationFit& fit) {
  switch (fit.status) {
    case TSeparationFitStatus::Fitted:
      return "";
    case TSeparationFitStatus::SameStart:
      return "the two orbits start at the same value";
    case TSeparationFitStatus::NotFinite:
      return "the distance at the first step is not a finite number";
    case TSeparationFitStatus::StartTooFar:
      return "the orbits start more than 0.01 apart: no room to grow from 10 |d0| to 0.1";
    case TSeparationFitStatus::NeverGrew:
      return "the distance never reached 10 times its first value while below 0.1";
    case TSeparationFitStatus::TooFewSteps:
      return "only " + std::to_string(fit.used) +
             " steps with 10 |d0| <= |d| <= 0.1; the fit needs at least 5";
  }
  return "";
}
