#include "SeparationFollower.h"

#include "Orbit.h"

void TSeparationFollower::RunStarted(int depth, const std::array<double, kRunOrbits>& x0,
                                     const std::string& text, const TTBaum& formula) {
  FDepth = depth;
  TFormulaSource source = FormulaSourceOf(formula);
  source.text = text;
  CompileFormula(source, FFormula);
  FRun.Start(x0, FFormula.IsReady() ? &FFormula : nullptr);
  Tell();
}

void TSeparationFollower::RunStep(int depth, const std::array<double, kRunOrbits>& x,
                                  const TOrbitMask& reset) {
  if (depth != FDepth) return;
  FRun.Step(x, reset);
  Tell();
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
