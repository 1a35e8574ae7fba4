/*
 * Arranges legend entries in rows and paints them as a strip, either into a given area or below a
 * copy of a picture. Place decides the positions for both measuring and painting, so the height
 * LegendHeight reports matches what PaintLegend fills, provided both get the same width.
 * WithLegend works in logical pixels and converts to image pixels only for the size of the new
 * picture.
 */
#include "ChartLegend.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "OrbitMarks.h"

namespace {

constexpr int kPadding = 6;  // around the strip and between entries
constexpr int kSampleWidth = 24;

// Points into the legend's own entries, so the legend must outlive the placement and stay
// unchanged.
struct TPlacedEntry {
  const TLegendEntry* entry;
  QRect box;
};

int EntryWidth(const TLegendEntry& entry, const QFontMetrics& metrics) {
  return (entry.lineSample ? kSampleWidth + 4 : 0) + metrics.horizontalAdvance(entry.text);
}

std::vector<TPlacedEntry> Place(const TChartLegend& legend, const QRect& area) {
  const QFontMetrics metrics(legend.font);
  const int rowHeight = metrics.height();
  std::vector<TPlacedEntry> placed;
  int x = area.left() + kPadding, y = area.top() + kPadding;
  for (const TLegendEntry& entry : legend.entries) {
    const int width = EntryWidth(entry, metrics);
    // In an area 200 wide, entries of 100 and 90 start at 6 and 118; the second would end at 208,
    // beyond 193, and wraps. The first test keeps an entry too wide for any row from leaving an
    // empty row before it.
    if (x > area.left() + kPadding && x + width > area.right() - kPadding) {
      x = area.left() + kPadding;
      y += rowHeight + kPadding / 2;
    }
    placed.push_back({&entry, QRect(x, y, width, rowHeight)});
    x += width + 2 * kPadding;
  }
  return placed;
}

}  // namespace

int LegendHeight(const TChartLegend& legend, int width) {
  if (legend.entries.empty()) return 0;
  // The height of 1 is arbitrary, as Place ignores it. One row 16 high ends at 21, which makes a
  // strip of 21 + 1 + 6 = 28.
  const std::vector<TPlacedEntry> placed = Place(legend, QRect(0, 0, width, 1));
  return placed.back().box.bottom() + 1 + kPadding;
}

void PaintLegend(QPainter& painter, const QRect& area, const TChartLegend& legend) {
  const int height = LegendHeight(legend, area.width());
  if (height == 0) return;
  painter.save();
  painter.setClipping(false);
  painter.fillRect(QRect(area.left(), area.top(), area.width(), height), Qt::white);
  // A thin rule between the chart and its legend.
  painter.setPen(QPen(QColor(128, 128, 128), 1));
  painter.drawLine(area.left(), area.top(), area.right(), area.top());
  painter.setFont(legend.font);
  // Switched on after the rule is drawn, which keeps that line sharp.
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const auto& [entry, box] : Place(legend, area)) {
    int textLeft = box.left();
    if (entry->lineSample) {
      // A bar as thick as the orbit's line (a rectangle, so that vector pictures hold the
      // orbits' lines only as lines).
      const double thickness = std::max(1.0, legend.lineWidth);
      painter.fillRect(
          QRectF(box.left(), box.center().y() + 0.5 - thickness / 2, kSampleWidth, thickness),
          entry->colour);
      if (entry->mark >= 0) {
        painter.save();
        painter.setBrush(Qt::white);
        painter.setPen(QPen(entry->colour, kOrbitMarkPen));
        PaintOrbitMark(painter, OrbitMarkShape(entry->mark),
                       QPointF(box.left() + kSampleWidth / 2.0, box.center().y() + 0.5));
        painter.restore();
      }
      textLeft += kSampleWidth + 4;
    }
    painter.setPen(entry->colour);
    // QRect's right edge is inclusive, so the + 1 gives the text its full measured width.
    painter.drawText(QRect(textLeft, box.top(), box.right() - textLeft + 1, box.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, entry->text);
  }
  painter.restore();
}

QImage WithLegend(const QImage& chart, const TChartLegend& legend) {
  const double ratio = chart.devicePixelRatio();
  const int width = static_cast<int>(std::lround(chart.width() / ratio));
  const int chartHeight = static_cast<int>(std::lround(chart.height() / ratio));
  const int legendHeight = LegendHeight(legend, width);
  // At ratio 2 a picture of 800 by 600 with a strip 28 high becomes 800 by 656. Rounding up keeps
  // the last row of the strip at fractional ratios. Without entries the size stays the same.
  QImage out(chart.width(), chart.height() + static_cast<int>(std::ceil(legendHeight * ratio)),
             QImage::Format_RGB32);
  out.setDevicePixelRatio(ratio);
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.drawImage(QPointF(0, 0), chart);
  PaintLegend(painter, QRect(0, chartHeight, width, legendHeight), legend);
  return out;
}
