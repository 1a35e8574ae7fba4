#include "WorldMapping.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// A rectangle whose width or height comes near the largest double cannot be widened by the few
// pixels of margin that clipping adds without overflowing, so it is refused like any other bad one.
constexpr double kMaxWorldExtent = DBL_MAX / 64;

bool GoodRange(double lo, double hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi)) return false;
  const double extent = hi - lo;
  return extent > 0 && extent <= kMaxWorldExtent;
}

}  // namespace

bool TWorldMapping::SetWorld(double x1, double y1, double x2, double y2) {
  if (!GoodRange(x1, x2) || !GoodRange(y1, y2)) return false;
  FX1 = x1;
  FXW = x2 - x1;
  FY1 = y1;
  FYW = y2 - y1;
  UpdateScale();
  return true;
}

void TWorldMapping::SetPlotArea(int left, int top, int right, int bottom) {
  FLeft = left;
  FTop = top;
  FRight = std::max(right, left + 1);
  FBottom = std::max(bottom, top + 1);
  UpdateScale();
}

void TWorldMapping::UpdateScale() {
  FScaleX = (FRight - FLeft) / FXW;
  FScaleY = (FBottom - FTop) / FYW;
}

TTickSpacing::TTickSpacing(double lo, double hi, double pixelLength, double minPixelGap) {
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi)) return;
  if (!(pixelLength > 0) || !(minPixelGap > 0)) return;
  const double span = hi - lo;
  const double minStep = span * minPixelGap / pixelLength;
  if (!std::isfinite(minStep) || !(minStep > 0)) return;

  int exponent = static_cast<int>(std::floor(std::log10(minStep)));
  double power = std::pow(10.0, exponent);
  if (!(power > 0) || !std::isfinite(power)) return;
  double step = 0;
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * power;
    if (step >= minStep * (1 - 1e-12)) break;
  }
  if (step == 10.0 * power) ++exponent;
  if (!std::isfinite(step) || !(step > 0)) return;
  FStep = step;

  // Values are whole multiples of the step, so 0.3 prints as 0.3 and not as the sum of three 0.1.
  const double slack = 1e-9;
  const double first = std::ceil(lo / step - slack);
  const double last = std::floor(hi / step + slack);
  const double maxCount = std::floor(pixelLength / minPixelGap) + 2;
  for (double k = first; k <= last && FValues.size() < maxCount; ++k) {
    double value = k * step;
    if (std::fabs(value) < step * slack) value = 0.0;
    if (!FValues.empty() && value <= FValues.back()) break;  // steps below the resolution of lo
    FValues.push_back(value);
  }

  const double largest = std::max(std::fabs(lo), std::fabs(hi));
  FDecimals = std::max(0, -exponent);
  if (FDecimals > 9 || largest >= 1e12) FDecimals = -1;
  // Every tick is a whole multiple of 10^exponent: its digits run from the largest's first one
  // down to that place.
  const int digits = static_cast<int>(std::floor(std::log10(largest))) - exponent + 1;
  FSignificant = std::clamp(digits, 6, 17);
}
