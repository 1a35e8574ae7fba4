/*
 * Draws vertical marker lines with labels, singly or as a set. The single painter takes its label
 * row from the caller, while the set painter gets its places from PlotMarkerLabelRects, which
 * moves colliding labels down. A set needs two passes, since a line drawn after a label could
 * cross it.
 */
#include "PlotMarker.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

void PaintPlotMarker(QPainter& painter, const TWorldMapping& m, double worldX, const QPen& pen,
                     const QString& label, int labelRow) {
  const double px = m.XToPixel(worldX);
  // Written as a negation so that a NaN position is rejected too, before it reaches lround.
  if (!(px >= m.PlotLeft() && px <= m.PlotRight())) return;
  const int x = static_cast<int>(std::lround(px));
  painter.setPen(pen);
  painter.drawLine(x, m.PlotTop(), x, m.PlotBottom());
  if (label.isEmpty()) return;
  const QFontMetrics metrics(painter.font());
  const int width = metrics.horizontalAdvance(label);
  // With the plot ending at 200, a line at 180 and a label 30 wide, 213 is too far, so the text
  // starts at 147 and ends three pixels before the line.
  const int left = x + 3 + width <= m.PlotRight() ? x + 3 : x - 3 - width;
  painter.drawText(left, m.PlotTop() + labelRow * metrics.lineSpacing() + metrics.ascent() + 1,
                   label);
}

namespace {

// The pixel column of a marker's line, or nothing outside the plot area.
std::optional<int> LineColumn(const TWorldMapping& m, double worldX) {
  const double px = m.XToPixel(worldX);
  if (!(px >= m.PlotLeft() && px <= m.PlotRight())) return std::nullopt;
  return static_cast<int>(std::lround(px));
}

}  // namespace

std::vector<QRect> PlotMarkerLabelRects(const QFontMetrics& metrics, const TWorldMapping& m,
                                        std::span<const TPlotMarker> markers) {
  // Indexed like markers, so a skipped one keeps its empty rectangle, which PaintPlotMarkers
  // passes over.
  std::vector<QRect> rects(markers.size());
  std::vector<QRect> placed;
  // Placed from left to right, so that the labels of one step come one right under another.
  std::vector<std::size_t> order(markers.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return markers[a].worldX < markers[b].worldX;
  });
  for (const std::size_t k : order) {
    const std::optional<int> x = LineColumn(m, markers[k].worldX);
    if (!x || markers[k].label.isEmpty()) continue;
    const int width = metrics.horizontalAdvance(markers[k].label) + 4;
    const int left = *x + 2 + width <= m.PlotRight() ? *x + 2 : *x - 2 - width;
    QRect box(left, m.PlotTop() + 1, width, metrics.height());
    // The first row free of the labels already placed; rows are whole lines of text.
    for (bool moved = true; moved;) {
      moved = false;
      for (const QRect& other : placed) {
        if (!box.intersects(other)) continue;
        // bottom() is the last row inside the rectangle: a label at top 11, 15 high, ends at 25
        // and the next starts at 26.
        box.moveTop(other.bottom() + 1);
        moved = true;
      }
    }
    placed.push_back(box);
    rects[k] = box;
  }
  return rects;
}

void PaintPlotMarkers(QPainter& painter, const TWorldMapping& m,
                      std::span<const TPlotMarker> markers) {
  for (const TPlotMarker& marker : markers) {
    const std::optional<int> x = LineColumn(m, marker.worldX);
    if (!x) continue;
    painter.setPen(marker.pen);
    painter.drawLine(*x, m.PlotTop(), *x, m.PlotBottom());
  }
  const std::vector<QRect> rects = PlotMarkerLabelRects(painter.fontMetrics(), m, markers);
  for (std::size_t k = 0; k < markers.size(); ++k) {
    if (rects[k].isEmpty()) continue;
    painter.fillRect(rects[k], Qt::white);
    painter.setPen(QPen(markers[k].pen.color()));
    painter.drawText(rects[k], Qt::AlignCenter, markers[k].label);
  }
}
