// Follows each run of the window step by step for the separation window and the chart's reset
// ticks, whether they show or not, so that both can show the last run when they are opened after
// it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "MathEdit.h"
#include "RunSeparation.h"

class TSeparationFollower {
 public:
  // A run at nesting depth `depth` (1 for a run from the idle window) begins from the start values
  // with the formula `text` as the window holds it now, and the angle mode and parameter values of
  // `formula` (which may not have compiled that text yet). A nested run replaces the one followed.
  void RunStarted(int depth, const std::array<double, kRunOrbits>& x0, const std::string& text,
                  const TTBaum& formula);
  // Step n's values of the run at `depth`, and which orbits' previous values it replaced. The
  // steps of an outer run that goes on after a nested one are not the followed run's: they are
  // left out.
  void RunStep(int depth, const std::array<double, kRunOrbits>& x, const TOrbitMask& reset);

  const TRunSeparation& Run() const { return FRun; }
  // `listener` is called after each start and step followed; `owner` takes it back with nullptr.
  void SetListener(const void* owner, std::function<void()> listener);

 private:
  void Tell();

  TTBaum FFormula;  // a copy of the run's formula, for f' and its faults
  TRunSeparation FRun;
  int FDepth = 0;
  std::map<const void*, std::function<void()>> FListeners;
};
