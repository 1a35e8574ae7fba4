/*
 * Writes the run's points as CSV text and draws the chart a second time as SVG, each onto a device
 * that is already open; the Save functions pass the same work to SaveAtomically(). For the SVG,
 * OrbitLines() splits an orbit into solid and dashed stretches, VisiblePolylines() clips them and
 * turns them into pixels, and WriteChartSvg() paints them over the axes and under the marks. The
 * lines of all orbits are worked out before the first is drawn, so that the progress can be told
 * the whole.
 */
#include "OrbitExport.h"

#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <charconv>
#include <string>

#include "ChartAxes.h"
#include "CsvNumber.h"
#include "LineClip.h"
#include "OrbitMarks.h"
#include "OrbitOverlap.h"
#include "Orbits.h"
#include "PolylineWalk.h"

namespace {

// Rows or points between two calls of an export's progress.
constexpr std::size_t kProgressEvery = 8192;

}  // namespace

QString WriteOrbitCsv(QIODevice& out, const TFloatPointlist& points1,
                      const TFloatPointlist& points2, const TFloatPointlist& points3,
                      const TExportProgress& progress) {
  const TFloatPointlist* const lists[] = {&points1, &points2, &points3};
  std::size_t rows = 0;
  for (const TFloatPointlist* list : lists) rows = std::max(rows, list->Count());
  std::string text = "n,x1,x2,x3\n";
  constexpr std::size_t kChunk = 1 << 16;
  for (std::size_t i = 0; i < rows; ++i) {
    // Asked before rows 0, 8192, 16384 and so on. On a stop, the text gathered since the last
    // write is dropped, and what the device already holds is left to the caller.
    if (progress && i % kProgressEvery == 0 && !progress(i, rows)) return kExportCancelled;
    // The three lists grow together; should one be shorter, its field stays empty.
    for (const TFloatPointlist* list : lists) {
      // n is the x of the first list that reaches this row; the break keeps it to a single field.
      if (i < list->Count()) {
        AppendCsvNumber(text, (*list)[i].x);
        break;
      }
    }
    for (const TFloatPointlist* list : lists) {
      text += ',';
      if (i < list->Count()) AppendCsvNumber(text, (*list)[i].y);
    }
    text += '\n';
    // Rows are gathered to 64 KiB before each write; the last row forces out whatever is left.
    if (text.size() >= kChunk || i + 1 == rows) {
      if (out.write(text.data(), static_cast<qint64>(text.size())) < 0) return out.errorString();
      text.clear();
    }
  }
  // Only the header can still be waiting here: with three empty lists the loop never runs, and the
  // output is the header line alone.
  if (!text.empty() && out.write(text.data(), static_cast<qint64>(text.size())) < 0)
    return out.errorString();
  return {};
}

QString SaveOrbitCsv(const QString& path, const TFloatPointlist& points1,
                     const TFloatPointlist& points2, const TFloatPointlist& points3,
                     const TExportProgress& progress) {
  return SaveAtomically(path, [&](QIODevice& out) {
    return WriteOrbitCsv(out, points1, points2, points3, progress);
  });
}

QString SaveChartPng(const QString& path, const QImage& image) {
  return SavePng(path, image);
}

// Clips segment by segment and joins neighbours as long as the ends they share were not cut. In a
// world rectangle from 0 to 10 both ways, the points (1,5), (5,13), (9,5) give two lines, here
// before the change to pixels: (1,5) to (3.5,10), and (6.5,10) to (9,5).
std::vector<QPolygonF> VisiblePolylines(const TFloatPointlist& list, const TWorldMapping& m) {
  std::vector<QPolygonF> lines;
  if (list.Count() < 2) return lines;
  const TClipRect clip{m.WorldX1(), m.WorldY1(), m.WorldX1() + m.WorldXW(),
                       m.WorldY1() + m.WorldYW()};
  const auto& points = list.Points();
  QPolygonF line;
  auto flush = [&] {
    // A single point draws no line, so it is dropped.
    if (line.size() >= 2) lines.push_back(line);
    line.clear();
  };
  for (const auto& [first, last] : VisibleRanges(list, m.WorldX1(), m.WorldX1() + m.WorldXW())) {
    // The line must not run on from one range into the next, which would draw a stroke across the
    // points left out between them.
    flush();
    for (std::size_t i = first + 1; i < last; ++i) {
      // The uncut segment is kept beside `piece`, so that comparing their ends tells which of them
      // the clipping moved.
      const TLineSegment whole{points[i - 1].x, points[i - 1].y, points[i].x, points[i].y};
      TLineSegment piece = whole;
      if (!ClipSegment(clip, piece)) {
        flush();
        continue;
      }
      // A piece that enters the rectangle starts a new line; one that leaves it ends the line.
      if (line.isEmpty() || piece.x1 != whole.x1 || piece.y1 != whole.y1) {
        flush();
        line << QPointF(m.XToPixel(piece.x1), m.YToPixel(piece.y1));
      }
      // Only the end is added: when the line goes on, its last point is already this segment's
      // start.
      line << QPointF(m.XToPixel(piece.x2), m.YToPixel(piece.y2));
      if (piece.x2 != whole.x2 || piece.y2 != whole.y2) flush();
    }
  }
  flush();
  return lines;
}

