#include "OrbitMarksView.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "MathImage.h"
#include "Orbits.h"

namespace {

std::int64_t StepsBetweenMarks(double pixelsPerStep) {
  if (!(pixelsPerStep > 0)) return 1;
  return std::max<std::int64_t>(
      1, static_cast<std::int64_t>(std::ceil(TOrbitMarksView::kSpacing / pixelsPerStep)));
}

void DrawMark(QPainter& painter, int orbit, QPointF at) {
  const double r = TOrbitMarksView::kSize / 2.0;
  switch (orbit) {
    case 0:
      painter.drawEllipse(at, r, r);
      break;
    case 1:
      painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
      break;
    default:
      painter.drawPolygon(QPolygonF{QPointF(at.x(), at.y() - r - 1),
                                    QPointF(at.x() + r, at.y() + r),
                                    QPointF(at.x() - r, at.y() + r)});
      break;
  }
}

}  // namespace

TOrbitMarksView::TOrbitMarksView(TMathImage& chart,
                                 std::function<TPerOrbit<const TFloatPointlist*>()> lists,
                                 std::function<TOrbitMask()> shown)
    : TChartOverlay(chart, QStringLiteral("OrbitMarks")),
      FLists(std::move(lists)),
      FShown(std::move(shown)) {}

bool TOrbitMarksView::Marked(int orbit, std::int64_t n, double pixelsPerStep) {
  const std::int64_t k = StepsBetweenMarks(pixelsPerStep);
  const std::int64_t offset = k * orbit / kOrbits;
  return ((n - offset) % k + k) % k == 0;
}

void TOrbitMarksView::paintEvent(QPaintEvent*) {
  const TWorldMapping& m = FChart.Mapping();
  const double pixelsPerStep = 1.0 / m.WorldPerPixelX();
  const std::int64_t k = StepsBetweenMarks(pixelsPerStep);
  const TPerOrbit<const TFloatPointlist*> lists = FLists();
  const TOrbitMask shown = FShown();
  QPainter painter(this);
  ClipToPlot(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::white);
  const double left = m.WorldX1();
  for (int i = 0; i < kOrbits; ++i) {
    if (!shown[i] || lists[i] == nullptr || lists[i]->IsEmpty()) continue;
    painter.setPen(QPen(OrbitColour(i), 2));
    const std::vector<TFloatPoint>& points = lists[i]->Points();
    // The points are the steps in order: from the first in view, every k-th that is marked.
    auto first = std::lower_bound(points.begin(), points.end(), left,
                                  [](const TFloatPoint& p, double x) { return p.x < x; });
    std::size_t j = static_cast<std::size_t>(first - points.begin());
    while (j < points.size() && !Marked(i, std::llround(points[j].x), pixelsPerStep)) ++j;
    for (; j < points.size(); j += static_cast<std::size_t>(k)) {
      const double px = m.XToPixel(points[j].x);
      if (px > m.PlotRight() + kSize) break;
      // A value far off the plot would overflow the painter's coordinates.
      const double y =
          std::clamp(points[j].y, m.WorldY1() - m.WorldYW(), m.WorldY1() + 2 * m.WorldYW());
      if (std::isfinite(y)) DrawMark(painter, i, QPointF(px, m.YToPixel(y)));
    }
  }
}
