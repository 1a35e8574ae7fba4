// The chart and the last run taken home: the values as CSV, the picture as PNG or SVG. Every file
// is written beside its place and renamed over it only once complete, so a full disk or a refused
// folder leaves nothing half-written; each saver answers "" or the system's reason.
#pragma once

#include <QColor>
#include <QIODevice>
#include <QImage>
#include <QPolygonF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "AtomicSave.h"
#include "ChartLegend.h"
#include "LongSave.h"
#include "MathImage.h"
#include "PlotMarker.h"

// A long export's progress: told the part done and the whole (rows, or points drawn) every few
// thousand of them; answers false to stop, and the export then answers kExportCancelled and leaves
// nothing.
using TExportProgress = std::function<bool(std::size_t done, std::size_t total)>;
inline const QString& kExportCancelled = kSaveCancelled;

// Header n,x1,x2,x3, then one line for each point of the lists in their order: n and the three
// values as %.17g with a point as decimal separator, whatever the locale (the CSV convention).
QString WriteOrbitCsv(QIODevice& out, const TFloatPointlist& points1,
                      const TFloatPointlist& points2, const TFloatPointlist& points3,
                      const TExportProgress& progress = {});
QString SaveOrbitCsv(const QString& path, const TFloatPointlist& points1,
                     const TFloatPointlist& points2, const TFloatPointlist& points3,
                     const TExportProgress& progress = {});

// The chart as shown, at the pixels of its image.
QString SaveChartPng(const QString& path, const QImage& image);

struct TChartOrbit {
  const TFloatPointlist* points;
  QColor colour;
  double width = 1;                // of the line, in pixels
  bool dashedOverEarlier = false;  // dashed where it runs on top of an orbit before it in the list
  // The orbit (from 0) whose shape it carries along its line (OrbitMarks.h); -1 for none.
  int mark = -1;
};

// The pieces of a list that show in the chart's world rectangle, in pixels of its mapping: a
// polyline for each stretch that stays inside.
std::vector<QPolygonF> VisiblePolylines(const TFloatPointlist& list, const TWorldMapping& mapping);

// The chart drawn again as vectors: its size, world rectangle and axes, the given orbits in their
// colours, each with its shapes where it carries them, and the marked steps over them as the
// screen shows them (PaintPlotMarkers); with a legend, the legend below it.
QString WriteChartSvg(QIODevice& out, TMathImage& chart, const std::vector<TChartOrbit>& orbits,
                      const std::vector<TPlotMarker>& markers, const TChartLegend* legend = nullptr,
                      const TExportProgress& progress = {});
QString SaveChartSvg(const QString& path, TMathImage& chart, const std::vector<TChartOrbit>& orbits,
                     const std::vector<TPlotMarker>& markers, const TChartLegend* legend = nullptr,
                     const TExportProgress& progress = {});
