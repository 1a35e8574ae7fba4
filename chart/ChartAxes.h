// The axes of the chart: the margins they need around the plot area and their drawing.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <unordered_map>

#include "WorldMapping.h"

struct TAxesLook {
  QString xLabel, yLabel;
  bool zeroLines = false;
  QColor axesColor, zeroLinesColor;
  bool arrows = false;
  QFont font;
  QColor fontColor;
};

// The program's axes: grey axes, tick numbers and labels, black zero lines, no arrows. The chart of
// a run, its saved picture and the explorer's plots all look like this.
inline const QColor kAxesGrey{128, 128, 128};
TAxesLook PlainAxesLook(const QString& xLabel, const QString& yLabel, bool zeroLines,
                        const QFont& font);

struct TChartMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Measures of the axes' texts in one font on one kind of paint device, kept from one drawing of
// the axes to the next: a run draws them every hundred steps with mostly the same numbers, and
// measuring a text means shaping it anew each time. A change of font, resolution or locale starts
// afresh. Against measuring and formatting every text anew, a redraw after a pan takes 117 us
// against 163 (chart_bench BM_RedrawAfterPan), a rescale of a run 80 us against 111
// (BM_ClearAndAxes/0), 100,000 steps at note length 0 263 ms of CPU against 303 (app_bench);
// chart_bench BM_AxesTexts keeps both ways side by side (95 us against 113).
class TAxesTextCache {
 public:
  // Sets the font on the painter and answers its metrics there.
  const QFontMetricsF& Metrics(QPainter& painter, const QFont& font);
  double Width(const QString& text);  // the advance in the font of the last Metrics call
  const QString& TickText(double value, int decimals, int significant = 6);

 private:
  struct TTickKey {
    quint64 valueBits;  // so that -0 and 0, which print differently, stay apart
    int decimals;
    int significant;
    bool operator==(const TTickKey&) const = default;
  };
  struct TTickKeyHash {
    size_t operator()(const TTickKey& key) const noexcept {
      return std::hash<quint64>()((key.valueBits * 31 + static_cast<quint64>(key.decimals)) * 31 +
                                  static_cast<quint64>(key.significant));
    }
  };

  QFont FFont;
  int FDpiX = 0, FDpiY = 0;
  double FRatio = 0;
  std::optional<QFontMetricsF> FMetrics;
  // Tick numbers are a few characters long; Qt's own string hash costs more than their lookup.
  // With QHash for both tables a redraw after a pan takes 140 us against 118, a rescale 99 us
  // against 79 (chart_bench, same run).
  struct TShortTextHash {
    size_t operator()(const QString& text) const noexcept {
      size_t hash = 14695981039346656037u;  // FNV-1a
      for (const QChar c : text) hash = (hash ^ c.unicode()) * 1099511628211u;
      return hash;
    }
  };
  std::unordered_map<QString, double, TShortTextHash> FWidths;
  QLocale FLocale;
  std::unordered_map<TTickKey, QString, TTickKeyHash> FTickTexts;
};

// The plot area of a chart of the given size with these margins, as a rectangle of pixels.
QRect PlotAreaOf(QSize size, const TChartMargins& margins);

// Margins that leave room for the tick numbers, the labels and the arrowheads. The left margin
// depends on the numbers of the y axis and so on the world's y range.
TChartMargins AxesMargins(QPainter& painter, const TAxesLook& look, const TWorldMapping& mapping,
                          QSize size, TAxesTextCache& texts);

// Draws the axes just outside the plot area of the mapping (along its bottom and its left edge) so
// that zero lines on the plot area's edges do not hide them, then the tick marks, their numbers,
// the labels and the zero lines. Leaves the painter's pen, brush, font and clipping changed.
void DrawAxes(QPainter& painter, const TAxesLook& look, const TWorldMapping& mapping, QSize size,
              TAxesTextCache& texts);

// The text of a tick value with the given number of decimals (-1: exponent form, with that many
// significant digits).
QString TickText(double value, int decimals, int significant = 6);
