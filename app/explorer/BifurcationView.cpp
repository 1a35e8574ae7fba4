/*
 * Draws a parameter sweep as a density picture and turns mouse gestures into requests. Arriving
 * columns are kept in FColumns and counted per pixel in FHits; painting turns the counts into the
 * image FDots only when they have changed. The kept values let Rebuild count again whenever the
 * plot's size or ranges change. FHits, FHitsSize and the mapping must describe the same plot area,
 * so Reset and resizeEvent both go through Rebuild.
 */
#include "BifurcationView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "PlotFrame.h"
#include "PlotMarker.h"

namespace {

// A press and release closer than this is a click, not a box.
constexpr int kClickSlop = 4;
constexpr int kSaturation = 64;  // hits beyond which a pixel is as dark as it gets

// Grey level of a pixel hit n times: what translucent dots drawn one over another leave of white.
const std::array<std::uint8_t, kSaturation + 1>& GreyOfHits() {
  // Computed once, on first use. No hits leave 255 (white), two leave 255 * 0.7 * 0.7 = 125 and
  // three 87; from 18 hits on the level rounds to 0, well before the table ends.
  static const auto table = [] {
    std::array<std::uint8_t, kSaturation + 1> grey{};
    for (int n = 0; n <= kSaturation; ++n)
      grey[n] = static_cast<std::uint8_t>(
          std::lround(255.0 * std::pow(1.0 - TBifurcationView::kDotAlpha, n)));
    return grey;
  }();
  return table;
}

}  // namespace

TBifurcationView::TBifurcationView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(kLeastSize);
  setCursor(Qt::CrossCursor);
}

// Worked out afresh from the widget's size, the sweep and the range of x, so it can't go stale;
// loops over many columns take it once and pass it on.
TWorldMapping TBifurcationView::Mapping() const {
  return PlotMapping(size(), FSweep.from, FSweep.to, FY1, FY2);
}

QRect TBifurcationView::PlotArea() const {
  return PlotRect(Mapping());
}

QPointF TBifurcationView::ToPixel(double p, double x) const {
  const TWorldMapping m = Mapping();
  return {m.XToPixel(p), m.YToPixel(x)};
}

double TBifurcationView::PixelToP(double px) const {
  return Mapping().PixelToWorldX(px);
}

double TBifurcationView::PixelToY(double py) const {
  return Mapping().PixelToWorldY(py);
}

// The ranges and the emptied columns must be in place before Rebuild, which reads them all. A
// negative count gives no columns.
void TBifurcationView::Reset(const TSweep& sweep, double y1, double y2) {
  FSweep = sweep;
  FY1 = y1;
  FY2 = y2;
  FColumns.assign(std::max(sweep.count, 0), {});
  Rebuild();
}

void TBifurcationView::SetMarker(double p) {
  FMarker = p;
  update();
}

void TBifurcationView::SetLetter(const QString& letter) {
  FLetter = letter;
  update();
}

// A column that arrived without values counts the same as one that has not arrived.
int TBifurcationView::ColumnsWithDots() const {
  return static_cast<int>(
      std::count_if(FColumns.begin(), FColumns.end(), [](const auto& c) { return !c.empty(); }));
}

// Values for a column still empty are simply added to the hits. Replacing a column can't be done
// by subtracting its old values, since a count stopped at kSaturation no longer tells how many
// fell there. Columns outside the sweep are ignored.
void TBifurcationView::AddColumns(const std::vector<TSweepColumn>& columns) {
  const int count = static_cast<int>(FColumns.size());
  const TWorldMapping m = Mapping();
  for (const TSweepColumn& column : columns) {
    if (column.column < 0 || column.column >= count) continue;
    const bool replaces = !FColumns[column.column].empty();
    FColumns[column.column] = column.values;
    if (!replaces) {
      Accumulate(m, column.column, column.values);
      continue;
    }
    // A settled column takes its sketch's place: its pixel column is counted afresh from every
    // sweep column that falls on it.
    const int col = PixelColumn(m, column.column);
    // The values are already stored, so a column that falls outside the plot needs no recount.
    if (col < 0 || col >= FHitsSize.width()) continue;
    for (int y = 0; y < FHitsSize.height(); ++y)
      FHits[static_cast<std::size_t>(y) * FHitsSize.width() + col] = 0;
    // Widens to the run of neighbouring sweep columns that share this pixel column. With 1000
    // columns over 250 pixels about four share each one, and clearing the pixels has wiped the
    // dots of them all.
    int first = column.column, last = column.column;
    while (first > 0 && PixelColumn(m, first - 1) == col) --first;
    while (last + 1 < count && PixelColumn(m, last + 1) == col) ++last;
    for (int c = first; c <= last; ++c) Accumulate(m, c, FColumns[c]);
  }
  FDotsStale = true;
  update();
}

// Counted from the plot's left edge, as FHits is; the result can lie outside the plot, so callers
// check it.
int TBifurcationView::PixelColumn(const TWorldMapping& m, int column) const {
  return static_cast<int>(std::lround(m.XToPixel(SweepValue(FSweep, column)))) - m.PlotLeft();
}

void TBifurcationView::Accumulate(const TWorldMapping& m, int column,
                                  const std::vector<double>& values) {
  const int col = PixelColumn(m, column);
  const int width = FHitsSize.width(), height = FHitsSize.height();
  if (col < 0 || col >= width) return;
  for (double v : values) {
    const double py = m.YToPixel(v) - m.PlotTop();
    // Written as a negation so that NaN is skipped too. The limits are those of rounding to a
    // valid row: -0.4 goes to row 0 and height - 0.6 to row height - 1.
    if (!(py > -0.5 && py < height - 0.5)) continue;
    // py + 0.5 is positive: truncating it rounds as lround does, without a library call for each
    // of a sweep's millions of values.
    const auto row = static_cast<std::size_t>(py + 0.5);
    std::uint16_t& hits = FHits[row * width + col];
    // The cap keeps each count a valid index into the grey table, whose last entry is kSaturation.
    if (hits < kSaturation) ++hits;
  }
}

