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

#include "MathImage.h"

// Runs `write` on a temporary file in the folder of `path` and puts it in place when `write`
// answered "" and everything reached the disk.
QString SaveAtomically(const QString& path, const std::function<QString(QIODevice&)>& write);

// A long export's progress: told the part done and the whole (rows, or points drawn) every few
// thousand of them; answers false to stop, and the export then answers kExportCancelled and leaves
// nothing.
using TExportProgress = std::function<bool(std::size_t done, std::size_t total)>;
extern const QString kExportCancelled;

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
};

// The pieces of a list that show in the chart's world rectangle, in pixels of its mapping: a
// polyline for each stretch that stays inside.
std::vector<QPolygonF> VisiblePolylines(const TFloatPointlist& list, const TWorldMapping& mapping);

// The chart drawn again as vectors: its size, world rectangle and axes, the given orbits in their
// colours and the parting marker when there is one.
QString WriteChartSvg(QIODevice& out, TMathImage& chart, const std::vector<TChartOrbit>& orbits,
                      std::optional<std::int32_t> markerStep, const TExportProgress& progress = {});
QString SaveChartSvg(const QString& path, TMathImage& chart, const std::vector<TChartOrbit>& orbits,
                     std::optional<std::int32_t> markerStep, const TExportProgress& progress = {});
