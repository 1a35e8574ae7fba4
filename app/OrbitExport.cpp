/*
 * Writes orbit values as CSV and the chart as PNG or SVG. The savers wrap a writer in
 * SaveAtomically, which gives it a temporary file and commits it when the writer answers an empty
 * string; any other answer, kExportCancelled included, discards the file and goes back to the
 * caller. For SVG, VisiblePolylines first cuts the orbits to the world rectangle, and
 * WriteChartSvg then draws the pieces over the axes, asking `progress` between portions.
 */
#include "OrbitExport.h"

#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <charconv>
#include <string>

#include "ChartAxes.h"
#include "LineClip.h"
#include "Orbits.h"
#include "PartingMarkerView.h"
#include "PolylineWalk.h"

QString SaveAtomically(const QString& path, const std::function<QString(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const QString failure = write(file);
  if (!failure.isEmpty()) {
    // Drops the temporary file, so a file that already stood at `path` keeps its old content.
    file.cancelWriting();
    return failure;
  }
  // Flushes and syncs the temporary file, then renames it over `path`; a failed write before
  // makes this fail too, with the reason of that write.
  if (!file.commit()) return file.errorString();
  return {};
}

// Compared by value with an export's answer, so no real error text may equal it.
const QString kExportCancelled = QStringLiteral("cancelled");

namespace {

// Rows or points between two calls of an export's progress.
constexpr std::size_t kProgressEvery = 8192;

// Seventeen significant digits let a double be read back exactly. The longest finite result has 24
// characters (sign, 17 digits, point, e-308), so 32 are enough and the error code is not tested.
void AppendNumber(std::string& text, double value) {
  char digits[32];
  // %.17g, but never with the locale's decimal separator.
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
  text.append(digits, end.ptr);
}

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
    // Asked at rows 0, 8192, 16384 and so on, before the row is added; with no rows it is not
    // asked at all.
    if (progress && i % kProgressEvery == 0 && !progress(i, rows)) return kExportCancelled;
    // The three lists grow together; should one be shorter, its field stays empty.
    for (const TFloatPointlist* list : lists) {
      if (i < list->Count()) {
        AppendNumber(text, (*list)[i].x);
        break;
      }
    }
    for (const TFloatPointlist* list : lists) {
      text += ',';
      if (i < list->Count()) AppendNumber(text, (*list)[i].y);
    }
    text += '\n';
    // Text is gathered to about 64 KiB before a write; the last row goes out whatever the size.
    if (text.size() >= kChunk || i + 1 == rows) {
      if (out.write(text.data(), static_cast<qint64>(text.size())) < 0) return out.errorString();
      text.clear();
    }
  }
  // Text is left here just when there were no rows: the file then holds the header alone.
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
  return SaveAtomically(path, [&](QIODevice& out) {
    // The format is given explicitly, so the extension of `path` has no say in it.
    QImageWriter writer(&out, "png");
    return writer.write(image) ? QString() : writer.errorString();
  });
}

std::vector<QPolygonF> VisiblePolylines(const TFloatPointlist& list, const TWorldMapping& m) {
  std::vector<QPolygonF> lines;
  if (list.Count() < 2) return lines;
  const TClipRect clip{m.WorldX1(), m.WorldY1(), m.WorldX1() + m.WorldXW(),
                       m.WorldY1() + m.WorldYW()};
  const auto& points = list.Points();
  QPolygonF line;
  // A single point makes no line and is dropped; the buffer is emptied either way.
  auto flush = [&] {
    if (line.size() >= 2) lines.push_back(line);
    line.clear();
  };
  for (const auto& [first, last] : VisibleRanges(list, m.WorldX1(), m.WorldX1() + m.WorldXW())) {
    // Ends the line of the range before, so that two separate ranges are not joined by a stroke.
    flush();
    for (std::size_t i = first + 1; i < last; ++i) {
      const TLineSegment whole{points[i - 1].x, points[i - 1].y, points[i].x, points[i].y};
      // `whole` stays uncut for comparison. With a rectangle from x = 0 to 10, a level segment
      // from x = -2 to 2 is cut to 0 to 2; its changed start opens a new line at 0.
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
      // Just the end is added: the start is already the line's last point.
      line << QPointF(m.XToPixel(piece.x2), m.YToPixel(piece.y2));
      if (piece.x2 != whole.x2 || piece.y2 != whole.y2) flush();
    }
  }
  flush();
  return lines;
}

