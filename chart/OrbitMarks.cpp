/*
 * Paints one orbit's marks by finding the first step in view that carries one, then striding
 * through the list by a fixed number of points. The scale in pixels per step sets the stride, and
 * the orbit's index shifts where it starts. The stride and the marked-step test take k from the
 * same helper, so the test is needed only to find the first mark.
 */
#include "OrbitMarks.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kShapes = 3;

std::int64_t StepsBetweenMarks(double pixelsPerStep) {
  // The negated test catches NaN as well as zero and negative widths. At 10 pixels a step, 36 / 10
  // rounds up to 4 steps, so marks stand 40 pixels apart.
  if (!(pixelsPerStep > 0)) return 1;
  return std::max<std::int64_t>(
      1, static_cast<std::int64_t>(std::ceil(kOrbitMarkSpacing / pixelsPerStep)));
}

}  // namespace

TOrbitMarkShape OrbitMarkShape(int orbit) {
  switch (orbit) {
    case 0:
      return TOrbitMarkShape::Circle;
    case 1:
      return TOrbitMarkShape::Square;
    default:
      return TOrbitMarkShape::Triangle;
  }
}

void PaintOrbitMark(QPainter& painter, TOrbitMarkShape shape, QPointF at) {
  const double r = kOrbitMarkSize / 2.0;
  switch (shape) {
    case TOrbitMarkShape::Circle:
      painter.drawEllipse(at, r, r);
      break;
    case TOrbitMarkShape::Square:
      painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
      break;
    case TOrbitMarkShape::Triangle:
      painter.drawPolygon(QPolygonF{QPointF(at.x(), at.y() - r - 1),
                                    QPointF(at.x() + r, at.y() + r),
                                    QPointF(at.x() - r, at.y() + r)});
      break;
  }
}

bool OrbitMarkedStep(int orbit, std::int64_t n, double pixelsPerStep) {
  const std::int64_t k = StepsBetweenMarks(pixelsPerStep);
  // With k = 10 the offsets are 0, 3 and 6, so orbit index 1 is marked at steps 3, 13, 23 and so
  // on.
  const std::int64_t offset = k * (orbit % kShapes) / kShapes;
  return ((n - offset) % k + k) % k == 0;
}

void PaintOrbitMarks(QPainter& painter, const TWorldMapping& m, int orbit,
                     const TFloatPointlist& list, const QColor& colour) {
  if (list.IsEmpty()) return;
  const double pixelsPerStep = 1.0 / m.WorldPerPixelX();
  const std::int64_t k = StepsBetweenMarks(pixelsPerStep);
  const TOrbitMarkShape shape = OrbitMarkShape(orbit);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::white);
  painter.setPen(QPen(colour, kOrbitMarkPen));
  const std::vector<TFloatPoint>& points = list.Points();
  // The points are the steps in order: from the first in view, every k-th that is marked.
  auto first = std::lower_bound(points.begin(), points.end(), m.WorldX1(),
                                [](const TFloatPoint& p, double x) { return p.x < x; });
  std::size_t j = static_cast<std::size_t>(first - points.begin());
  while (j < points.size() && !OrbitMarkedStep(orbit, std::llround(points[j].x), pixelsPerStep))
    ++j;
  // Adding k to the index advances k steps only because neighbouring points are neighbouring
  // steps.
  for (; j < points.size(); j += static_cast<std::size_t>(k)) {
    const double px = m.XToPixel(points[j].x);
    if (px > m.PlotRight() + kOrbitMarkSize) break;
    // A value far off the plot would overflow the painter's coordinates.
    const double y =
        std::clamp(points[j].y, m.WorldY1() - m.WorldYW(), m.WorldY1() + 2 * m.WorldYW());
    // Infinities have been clamped by now, but NaN passes through std::clamp and is dropped here.
    if (std::isfinite(y)) PaintOrbitMark(painter, shape, QPointF(px, m.YToPixel(y)));
  }
  painter.restore();
}
