/*
 * Keeps a high-precision shadow per orbit in step with a run and records how far apart the two
 * lie. Start drops what an earlier run left and builds the shadows beside a snapshot of source,
 * angle mode and parameters. Step checks the formula against that snapshot, passes on changed
 * parameters, then advances the shadows still following.
 */
#include "RunShadows.h"

#include <cmath>

void TRunShadows::Start(const TTBaum& f, std::span<const TTypedParam> typed,
                        const std::array<TWrittenNumber, kOrbits>& x0,
                        const TShadowOptions& options) {
  Stop();
  if (f.Status() != TTBaum::Ready && f.Status() != TTBaum::EvalError) return;
  FSource = f.Source();
  FAngleMode = f.AngleMode();
  FParams = f.ParamValues();
  FShadows.reserve(kOrbits);
  for (const TWrittenNumber& start : x0) FShadows.emplace_back(f, typed, start, options);
}

void TRunShadows::Stop() {
  FShadows.clear();
  for (std::vector<double>& d : FDistances) d.clear();
}

std::array<bool, TRunShadows::kOrbits> TRunShadows::Step(const TTBaum& f, std::int32_t n,
                                                         const std::array<double, kOrbits>& x,
                                                         const TResets& resets) {
  std::array<bool, kOrbits> departed{};
  if (!Active()) return departed;
  // Distances recorded so far stay readable; Stop or the next Start clears them.
  if (f.Source() != FSource || f.AngleMode() != FAngleMode) {
    // Another map from here on: the shadows have nothing left to follow.
    FShadows.clear();
    return departed;
  }
  const auto& params = f.ParamValues();
  for (std::size_t k = 1; k < params.size(); ++k) {
    // NaN differs from itself, so without the second test an unchanged NaN would be set again at
    // every step.
    if (params[k] == FParams[k] || (std::isnan(params[k]) && std::isnan(FParams[k]))) continue;
    for (TShadowOrbit& shadow : FShadows) shadow.SetParam(f.ParamLetters[k - 1], {params[k], ""});
  }
  FParams = params;
  for (int i = 0; i < kOrbits; ++i) {
    TShadowOrbit& shadow = FShadows[static_cast<std::size_t>(i)];
    if (shadow.State() != TShadowState::Following) continue;
    shadow.Step(x[i], resets[i]);
    if (shadow.State() == TShadowState::Ended) continue;
    FDistances[i].push_back(shadow.Distance());
    // The shadow counts its own steps, so this matches only if n starts at 1 and rises by one per
    // call.
    departed[i] = shadow.Departure() == n;
  }
  return departed;
}

const TShadowOrbit* TRunShadows::Shadow(int orbit) const {
  return orbit >= 0 && orbit < static_cast<int>(FShadows.size())
             ? &FShadows[static_cast<std::size_t>(orbit)]
             : nullptr;
}
