/*
 * Averages ln|f'(x)| along an orbit and estimates how far that average can be trusted. Lyapunov
 * first runs the transient with plain evaluations, then hands each x to TLyapunovSum::Step, which
 * adds one term and returns the next x. The first event that leaves no finite sum is stored as a
 * ready result, which Mean returns in place of the average. Running sums noted at batch boundaries
 * feed EstimateError.
 */
#include "Lyapunov.h"

#include <array>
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

TLyapunov EscapeAt(std::int64_t step) {
  return StoppedAt(TLyapunovKind::Escape, step, quendra::reason::kEscaped);
}

// The failed evaluation of f at x, at `step`.
TLyapunov EvaluationFault(const TTBaum& f, double x, std::int64_t step) {
  // Asked first, so that an overflow from far out is reported as an escape and not as a fault of
  // the formula.
  if (FailedByRunningAway(f, x)) return EscapeAt(step);
  return StoppedAt(TLyapunovKind::Fault, step, FaultReason(f.ErrorText()));
}

constexpr int kBatches = 10;

// The first step (counted from the transient's end) of batch `b` of `steps`.
std::int64_t BatchStart(int steps, int b) {
  // Multiplying before dividing spreads a remainder over the batches: 25 steps start them at 0, 2,
  // 5, 7, 10 and so on, so lengths are 2 or 3. The 64-bit product cannot overflow.
  return std::int64_t{steps} * b / kBatches;
}

// `runningSums[b]` is the sum of ln|f'| up to the end of batch b.
double EstimateError(const std::array<double, kBatches>& runningSums, int steps) {
  std::array<double, kBatches> means{};
  double previous = 0;
  for (int b = 0; b < kBatches; ++b) {
    const double length = static_cast<double>(BatchStart(steps, b + 1) - BatchStart(steps, b));
    // Differences of the running sums give each batch's own sum. The length must not be 0, which
    // the caller ensures by asking only from 20 steps on.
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

void TLyapunovSum::Stop(TLyapunov why) {
  FStop = std::move(why);
  FStopped = true;
}

double TLyapunovSum::Step(TTBaum& f, double x, std::int64_t n) {
  // The orbit goes on for the caller, but the sum and its count stay frozen.
  if (FStopped) return f.Evaluate(x);
  double derivative = 0;
  const double next = f.EvaluateWithDerivative(x, derivative);
  // The order matters: the derivative is looked at only after a successful evaluation, and 0 is
  // caught before the logarithm, which would turn the sum into -infinity.
  if (EvaluationFailed(f)) {
    Stop(EvaluationFault(f, x, n + 1));
  } else if (!std::isfinite(derivative)) {
    Stop(StoppedAt(TLyapunovKind::Fault, n, quendra::reason::kDerivativeNotFinite));
  } else if (derivative == 0) {
    Stop(StoppedAt(TLyapunovKind::MinusInfinity, n, "f'(x) = 0"));
  } else {
    FSum += std::log(std::fabs(derivative));
    ++FCount;
    // The term at x_n is finite and stays counted; it is x_(n+1) that escaped, hence n + 1.
    if (Escaped(next)) Stop(EscapeAt(n + 1));
  }
  return next;
}

TLyapunov TLyapunovSum::Mean() const {
  if (FStopped) return FStop;
  if (FCount == 0) return StoppedAt(TLyapunovKind::Fault, 0, quendra::reason::kNoSteps);
  TLyapunov result;
  result.value = FSum / static_cast<double>(FCount);
  return result;
}

TLyapunov Lyapunov(TTBaum& f, double x0, int skip, int steps) {
  if (steps < 1) return StoppedAt(TLyapunovKind::Fault, 0, quendra::reason::kNoSteps);
  double x = x0;
  if (Escaped(x)) return EscapeAt(0);
  for (std::int64_t n = 1; n <= skip; ++n) {
    const double from = x;
    x = f.Evaluate(x);
    if (EvaluationFailed(f)) return EvaluationFault(f, from, n);
    if (Escaped(x)) return EscapeAt(n);
  }
  TLyapunovSum sum;
  const std::int64_t end = std::int64_t{skip} + steps;
  // The running sum at the end of each batch; batch b holds steps skip + b*N/B .. skip +
  // (b+1)*N/B - 1.
  std::array<double, kBatches> runningSums{};
  int batch = 0;
  for (std::int64_t n = skip; n < end && !sum.Stopped(); ++n) {
    // Runs before step n is added, so each stored sum ends just before its boundary. It is a loop
    // because with fewer than ten steps several boundaries coincide: 3 steps put the first three
    // at 0.
    while (batch < kBatches - 1 && n - skip == BatchStart(steps, batch + 1)) {
      runningSums[static_cast<std::size_t>(batch++)] = sum.Sum();
    }
    x = sum.Step(f, x, n);
  }
  TLyapunov result = sum.Mean();
  if (result.kind == TLyapunovKind::Number && steps >= 2 * kBatches) {
    // The loop above leaves the last batch open, since its end is the end of the orbit.
    runningSums[kBatches - 1] = sum.Sum();
    result.error = EstimateError(runningSums, steps);
  }
  return result;
}
