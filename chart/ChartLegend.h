// The legend a picture of the chart carries when it leaves the window: what was iterated (the
// formula and its parameters) and each orbit shown, with a sample of its line and its starting
// value in its colour, and the orbit's shape on the sample where the chart shows the shapes. It is
// drawn as a strip below the chart, which stays as it was.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <vector>

struct TLegendEntry {
  QString text;
  QColor colour;
  bool lineSample = false;  // a short piece of the orbit's line before the text
  int mark = -1;            // the orbit (from 0) whose shape sits on the sample (OrbitMarks.h)
};

struct TChartLegend {
  std::vector<TLegendEntry> entries;  // laid out left to right, wrapping onto new rows
  QFont font;
  double lineWidth = 1;  // of the line samples
};

// The height of the strip for a picture `width` logical pixels wide.
int LegendHeight(const TChartLegend& legend, int width);
// Paints the strip into the top `LegendHeight` pixels of `area`, on white.
void PaintLegend(QPainter& painter, const QRect& area, const TChartLegend& legend);
// The picture with the strip added below it, at the picture's pixel ratio.
QImage WithLegend(const QImage& chart, const TChartLegend& legend);
