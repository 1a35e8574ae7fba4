#include "Lyapunov.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Orbit.h"

namespace {

TLyapunov Stopped(TLyapunovKind kind, std::int64_t step, std::string reason) {
  TLyapunov result;
  result.kind = kind;
  result.value = kind == TLyapunovKind::MinusInfinity ? -std::numeric_limits<double>::infinity()
                                                      : std::numeric_limits<double>::quiet_NaN();
  result.step = static_cast<int>(step);
  result.reason = std::move(reason);
  return result;
}

TLyapunov EvaluationFault(const TTBaum& f, std::int64_t step) {
  return Stopped(TLyapunovKind::Fault, step, FaultReason(f.ErrorText()));
}

TLyapunov EscapeAt(std::int64_t step) {
  return Stopped(TLyapunovKind::Escape, step, "the orbit escaped (|x| beyond 1e300)");
}

}  // namespace

TLyapunov Lyapunov(TTBaum& f, double x0, int skip, int steps) {
  if (steps < 1) return Stopped(TLyapunovKind::Fault, 0, "no steps to average over");
  double x = x0;
  if (Escaped(x)) return EscapeAt(0);
  for (std::int64_t n = 1; n <= skip; ++n) {
    x = f.Evaluate(x);
    if (EvaluationFailed(f)) return EvaluationFault(f, n);
    if (Escaped(x)) return EscapeAt(n);
  }
  double sum = 0;
  const std::int64_t end = std::int64_t{skip} + steps;
  for (std::int64_t n = skip; n < end; ++n) {
    double derivative = 0;
    const double next = f.EvaluateWithDerivative(x, derivative);
    if (EvaluationFailed(f)) return EvaluationFault(f, n + 1);
    if (!std::isfinite(derivative)) {
      return Stopped(TLyapunovKind::Fault, n, "f'(x) is not a finite number");
    }
    if (derivative == 0) return Stopped(TLyapunovKind::MinusInfinity, n, "f'(x) = 0");
    sum += std::log(std::fabs(derivative));
    x = next;
    if (Escaped(x)) return EscapeAt(n + 1);
  }
  TLyapunov result;
  result.value = sum / static_cast<double>(steps);
  return result;
}
