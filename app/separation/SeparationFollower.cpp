/*
 * Keeps the separation figures of one followed run and answers questions about it. RunStarted sets
 * the depth that RunStep checks and compiles the text into two formula copies, one feeding the run
 * and one for questions. Starts, followed steps and Clear end by calling the listeners. The
 * long-run λ is worked out on demand and cached until the next start or Clear.
 */
#include "SeparationFollower.h"

#include <cmath>
#include <limits>

#include "Analysis.h"
#include "Orbit.h"

void TSeparationFollower::RunStarted(int depth, const std::array<double, kOrbits>& x0,
                                     const std::string& text, const TTBaum& formula) {
  FDepth = depth;
  TFormulaSource source = FormulaSourceOf(formula);
  source.text = text;
  CompileFormula(source, FFormula);
  CompileFormula(source, FProbe);
  // A question that meets a fault (an orbit that escapes) leaves the probe's status at it until
  // its next clean evaluation: whether the formula compiled is known only now.
  FProbeCompiled = FProbe.IsReady();
  FRun.Start(x0, FFormula.IsReady() ? &FFormula : nullptr);
  FDraws = {};
  FLongRun = {};
  Tell();
}

void TSeparationFollower::RunStep(int depth, const std::array<double, kOrbits>& x,
                                  const TOrbitMask& reset,
                                  const std::array<std::optional<int>, kOrbits>& drawn) {
  // Once a nested run has started at depth 2, the outer run's steps at depth 1 stop here; after
  // Clear the depth is 0, so steps at depth 1 stop here too.
  if (depth != FDepth) return;
  FRun.Step(x, reset);
  for (int i = 0; i < kOrbits; ++i) {
    // A reset without a drawn hundredth still reaches FRun but leaves no entry for LastReset.
    if (reset[i] && drawn[i]) FDraws[i].push_back({FRun.Steps(), *drawn[i]});
  }
  Tell();
}

void TSeparationFollower::Clear() {
  FDepth = 0;
  FRun = TRunSeparation();
  FDraws = {};
  FLongRun = {};
  Tell();
}

std::optional<TSeparationFollower::TResetDraw> TSeparationFollower::LastReset(int orbit) const {
  const std::vector<TResetDraw>& draws = FDraws[orbit];
  if (draws.empty()) return std::nullopt;
  return draws.back();
}

const TLyapunov& TSeparationFollower::LongRunLambda(int orbit) const {
  std::optional<TLyapunov>& lambda = FLongRun[orbit];
  if (!lambda) {
    const std::vector<double>& values = FRun.Values(orbit);
    if (!FProbeCompiled || values.empty()) {
      lambda.emplace();
      lambda->kind = TLyapunovKind::Fault;
      lambda->value = std::numeric_limits<double>::quiet_NaN();
    } else {
      lambda = LongRunLyapunov(FProbe, values.front());
    }
  }
  return *lambda;
}

double TSeparationFollower::CycleMultiplier(int orbit, int period) const {
  const std::vector<double>& values = FRun.Values(orbit);
  if (!FProbeCompiled || period < 1 || values.size() < static_cast<std::size_t>(period))
    return std::numeric_limits<double>::quiet_NaN();
  double product = 1;
  // The chain rule over the last `period` values: slopes 2 and -1.5 along a cycle of period 2 give
  // a product of -3 and a multiplier of 3.
  for (std::size_t k = values.size() - static_cast<std::size_t>(period); k < values.size(); ++k) {
    double derivative = 0;
    FProbe.EvaluateWithDerivative(values[k], derivative);
    product *= derivative;
  }
  return std::fabs(product);
}

void TSeparationFollower::SetListener(const void* owner, std::function<void()> listener) {
  if (listener) {
    FListeners[owner] = std::move(listener);
  } else {
    FListeners.erase(owner);
  }
}

void TSeparationFollower::Tell() {
  for (const auto& [owner, listener] : FListeners) listener();
}
