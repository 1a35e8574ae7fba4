#include "SeparationPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "PlotFrame.h"

namespace {

constexpr double kMinSteps = 20;
// Distances of doubles below this are rounding (two values near 1 one unit in the last place
// apart): the range stops there.
constexpr double kLowestLog = -17;

double LogDistance(double a, double b) {
  const double d = std::fabs(a - b);
  return d > 0 && std::isfinite(d) ? std::log10(d) : NAN;
}

}  // namespace

TSeparationPlot::TSeparationPlot(const TRunSeparation& run,
                                 const std::array<QColor, kRunOrbits>& colours, QWidget* parent)
    : QWidget(parent), FRun(run), FColours(colours) {
  setObjectName(QStringLiteral("SeparationPlot"));
  setMinimumSize(360, 220);
}

void TSeparationPlot::SetShown(const TOrbitMask& shown) {
  FShown = shown;
  Refresh();
}

bool TSeparationPlot::PairShown(int pair) const {
  return FShown[kOrbitPairs[pair][0]] && FShown[kOrbitPairs[pair][1]];
}

std::array<QColor, 2> TSeparationPlot::PairColours(int pair) const {
  return {FColours[kOrbitPairs[pair][1]], FColours[kOrbitPairs[pair][0]]};
}

void TSeparationPlot::Refresh() {
  // Only the steps added since the last call are looked at, unless a new run or another choice of
  // orbits asks for all of them.
  const std::size_t count = FRun.Values(0).size();
  if (FScanned == 0 || count < FScanned || FScannedShown != FShown) {
    FScanned = 0;
    FScannedShown = FShown;
    FLowest = INFINITY;
    FHighest = -INFINITY;
  }
  for (int k = 0; k < static_cast<int>(kOrbitPairs.size()); ++k) {
    if (!PairShown(k)) continue;
    const auto [i, j] = kOrbitPairs[k];
    const std::vector<double>& a = FRun.Values(i);
    const std::vector<double>& b = FRun.Values(j);
    for (std::size_t n = FScanned; n < count; ++n) {
      const double y = LogDistance(a[n], b[n]);
      if (std::isnan(y)) continue;
      FLowest = std::min(FLowest, y);
      FHighest = std::max(FHighest, y);
    }
  }
  FScanned = count;
  const bool none = FLowest > FHighest;
  FY1 = std::floor(std::max(none ? -10 : FLowest, kLowestLog)) - 0.5;
  FY2 = std::max(std::ceil(none ? 0 : FHighest), 0.0) + 0.5;
  update();
}

void TSeparationPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const double steps = std::max<double>(kMinSteps, static_cast<double>(FRun.Steps()));
  const TWorldMapping m = PlotMapping(size(), 0, steps, FY1, FY2);
  DrawPlotFrame(painter, m, size(), QStringLiteral("n"), QStringLiteral("log₁₀|Δ|"), false, FTexts);
  painter.setRenderHint(QPainter::Antialiasing);

  for (int k = 0; k < static_cast<int>(kOrbitPairs.size()); ++k) {
    if (!PairShown(k)) continue;
    const auto [i, j] = kOrbitPairs[k];
    const std::vector<double>& a = FRun.Values(i);
    const std::vector<double>& b = FRun.Values(j);
    const std::array<QColor, 2> colours = PairColours(k);
    QPainterPath curve;
    QPainterPath rings;
    bool open = false;
    for (std::size_t n = 0; n < a.size(); ++n) {
      const double y = LogDistance(a[n], b[n]);
      const bool reset = FRun.ResetAt(i, static_cast<std::int64_t>(n)) ||
                         FRun.ResetAt(j, static_cast<std::int64_t>(n));
      if (std::isnan(y)) {
        open = false;
        continue;
      }
      const QPointF p(m.XToPixel(static_cast<double>(n)), m.YToPixel(std::max(y, FY1)));
      if (reset) rings.addEllipse(p, 3, 3);
      if (open && !reset) {
        curve.lineTo(p);
      } else {
        curve.moveTo(p);
        open = true;
      }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours[0], 1.5));
    painter.drawPath(curve);
    QPen dashes(colours[1], 1.5, Qt::CustomDashLine);
    dashes.setDashPattern({4, 4});
    painter.setPen(dashes);
    painter.drawPath(curve);
    painter.setPen(QPen(colours[1], 1));
    painter.drawPath(rings);

    const TSeparationFit fit = FRun.Fit(k);
    if (fit.Fitted()) {
      // The line of slope λ̂ over its phase and a few steps either side of it, in log10.
      const double n1 = std::max(0.0, static_cast<double>(fit.first) - 5);
      const double n2 = static_cast<double>(fit.last) + 5;
      const auto yAt = [&](double n) { return (fit.intercept + fit.slope * n) / std::log(10.0); };
      painter.setPen(QPen(kFitColour, 2));
      painter.drawLine(QPointF(m.XToPixel(n1), m.YToPixel(yAt(n1))),
                       QPointF(m.XToPixel(n2), m.YToPixel(yAt(n2))));
    }
  }
}
