// Follows each run of the window step by step for the separation window and the chart's reset
// ticks, whether they show or not, so that both can show the last run when they are opened after
// it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MathEdit.h"
#include "RunSeparation.h"

class TSeparationFollower {
 public:
  // A run at nesting depth `depth` (1 for a run from the idle window) begins from the start values
  // with the formula `text` as the window holds it now, and the angle mode and parameter values of
  // `formula` (which may not have compiled that text yet). A nested run replaces the one followed.
  void RunStarted(int depth, const std::array<double, kOrbits>& x0, const std::string& text,
                  const TTBaum& formula);
  // Step n's values of the run at `depth`, and which orbits' previous values it replaced. The
  // steps of an outer run that goes on after a nested one are not the followed run's: they are
  // left out.
  // `drawn` gives, for each orbit reset, the hundredth k that replaced its value (k / 100).
  void RunStep(int depth, const std::array<double, kOrbits>& x, const TOrbitMask& reset,
               const std::array<std::optional<int>, kOrbits>& drawn = {});
  // No run any more: the chart and the windows forget the last one (a lesson was opened).
  void Clear();

  const TRunSeparation& Run() const { return FRun; }

  // A replaced value: at step n the orbit's x_(n-1) was replaced by hundredth / 100.
  struct TResetDraw {
    std::int64_t n = 0;
    int hundredth = 0;
  };
  // The orbit's last reset, if it had any.
  std::optional<TResetDraw> LastReset(int orbit) const;

  // λ of the orbit from its start value over the long run, as the explorer and quendra-map
  // measure it (LongRunLyapunov), worked out at the first question of each run.
  const TLyapunov& LongRunLambda(int orbit) const;
  // Where the orbit is on a cycle of `period` (its last values): the multiplier |(f^p)'| of that
  // cycle; above 1 the cycle is unstable and only an orbit exactly on it stays. NaN without one.
  double CycleMultiplier(int orbit, int period) const;
  // `listener` is called after each start and step followed; `owner` takes it back with nullptr.
  void SetListener(const void* owner, std::function<void()> listener);

 private:
  void Tell();

  TTBaum FFormula;  // a copy of the run's formula, for f' and its faults
  // Another copy for the questions about the map (λ over the long run, a cycle's slope): they
  // must not touch the evaluation state the run's follower reads.
  mutable TTBaum FProbe;
  bool FProbeCompiled = false;
  TRunSeparation FRun;
  std::array<std::vector<TResetDraw>, kOrbits> FDraws;
  mutable std::array<std::optional<TLyapunov>, kOrbits> FLongRun;
  int FDepth = 0;
  std::map<const void*, std::function<void()>> FListeners;
};
