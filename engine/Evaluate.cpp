#include "MathEdit.h"
#include "Power.h"
#include "Program.h"
#include "Run.h"

double TTBaum::Evaluate(double x) {
  if (FStatus == Empty || FStatus == SyntaxError) return 0;
  bool faulted = false;
  return FProgram->Evaluate<quendra::kTricks>(x, FStatus, FErrorText, faulted);
}

double TTBaum::EvaluateWithDerivative(double x, double& derivative) {
  derivative = 0;
  if (FStatus == Empty || FStatus == SyntaxError) return 0;
  return FProgram->EvaluateWithDerivative(x, derivative, FStatus, FErrorText);
}

double TTBaum::Power(double base, double exponent) const {
  return quendra::PowerOf(base, exponent, Epsilon);
}
