#include "NoteNumber.h"

#include <cmath>

namespace {

// Round to the nearest integer, a half to the even neighbour, whatever rounding mode is set.
double RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;  // exact for every finite double
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace

std::uint8_t NoteNumber(double x, std::int32_t range, std::int32_t half) {
  const double product = static_cast<double>(range) * x;
  if (!std::isfinite(product)) throw EInvalidOp();
  const double rounded = RoundHalfEven(product);
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (!(rounded >= -kTwoTo63 && rounded < kTwoTo63)) throw EInvalidOp();
  const auto r = static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded));
  // Unsigned arithmetic keeps the two's complement low bits without signed overflow.
  const auto h = static_cast<std::uint64_t>(static_cast<std::int64_t>(half));
  return static_cast<std::uint8_t>(r - h + 60u);
}