namespace {

// The orbit's line as polylines, each with whether it is drawn dashed over an earlier orbit.
std::vector<std::pair<QPolygonF, bool>> OrbitLines(const std::vector<TChartOrbit>& orbits,
                                                   std::size_t j, const TWorldMapping& m) {
  const TChartOrbit& orbit = orbits[j];
  std::vector<std::pair<QPolygonF, bool>> lines;
  std::vector<const TFloatPointlist*> beneath;
  if (orbit.dashedOverEarlier)
    for (std::size_t i = 0; i < j; ++i) beneath.push_back(orbits[i].points);
  // The first orbit, or one without dashedOverEarlier, has nothing to be compared with and goes
  // out whole and solid.
  if (beneath.empty()) {
    for (QPolygonF& line : VisiblePolylines(*orbit.points, m)) lines.emplace_back(line, false);
    return lines;
  }
  // How near counts as on top: one line width, but at least a pixel, in world units of y. A width
  // of 3 at 0.01 units a pixel gives 0.03; a width of 0.5 counts as 1 and gives 0.01.
  const double tolerance = std::max(1.0, orbit.width) * m.WorldPerPixelY();
  const TFloatPointlist& all = *orbit.points;
  for (const TOverlapStretch& s : SplitByOverlap(all, beneath, 0, all.Count(), tolerance)) {
    // VisiblePolylines() takes a whole list, so each stretch is copied into one of its own, and no
    // line mixes dashed and solid parts.
    TFloatPointlist stretch;
    for (std::size_t k = s.first; k < s.last; ++k) stretch.AddPoint(all[k].x, all[k].y);
    for (QPolygonF& line : VisiblePolylines(stretch, m)) lines.emplace_back(line, s.shared);
  }
  return lines;
}

}  // namespace

QString WriteChartSvg(QIODevice& out, TMathImage& chart, const std::vector<TChartOrbit>& orbits,
                      const std::vector<TPlotMarker>& markers, const TChartLegend* legend,
                      const TExportProgress& progress) {
  const QSize size = chart.size();
  const int legendHeight = legend != nullptr ? LegendHeight(*legend, size.width()) : 0;
  const QSize whole(size.width(), size.height() + legendHeight);
  // A copy: the user may pan or zoom the chart while the drawing lets messages through.
  const TWorldMapping m = chart.Mapping();
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  svg.setSize(whole);
  svg.setViewBox(QRect(QPoint(0, 0), whole));
  // Text in points comes out as large as on the screen.
  svg.setResolution(chart.logicalDpiY());
  svg.setTitle(QStringLiteral("Quendra"));
  QPainter painter;
  if (!painter.begin(&svg)) return out.errorString();
  painter.fillRect(QRect(QPoint(0, 0), size), chart.Brush().color());
  TAxesTextCache texts;
  DrawAxes(painter, OrbitAxesLook(chart), m, size, texts);
  // Set after the axes are drawn, so it cuts only what follows: the orbits, their shapes and the
  // marked steps.
  painter.setClipRect(chart.PlotArea());
  painter.setBrush(Qt::NoBrush);
  std::vector<std::vector<std::pair<QPolygonF, bool>>> lines;
  std::size_t total = 0, drawn = 0;
  for (std::size_t j = 0; j < orbits.size(); ++j) {
    lines.push_back(OrbitLines(orbits, j, m));
    // Counted in segments, as `drawn` is. VisiblePolylines() gives no line of fewer than two
    // points, so the subtraction cannot go below zero.
    for (const auto& line : lines.back()) total += static_cast<std::size_t>(line.first.size() - 1);
  }
  for (std::size_t j = 0; j < orbits.size(); ++j) {
    QPen pen(orbits[j].colour, orbits[j].width);
    if (orbits[j].width > 1) {
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
    }
    for (const auto& [line, dashed] : lines[j]) {
      painter.setPen(dashed ? TMathImage::DashedOver(pen) : pen);
      // A whole series shown at once makes long lines: they go out in pieces that share their ends.
      for (qsizetype first = 0; first + 1 < line.size(); first += kProgressEvery) {
        if (progress && !progress(drawn, total)) {
          painter.end();
          return kExportCancelled;
        }
        // One point more than the step, so that the next piece starts where this one ends. A line
        // of 10000 points goes out as 8193 points and then 1808, which is 8192 + 1807 = 9999
        // segments, none twice.
        const qsizetype count = std::min<qsizetype>(kProgressEvery + 1, line.size() - first);
        painter.drawPolyline(line.constData() + first, static_cast<int>(count));
        drawn += static_cast<std::size_t>(count - 1);
      }
    }
  }
  // A second pass once all the lines are down, so that no later orbit's line covers an earlier
  // one's shapes.
  for (const TChartOrbit& orbit : orbits)
    if (orbit.mark >= 0) PaintOrbitMarks(painter, m, orbit.mark, *orbit.points, orbit.colour);
  painter.setFont(chart.Font());
  PaintPlotMarkers(painter, m, markers);
  if (legend != nullptr) {
    // The legend lies below the chart, outside the plot area, and would be cut away entirely by
    // the clip.
    painter.setClipping(false);
    PaintLegend(painter, QRect(0, size.height(), size.width(), legendHeight), *legend);
  }
  // The generator completes its document when painting ends, so this has to come before the caller
  // finishes with the device.
  painter.end();
  return {};
}

QString SaveChartSvg(const QString& path, TMathImage& chart, const std::vector<TChartOrbit>& orbits,
                     const std::vector<TPlotMarker>& markers, const TChartLegend* legend,
                     const TExportProgress& progress) {
  return SaveAtomically(path, [&](QIODevice& out) {
    return WriteChartSvg(out, chart, orbits, markers, legend, progress);
  });
}
