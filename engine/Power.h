// Raising to a power, shared by TTBaum::Power and the evaluation.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace quendra {

// Beyond this many multiplications a product that has not settled is computed by pow(), whose
// result lies within an ulp of the true value; below it the product is exact step by step.
inline constexpr std::uint64_t kExactPowerSteps = 16384;  // some 20 µs at worst

// base multiplied by itself `count` times starting from 1, each step rounded to double. Between
// runs of plain multiplications it stops as soon as the outcome is settled: an infinity (an
// overflow, or an infinite base), a product that no longer changes, or one that only flips its sign
// (a base of -1, or a zero times a negative base). Stopping early gives the same value as going on.
inline double RepeatedProduct(double base, std::uint64_t count) {
  constexpr std::uint64_t kRun = 16;
  double r = 1;
  std::uint64_t done = 0;
  while (done < count) {
    const double next = r * base;
    if (std::isnan(next)) return next;
    if (std::isinf(next)) {
      // Every further step keeps the infinity and, for a negative base, flips its sign.
      const std::uint64_t further = count - done - 1;
      return base < 0 && further % 2 != 0 ? -next : next;
    }
    if (next == r && std::signbit(next) == std::signbit(r)) return r;
    if (next == -r && std::signbit(next) != std::signbit(r)) {
      return (count - done) % 2 ? next : r;
    }
    if (done >= kExactPowerSteps) return std::pow(base, static_cast<double>(count));
    const std::uint64_t steps = count - done < kRun ? count - done : kRun;
    for (std::uint64_t i = 0; i < steps; ++i) r = r * base;
    done += steps;
  }
  return r;
}

// Power(base, exponent): whole exponents by repeated multiplication (so negative bases work),
// others by exp(exponent * ln(base)). Faults surface as floating-point exception flags.
inline double PowerOf(double base, double exponent, double epsilon) {
  const double n = std::nearbyint(exponent);
  if (!(n >= -0x1p63 && n < 0x1p63)) {
    // An exponent that does not round to a 64-bit integer.
    std::feraiseexcept(FE_INVALID);
    return 0;
  }
  if (std::fabs(exponent - n) < epsilon) {
    const std::int64_t whole = static_cast<std::int64_t>(n);
    const std::uint64_t count =
        whole < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(whole) : whole;
    double r = RepeatedProduct(base, count);
    if (exponent < 0) r = 1 / r;
    return r;
  }
  return std::exp(exponent * std::log(base));
}

}  // namespace quendra
