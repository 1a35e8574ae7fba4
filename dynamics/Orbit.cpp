#include "Orbit.h"

TOrbit Orbit(TTBaum& f, double x0, int steps) {
  TOrbit orbit;
  orbit.x.reserve(static_cast<std::size_t>(steps > 0 ? steps : 0) + 1);
  orbit.x.push_back(x0);
  double x = x0;
  for (std::int64_t n = 1; n <= steps; ++n) {
    x = f.Evaluate(x);
    orbit.x.push_back(x);
    if (EvaluationFailed(f)) {
      orbit.faultStep = static_cast<int>(n);
      orbit.message = f.ErrorText();
      break;
    }
  }
  return orbit;
}
