#include "Lyapunov.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Orbit.h"

namespace {

TLyapunov StoppedAt(TLyapunovKind kind, std::int64_t step, std::string reason) {
  TLyapunov result;
  result.kind = kind;
  result.value = kind == TLyapunovKind::MinusInfinity ? -std::numeric_limits<double>::infinity()
                                                      : std::numeric_limits<double>::quiet_NaN();
  result.step = static_cast<int>(step);
  result.reason = std::move(reason);
  return result;
}

TLyapunov EvaluationFault(const TTBaum& f, std::int64_t step) {
  return StoppedAt(TLyapunovKind::Fault, step, FaultReason(f.ErrorText()));
}

TLyapunov EscapeAt(std::int64_t step) {
  return StoppedAt(TLyapunovKind::Escape, step, "the orbit escaped (|x| beyond 1e300)");
}

}  // namespace

void TLyapunovSum::Stop(TLyapunov why) {
  FStop = std::move(why);
  FStopped = true;
}

double TLyapunovSum::Step(TTBaum& f, double x, std::int64_t n) {
  if (FStopped) return f.Evaluate(x);
  double derivative = 0;
  const double next = f.EvaluateWithDerivative(x, derivative);
  if (EvaluationFailed(f)) {
    Stop(EvaluationFault(f, n + 1));
  } else if (!std::isfinite(derivative)) {
    Stop(StoppedAt(TLyapunovKind::Fault, n, "f'(x) is not a finite number"));
  } else if (derivative == 0) {
    Stop(StoppedAt(TLyapunovKind::MinusInfinity, n, "f'(x) = 0"));
  } else {
    FSum += std::log(std::fabs(derivative));
    ++FCount;
    if (Escaped(next)) Stop(EscapeAt(n + 1));
  }
  return next;
}

TLyapunov TLyapunovSum::Mean() const {
  if (FStopped) return FStop;
  if (FCount == 0) return StoppedAt(TLyapunovKind::Fault, 0, "no steps to average over");
  TLyapunov result;
  result.value = FSum / static_cast<double>(FCount);
  return result;
}

TLyapunov Lyapunov(TTBaum& f, double x0, int skip, int steps) {
  if (steps < 1) return StoppedAt(TLyapunovKind::Fault, 0, "no steps to average over");
  double x = x0;
  if (Escaped(x)) return EscapeAt(0);
  for (std::int64_t n = 1; n <= skip; ++n) {
    x = f.Evaluate(x);
    if (EvaluationFailed(f)) return EvaluationFault(f, n);
    if (Escaped(x)) return EscapeAt(n);
  }
  TLyapunovSum sum;
  const std::int64_t end = std::int64_t{skip} + steps;
  for (std::int64_t n = skip; n < end && !sum.Stopped(); ++n) x = sum.Step(f, x, n);
  return sum.Mean();
}