// Counts every kept value again under the present mapping, so a resize needs no new sweep to show
// its dots at the right places.
void TBifurcationView::Rebuild() {
  const QRect plot = PlotArea();
  FHitsSize = plot.size();
  FHits.assign(static_cast<std::size_t>(FHitsSize.width()) * FHitsSize.height(), 0);
  const TWorldMapping m = Mapping();
  for (int c = 0; c < static_cast<int>(FColumns.size()); ++c) {
    if (!FColumns[c].empty()) Accumulate(m, c, FColumns[c]);
  }
  FDotsStale = true;
  update();
}

void TBifurcationView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Rebuild();
  // Sent after the recount, so a receiver finds the hits matching the new plot area.
  emit Resized();
}

void TBifurcationView::SetNote(const QString& note) {
  if (note == FNote) return;
  FNote = note;
  update();
}

// Paints from back to front: frame, dots, note, marker, then the box being dragged. However many
// batches of columns arrive between two paints, the hits are turned into an image once.
void TBifurcationView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (FSweep.count <= 0) {  // no letter to sweep: nothing to show, not even axes
    painter.fillRect(rect(), Qt::white);
    return;
  }
  const TWorldMapping m = Mapping();
  DrawPlotFrame(painter, m, size(), FLetter, QStringLiteral("x"), false, FTexts);

  if (FDotsStale) {
    FDots = QImage(FHitsSize, QImage::Format_ARGB32_Premultiplied);
    const auto& grey = GreyOfHits();
    for (int y = 0; y < FHitsSize.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(FDots.scanLine(y));
      const std::uint16_t* hits = &FHits[static_cast<std::size_t>(y) * FHitsSize.width()];
      for (int x = 0; x < FHitsSize.width(); ++x) {
        // Black at the dots' opacity over white, as premultiplied transparency over the frame.
        const int alpha = 255 - grey[hits[x]];
        // Premultiplied black has zero colour at any opacity, so alpha alone carries the density:
        // two hits give 255 - 125 = 130. Pixels without hits stay transparent and let the frame
        // show through.
        line[x] = qRgba(0, 0, 0, alpha);
      }
    }
    FDotsStale = false;
  }
  painter.drawImage(m.PlotLeft(), m.PlotTop(), FDots);

  if (!FNote.isEmpty()) {
    QFont bigger = painter.font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
    painter.setFont(bigger);
    painter.setPen(QColor(160, 0, 0));
    painter.drawText(PlotArea(), Qt::AlignCenter, FNote);
  }
  PaintPlotMarker(painter, m, FMarker, QPen(kMarkerColour, 1));
  if (FDragging) {
    painter.setPen(QPen(QColor(0, 0, 160), 1, Qt::DashLine));
    painter.setBrush(QColor(0, 0, 160, 30));
    painter.drawRect(QRect(FDragFrom, FDragTo).normalized());
  }
}

void TBifurcationView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  FDragging = true;
  // Both corners start at the press, so a release without movement measures 0 by 0 and counts as a
  // click.
  FDragFrom = FDragTo = event->position().toPoint();
}

void TBifurcationView::mouseMoveEvent(QMouseEvent* event) {
  if (!FDragging) return;
  FDragTo = event->position().toPoint();
  update();
}

// Sorts the gesture by its extent before clamping: under kClickSlop both ways it is a click,
// narrow but tall it is ignored, and otherwise it is a box. A drag from (100, 50) to (180, 52) is
// 80 by 2, so it zooms the parameter and leaves x alone.
void TBifurcationView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !FDragging) return;
  FDragging = false;
  FDragTo = event->position().toPoint();
  update();
  const QRect plot = PlotArea();
  const int dx = std::abs(FDragTo.x() - FDragFrom.x()), dy = std::abs(FDragTo.y() - FDragFrom.y());
  if (dx < kClickSlop && dy < kClickSlop) {
    // The press decides where a click lands, and one outside the plot asks for nothing.
    if (plot.contains(FDragFrom)) emit ValueClicked(PixelToP(FDragFrom.x()));
    return;
  }
  if (dx < kClickSlop) return;  // a vertical stroke is no range of p
  // The box, kept inside the plot; a flat box keeps the range of x.
  const int left = std::clamp(std::min(FDragFrom.x(), FDragTo.x()), plot.left(), plot.right());
  const int right = std::clamp(std::max(FDragFrom.x(), FDragTo.x()), plot.left(), plot.right());
  // Measured again after clamping: a drag wide enough in the margin can shrink to nothing at the
  // plot's edge.
  if (right - left < kClickSlop) return;
  double y1 = FY1, y2 = FY2;
  if (dy >= kClickSlop) {
    const int top = std::clamp(std::min(FDragFrom.y(), FDragTo.y()), plot.top(), plot.bottom());
    const int bottom = std::clamp(std::max(FDragFrom.y(), FDragTo.y()), plot.top(), plot.bottom());
    if (bottom - top >= kClickSlop) {
      // Pixel rows count downwards, so the box's bottom edge gives y1. A box whose height vanishes
      // in the clamping keeps the present range.
      y1 = PixelToY(bottom);
      y2 = PixelToY(top);
    }
  }
  emit BoxChosen(PixelToP(left), PixelToP(right), y1, y2);
}
