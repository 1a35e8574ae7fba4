#include "SeparationPlot.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "PlotFrame.h"
#include "SeparationTexts.h"

namespace {

constexpr double kMinSteps = 20;
// Distances of doubles below this are rounding (two values near 1 one unit in the last place
// apart, about 1e-17): the range stops there.
constexpr double kLowestLog = -39;

// ln of a distance, NaN where it has none (0, or not finite). The natural logarithm, so that the
// fitted line's slope as a ruler measures it on the plot is λ̂ itself.
double LogOf(double distance) {
  return distance > 0 && std::isfinite(distance) ? std::log(distance) : NAN;
}

}  // namespace

TSeparationPlot::TSeparationPlot(const TRunSeparation& run,
                                 const std::array<QColor, kOrbits>& colours, QWidget* parent)
    : QWidget(parent), FRun(run), FColours(colours) {
  setObjectName(QStringLiteral("SeparationPlot"));
  setMinimumSize(360, 220);
}

void TSeparationPlot::SetShown(const TOrbitMask& shown) {
  FShown = shown;
  Refresh();
}

void TSeparationPlot::SetShadowDistances(TShadowDistances distances) {
  FShadowDistances = std::move(distances);
  FScanned = 0;
  Refresh();
}

std::span<const double> TSeparationPlot::ShadowDistances(int orbit) const {
  return FShadowDistances ? FShadowDistances(orbit) : std::span<const double>();
}

void TSeparationPlot::TakeIntoRange(double distance) {
  const double y = LogOf(distance);
  if (std::isnan(y)) return;
  FLowest = std::min(FLowest, y);
  FHighest = std::max(FHighest, y);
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
  bool again = FScanned == 0 || count < FScanned || FScannedShown != FShown;
  for (int i = 0; i < kOrbits; ++i) again = again || ShadowDistances(i).size() < FShadowScanned[i];
  if (again) {
    FScanned = 0;
    FShadowScanned = {};
    FScannedShown = FShown;
    FLowest = INFINITY;
    FHighest = -INFINITY;
  }
  for (int k = 0; k < static_cast<int>(kOrbitPairs.size()); ++k) {
    if (!PairShown(k)) continue;
    const auto [i, j] = kOrbitPairs[k];
    const std::vector<double>& a = FRun.Values(i);
    const std::vector<double>& b = FRun.Values(j);
    for (std::size_t n = FScanned; n < count; ++n) TakeIntoRange(std::fabs(a[n] - b[n]));
  }
  FScanned = count;
  for (int i = 0; i < kOrbits; ++i) {
    const std::span<const double> d = ShadowDistances(i);
    if (FShown[i]) {
      for (std::size_t k = FShadowScanned[i]; k < d.size(); ++k) TakeIntoRange(d[k]);
    }
    FShadowScanned[i] = d.size();
  }
  const bool none = FLowest > FHighest;
  FY1 = std::floor(std::max(none ? -23 : FLowest, kLowestLog)) - 0.5;
  FY2 = std::max(std::ceil(none ? 0 : FHighest), 0.0) + 0.5;
  update();
}

TWorldMapping TSeparationPlot::Mapping() const {
  const double steps = std::max<double>(kMinSteps, static_cast<double>(FRun.Steps()));
  return PlotMapping(size(), 0, steps, FY1, FY2);
}

void TSeparationPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TWorldMapping m = Mapping();
  DrawPlotFrame(painter, m, size(), QStringLiteral("n"), QStringLiteral("ln|Δ|"), false, FTexts);
  std::vector<std::pair<QPointF, QString>> fitLabels;
  for (int k = 0; k < static_cast<int>(kOrbitPairs.size()); ++k) {
    if (!PairShown(k)) continue;
    const auto [i, j] = kOrbitPairs[k];
    const std::vector<double>& a = FRun.Values(i);
    const std::vector<double>& b = FRun.Values(j);
    const std::array<QColor, 2> colours = PairColours(k);
    // Pieces from step to step, drawn with one-pixel pens: a long run's curve crosses itself many
    // times, which a wide or smoothed pen would have to fill as one shape.
    std::vector<QLineF> pieces;
    std::vector<QPointF> rings;
    std::optional<QPointF> previous;
    for (std::size_t n = 0; n < a.size(); ++n) {
      const double y = LogOf(std::fabs(a[n] - b[n]));
      const bool reset = FRun.ResetAt(i, static_cast<std::int64_t>(n)) ||
                         FRun.ResetAt(j, static_cast<std::int64_t>(n));
      if (std::isnan(y)) {
        previous.reset();
        continue;
      }
      const QPointF p(m.XToPixel(static_cast<double>(n)), m.YToPixel(std::max(y, FY1)));
      if (reset) rings.push_back(p);
      if (previous && !reset) pieces.emplace_back(*previous, p);
      previous = p;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours[0], 1));
    painter.drawLines(pieces.data(), static_cast<int>(pieces.size()));
    QPen dashes(colours[1], 1, Qt::CustomDashLine);
    dashes.setDashPattern({3, 3});
    painter.setPen(dashes);
    painter.drawLines(pieces.data(), static_cast<int>(pieces.size()));
    painter.setPen(QPen(colours[1], 1));
    for (const QPointF& ring : rings) painter.drawEllipse(ring, 3, 3);

    const TSeparationFit fit = FRun.Fit(k);
    if (fit.Fitted()) {
      // The line of slope λ̂ over its phase and a few steps either side of it, labelled at its
      // end with that slope: the number a ruler laid on the line measures in the axes' units.
      const double n1 = std::max(0.0, static_cast<double>(fit.first) - 5);
      const double n2 = static_cast<double>(fit.last) + 5;
      const auto yAt = [&](double n) { return fit.intercept + fit.slope * n; };
      const QPointF end(m.XToPixel(n2), m.YToPixel(yAt(n2)));
      painter.setPen(QPen(kFitColour, 2));
      painter.drawLine(QPointF(m.XToPixel(n1), m.YToPixel(yAt(n1))), end);
      fitLabels.push_back({end, SlopeText(fit, FLocale)});
    }
  }
  PaintShadowDistances(painter, m);
  // The slopes' numbers last, on white, so that no curve runs through them.
  painter.setFont(font());
  const QFontMetrics metrics(painter.font());
  std::vector<QRectF> placed;
  for (const auto& [end, text] : fitLabels) {
    QRectF box(end.x() + 4, end.y() - metrics.height(), metrics.horizontalAdvance(text) + 6,
               metrics.height());
    if (box.right() > m.PlotRight()) box.moveRight(end.x() - 4);
    if (box.top() < m.PlotTop()) box.moveTop(m.PlotTop());
    // Lines of several pairs often end near one another: a label moves down below any it meets.
    for (bool moved = true; moved;) {
      moved = false;
      for (const QRectF& other : placed) {
        if (!box.intersects(other)) continue;
        box.moveTop(other.bottom() + 1);
        moved = true;
      }
    }
    placed.push_back(box);
    painter.fillRect(box, Qt::white);
    painter.setPen(kFitColour);
    painter.drawText(box, Qt::AlignCenter, text);
  }
}

void TSeparationPlot::PaintShadowDistances(QPainter& painter, const TWorldMapping& m) {
  // Each orbit's distance from its shadow, dotted, broken where the two were equal.
  for (int i = 0; i < kOrbits; ++i) {
    if (!FShown[i]) continue;
    const std::span<const double> d = ShadowDistances(i);
    std::vector<QLineF> pieces;
    std::optional<QPointF> previous;
    for (std::size_t k = 0; k < d.size(); ++k) {
      const double y = LogOf(d[k]);
      if (std::isnan(y)) {
        previous.reset();
        continue;
      }
      const QPointF p(m.XToPixel(static_cast<double>(k + 1)), m.YToPixel(std::max(y, FY1)));
      if (previous) pieces.emplace_back(*previous, p);
      previous = p;
    }
    painter.setPen(QPen(FColours[i], 2, Qt::DotLine));
    painter.drawLines(pieces.data(), static_cast<int>(pieces.size()));
  }
}
