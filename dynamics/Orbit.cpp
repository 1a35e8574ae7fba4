/*
 * Iterates a formula into a list of values, and carries a formula's settings from one TTBaum to
 * another: FormulaSourceOf reads them out as plain data, from which CompileFormula rebuilds the
 * formula.
 */
#include "Orbit.h"

TOrbit Orbit(TTBaum& f, double x0, int steps) {
  TOrbit orbit;
  // One more than the steps, for x_0; a negative count is taken as 0 and gives x_0 alone.
  orbit.x.reserve(static_cast<std::size_t>(steps > 0 ? steps : 0) + 1);
  orbit.x.push_back(x0);
  double x = x0;
  for (std::int64_t n = 1; n <= steps; ++n) {
    x = f.Evaluate(x);
    orbit.x.push_back(x);
    // Later failures leave the first step and its message untouched.
    if (EvaluationFailed(f) && orbit.faultStep < 0) {
      orbit.faultStep = static_cast<int>(n);
      orbit.message = f.ErrorText();
    }
  }
  return orbit;
}

std::string FaultReason(const std::string& message) {
  return message.empty() ? quendra::reason::kFloatingPointFault : message;
}

TFormulaSource FormulaSourceOf(const TTBaum& f) {
  TFormulaSource source;
  source.text = f.Source();
  source.angleMode = f.AngleMode();
  // ParamValues() counts from 1 in the order of ParamLetters.
  for (std::size_t i = 0; i < f.ParamLetters.size(); ++i) {
    source.params.emplace_back(f.ParamLetters[i], f.ParamValues()[i + 1]);
  }
  return source;
}

void CompileFormula(const TFormulaSource& source, TTBaum& f) {
  f.SetAngleMode(source.angleMode);
  for (const auto& [letter, value] : source.params) f.SetParam(letter, value);
  f.Compile(source.text);
}
