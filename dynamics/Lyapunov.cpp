#include "Lyapunov.h"

#include <array>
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

TLyapunov EscapeAt(std::int64_t step) {
  return Stopped(TLyapunovKind::Escape, step, kEscapeReason);
}

// The failed evaluation of f at x, at `step`.
TLyapunov EvaluationFault(const TTBaum& f, double x, std::int64_t step) {
  if (FailedByRunningAway(f, x)) return EscapeAt(step);
  return Stopped(TLyapunovKind::Fault, step, FaultReason(f.ErrorText()));
}

constexpr int kBatches = 10;

// The first step (counted from the transient's end) of batch `b` of `steps`.
std::int64_t BatchStart(int steps, int b) {
  return std::int64_t{steps} * b / kBatches;
}

// `runningSums[b]` is the sum of ln|f'| up to the end of batch b.
double EstimateError(const std::array<double, kBatches>& runningSums, int steps) {
  std::array<double, kBatches> means{};
  double previous = 0;
  for (int b = 0; b < kBatches; ++b) {
    const double length = static_cast<double>(BatchStart(steps, b + 1) - BatchStart(steps, b));
    means[b] = (runningSums[b] - previous) / length;
    previous = runningSums[b];
  }
  const int half = kBatches / 2;
  const double firstHalf = runningSums[half - 1] / static_cast<double>(BatchStart(steps, half));
  const double secondHalf = (runningSums[kBatches - 1] - runningSums[half - 1]) /
                            static_cast<double>(steps - BatchStart(steps, half));
  double mean = 0;
  for (const double m : means) mean += m / kBatches;
  double squares = 0;
  for (const double m : means) squares += (m - mean) * (m - mean);
  const double standardError = std::sqrt(squares / (kBatches - 1) / kBatches);
  return std::fabs(firstHalf - secondHalf) + 2 * standardError;
}

}  // namespace

TLyapunov Lyapunov(TTBaum& f, double x0, int skip, int steps) {
  if (steps < 1) return Stopped(TLyapunovKind::Fault, 0, "no steps to average over");
  double x = x0;
  if (Escaped(x)) return EscapeAt(0);
  for (std::int64_t n = 1; n <= skip; ++n) {
    const double from = x;
    x = f.Evaluate(x);
    if (EvaluationFailed(f)) return EvaluationFault(f, from, n);
    if (Escaped(x)) return EscapeAt(n);
  }
  // The running sum at the end of each batch; batch b holds steps skip + b*N/B .. skip + (b+1)*N/B
  // - 1.
  std::array<double, kBatches> runningSums{};
  std::size_t batch = 0;
  std::int64_t batchEnd = BatchStart(steps, 1);
  double sum = 0;
  const std::int64_t end = std::int64_t{skip} + steps;
  for (std::int64_t n = skip; n < end; ++n) {
    if (n - skip == batchEnd) {
      runningSums[batch++] = sum;
      batchEnd = BatchStart(steps, static_cast<int>(batch) + 1);
    }
    double derivative = 0;
    const double next = f.EvaluateWithDerivative(x, derivative);
    if (EvaluationFailed(f)) return EvaluationFault(f, x, n + 1);
    if (!std::isfinite(derivative)) {
      return Stopped(TLyapunovKind::Fault, n, "f'(x) is not a finite number");
    }
    if (derivative == 0) return Stopped(TLyapunovKind::MinusInfinity, n, "f'(x) = 0");
    sum += std::log(std::fabs(derivative));
    x = next;
    if (Escaped(x)) return EscapeAt(n + 1);
  }
  runningSums[batch] = sum;
  TLyapunov result;
  result.value = sum / static_cast<double>(steps);
  if (steps >= 2 * kBatches) result.error = EstimateError(runningSums, steps);
  return result;
}