QString WriteChartSvg(QIODevice& out, TMathImage& chart, const std::vector<TChartOrbit>& orbits,
                      std::optional<std::int32_t> markerStep, const TExportProgress& progress) {
  const QSize size = chart.size();
  const TWorldMapping& m = chart.Mapping();
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // Text in points comes out as large as on the screen.
  svg.setResolution(chart.logicalDpiY());
  svg.setTitle(QStringLiteral("Quendra"));
  QPainter painter;
  if (!painter.begin(&svg)) return out.errorString();
  painter.fillRect(QRect(QPoint(0, 0), size), chart.Brush().color());
  TAxesTextCache texts;
  DrawAxes(painter, OrbitAxesLook(chart), m, size, texts);
  // Set after the axes are drawn, so it limits the orbits and the marker but not the axes.
  painter.setClipRect(chart.PlotArea());
  painter.setBrush(Qt::NoBrush);
  // All orbits are cut before any is drawn, because `progress` needs the total from its first
  // call.
  std::vector<std::vector<QPolygonF>> lines;
  std::size_t total = 0, drawn = 0;
  for (const TChartOrbit& orbit : orbits) {
    lines.push_back(VisiblePolylines(*orbit.points, m));
    // Counts segments, not points; VisiblePolylines gives lines of at least two points, so this
    // cannot go below 1.
    for (const QPolygonF& line : lines.back()) total += static_cast<std::size_t>(line.size() - 1);
  }
  for (std::size_t k = 0; k < orbits.size(); ++k) {
    painter.setPen(QPen(orbits[k].colour, 1));
    for (const QPolygonF& line : lines[k]) {
      // A whole series shown at once makes long lines: they go out in pieces that share their ends.
      for (qsizetype first = 0; first + 1 < line.size(); first += kProgressEvery) {
        if (progress && !progress(drawn, total)) {
          painter.end();
          return kExportCancelled;
        }
        // One extra point joins a piece to the next. A line of 20000 points goes out as 8193, 8193
        // and 3616 points, adding 8192 + 8192 + 3615 = 19999 segments to `drawn`.
        const qsizetype count = std::min<qsizetype>(kProgressEvery + 1, line.size() - first);
        painter.drawPolyline(line.constData() + first, static_cast<int>(count));
        drawn += static_cast<std::size_t>(count - 1);
      }
    }
  }
  if (markerStep) {
    const double x = m.XToPixel(*markerStep);
    // A marker step scrolled out of the plot is left out together with its label.
    if (x >= m.PlotLeft() && x <= m.PlotRight()) {
      painter.setPen(QPen(TPartingMarkerView::kColour, 1, Qt::DashLine));
      painter.drawLine(QPointF(x, m.PlotTop()), QPointF(x, m.PlotBottom()));
      painter.setFont(chart.Font());
      painter.drawText(QPointF(x + 3, m.PlotTop() + painter.fontMetrics().ascent() + 1),
                       TPartingMarkerView::Label(*markerStep));
    }
  }
  // Finishes the SVG document on `out`, which has to happen before SaveAtomically commits the
  // file.
  painter.end();
  return {};
}

QString SaveChartSvg(const QString& path, TMathImage& chart, const std::vector<TChartOrbit>& orbits,
                     std::optional<std::int32_t> markerStep, const TExportProgress& progress) {
  return SaveAtomically(path, [&](QIODevice& out) {
    return WriteChartSvg(out, chart, orbits, markerStep, progress);
  });
}
