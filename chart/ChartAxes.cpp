/*
 * Works out the room that tick numbers, labels and arrowheads need around a plot, and draws them
 * there. A caller asks AxesMargins first, turns the answer into a rectangle with PlotAreaOf, sets
 * that on its mapping and then calls DrawAxes. Both take the y ticks from one helper, so the left
 * margin fits the numbers drawn later. They share a text cache and start with its Metrics call,
 * because Width reads the metrics stored there.
 */
#include "ChartAxes.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPolygon>
#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int kTickLength = 4;
constexpr int kArrowLength = 7;
constexpr int kNumberGap = 4;  // least room between two neighbouring tick numbers
// A long run meets new tick numbers all the time; past this many the cache starts afresh.
constexpr std::ptrdiff_t kMaxCachedTexts = 4096;

double MaxTextWidth(TAxesTextCache& texts, const TTickSpacing& ticks) {
  double widest = 0;
  for (double v : ticks.Values())
    widest =
        std::max(widest, texts.Width(texts.TickText(v, ticks.Decimals(), ticks.Significant())));
  return widest;
}

// Asks for a gap of one and a half text heights, 24 pixels for a font 16 high. Of the plot area
// only top and bottom count, so AxesMargins can call this before the left margin is known.
TTickSpacing YTicks(const QFontMetricsF& fm, const TWorldMapping& m) {
  const int height = m.PlotBottom() - m.PlotTop();
  return TTickSpacing(m.WorldY1(), m.WorldY1() + m.WorldYW(), height, fm.height() * 1.5);
}

// Numbers wider than the first guess of the gap get a wider gap, so that they never touch.
TTickSpacing XTicks(TAxesTextCache& texts, const TWorldMapping& m) {
  const int width = m.PlotRight() - m.PlotLeft();
  const double lo = m.WorldX1(), hi = m.WorldX1() + m.WorldXW();
  double gap = 40;
  TTickSpacing ticks(lo, hi, width, gap);
  // A widest number of 50 pixels needs 62, more than the guess of 40, so the ticks are chosen
  // again. The new numbers are not measured here; DrawAxes still drops those that come too close.
  const double needed = MaxTextWidth(texts, ticks) + 3 * kNumberGap;
  if (needed > gap) ticks = TTickSpacing(lo, hi, width, needed);
  return ticks;
}

// An empty y label gives a box without width, which intersects nothing and so costs no tick number
// its place.
QRectF LabelRect(const QFontMetricsF& fm, TAxesTextCache& texts, const QString& text, QSize size,
                 bool bottomRight) {
  const double w = texts.Width(text), h = fm.height();
  if (bottomRight) return QRectF(size.width() - 2 - w, size.height() - h, w, h);
  return QRectF(2, 0, w, h);
}

// Writes a text into a box made to its measure (its advance wide, the font's height high) from the
// box's top left corner, cut off at the box where the last letter reaches beyond its advance (as
// slanted letters do). Placing it in the box with alignment flags would lay the text out as a
// paragraph first, which costs as much as drawing it.
void DrawTextIn(QPainter& p, const QFontMetricsF& fm, const QRectF& box, const QString& text) {
  const QPointF baseline(box.left(), box.top() + fm.ascent());
  if (text.isEmpty() || fm.rightBearing(text.back()) >= 0) {
    p.drawText(baseline, text);
    return;
  }
  p.save();
  p.setClipRect(box, Qt::IntersectClip);
  p.drawText(baseline, text);
  p.restore();
}

void DrawArrowhead(QPainter& p, const QPolygon& head, const QColor& color) {
  p.setBrush(color);
  p.drawPolygon(head);
}

}  // namespace

const QFontMetricsF& TAxesTextCache::Metrics(QPainter& painter, const QFont& font) {
  painter.setFont(font);
  const QPaintDevice* device = painter.device();
  const int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
  const double ratio = device->devicePixelRatioF();
  // QFont's equality ignores the resolve mask, yet setFont uses it to decide which attributes come
  // from the painter, so it is compared separately. Only the widths are dropped: the tick texts
  // depend on the locale, not on the font.
  if (!FMetrics || dpiX != FDpiX || dpiY != FDpiY || ratio != FRatio || font != FFont ||
      font.resolveMask() != FFont.resolveMask()) {
    FMetrics.emplace(painter.fontMetrics());
    FFont = font;
    FDpiX = dpiX;
    FDpiY = dpiY;
    FRatio = ratio;
    FWidths.clear();
  }
  return *FMetrics;
}

// Metrics must have been called before, as FMetrics is empty until then.
double TAxesTextCache::Width(const QString& text) {
  if (const auto found = FWidths.find(text); found != FWidths.end()) return found->second;
  if (std::ssize(FWidths) >= kMaxCachedTexts) FWidths.clear();
  const double width = FMetrics->horizontalAdvance(text);
  FWidths.emplace(text, width);
  return width;
}

// The reference survives later insertions, since unordered_map does not move its elements, but not
// a clearing, which a new default locale or a full table brings about. Use it before asking for
// the next text.
const QString& TAxesTextCache::TickText(double value, int decimals, int significant) {
  if (const QLocale locale; locale != FLocale) {
    FLocale = locale;
    FTickTexts.clear();
  }
  const TTickKey key{std::bit_cast<quint64>(value), decimals, significant};
  if (const auto found = FTickTexts.find(key); found != FTickTexts.end()) return found->second;
  if (std::ssize(FTickTexts) >= kMaxCachedTexts) FTickTexts.clear();
  // The leading :: picks the free function; without it the member would call itself endlessly.
  return FTickTexts.emplace(key, ::TickText(value, decimals, significant)).first->second;
}

QString TickText(double value, int decimals, int significant) {
  if (decimals < 0) return QLocale().toString(value, 'g', significant);
  return QLocale().toString(value, 'f', decimals);
}

// Both corners belong to the rectangle, hence the -1: a width of 400 with margins of 40 and 20
// gives columns 40 to 379.
QRect PlotAreaOf(QSize size, const TChartMargins& margins) {
  return QRect(QPoint(margins.left, margins.top),
               QPoint(size.width() - 1 - margins.right, size.height() - 1 - margins.bottom));
}

TChartMargins AxesMargins(QPainter& painter, const TAxesLook& look, const TWorldMapping& mapping,
                          QSize size, TAxesTextCache& texts) {
  const QFontMetricsF& fm = texts.Metrics(painter, look.font);
  const double h = fm.height();
  TChartMargins margins;
  // A number centred on the top row reaches half its height above the plot; a y label adds a line
  // of its own.
  margins.top = static_cast<int>(std::ceil(look.yLabel.isEmpty() ? h / 2 + 3 : h * 1.5 + 2));
  margins.bottom = kTickLength + 3 + static_cast<int>(std::ceil(h));
  margins.right = static_cast<int>(std::ceil(texts.Width(look.xLabel) +
                                             texts.Width(QStringLiteral("0000")) / 2)) +
                  4;
  if (look.arrows) {
    margins.top = std::max(margins.top, kArrowLength + 2);
    margins.right = std::max(margins.right, kArrowLength + 2);
  }

  // The left margin depends on the y numbers, and these on the plot's height, so a copy of the
  // mapping gets the final top and bottom first. Its left and right edges are provisional and do
  // not affect the y ticks.
  TWorldMapping probe = mapping;
  probe.SetPlotArea(0, margins.top, size.width() - 1, size.height() - 1 - margins.bottom);
  const TTickSpacing yTicks = YTicks(fm, probe);
  // For numbers 30 wide the margin is 39: the axis stands at column 38 and the widest number
  // starts at 38 - 4 - 2 - 30 = 2.
  margins.left = kTickLength + 5 + static_cast<int>(std::ceil(MaxTextWidth(texts, yTicks)));
  return margins;
}

void DrawAxes(QPainter& p, const TAxesLook& look, const TWorldMapping& m, QSize size,
              TAxesTextCache& texts) {
  // Everything but the zero lines lies outside the plot area, where a clipping left from drawing
  // the chart would hide it.
  p.setClipping(false);
  const QFontMetricsF& fm = texts.Metrics(p, look.font);
  const int left = m.PlotLeft(), top = m.PlotTop(), right = m.PlotRight(), bottom = m.PlotBottom();
  const int axisX = left - 1, axisY = bottom + 1;

  p.setPen(QPen(look.axesColor, 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(axisX, top, axisX, axisY);
  p.drawLine(axisX, axisY, right, axisY);
  if (look.arrows) {
    p.drawLine(right, axisY, right + kArrowLength, axisY);
    p.drawLine(axisX, top, axisX, top - kArrowLength);
    DrawArrowhead(p,
                  QPolygon({QPoint(right + kArrowLength, axisY), QPoint(right + 2, axisY - 3),
                            QPoint(right + 2, axisY + 3)}),
                  look.axesColor);
    DrawArrowhead(p,
                  QPolygon({QPoint(axisX, top - kArrowLength), QPoint(axisX - 3, top - 2),
                            QPoint(axisX + 3, top - 2)}),
                  look.axesColor);
    p.setBrush(Qt::NoBrush);
  }

  const QRectF xLabelRect = LabelRect(fm, texts, look.xLabel, size, true);
  const QRectF yLabelRect = LabelRect(fm, texts, look.yLabel, size, false);
  const double h = fm.height();

  const TTickSpacing xTicks = XTicks(texts, m);
  QRectF previous;
  for (double v : xTicks.Values()) {
    // Rounding can put a tick at the end of the range one pixel outside the plot; clamping keeps
    // it on the axis line.
    const int col = std::clamp(static_cast<int>(std::lround(m.XToPixel(v))), left, right);
    p.drawLine(col, axisY + 1, col, axisY + kTickLength);
    const QString& text = texts.TickText(v, xTicks.Decimals(), xTicks.Significant());
    const double w = texts.Width(text);
    const QRectF box(col - w / 2, axisY + kTickLength + 2, w, h);
    // The mark is already drawn, so a number that would leave the picture, touch the x label or
    // crowd the last number written is left out alone.
    if (box.left() < 0 || box.right() > size.width()) continue;
    if (box.intersects(xLabelRect.adjusted(-kNumberGap, 0, 0, 0))) continue;
    if (!previous.isNull() && box.left() < previous.right() + kNumberGap) continue;
    DrawTextIn(p, fm, box, text);
    previous = box;
  }

  const TTickSpacing yTicks = YTicks(fm, m);
  // A null box stands for no number yet; without the reset the first y number would be tested
  // against the last x number.
  previous = QRectF();
  for (double v : yTicks.Values()) {
    const int row = std::clamp(static_cast<int>(std::lround(m.YToPixel(v))), top, bottom);
    p.drawLine(axisX - kTickLength, row, axisX - 1, row);
    const QString& text = texts.TickText(v, yTicks.Decimals(), yTicks.Significant());
    const double w = texts.Width(text);
    const QRectF box(axisX - kTickLength - 2 - w, row - h / 2, w, h);
    if (box.top() < 0 || box.bottom() > size.height()) continue;
    if (box.intersects(yLabelRect.adjusted(0, 0, 0, kNumberGap))) continue;
    // The y numbers are expected to climb the picture, so each must end above the top of the last
    // one written.
    if (!previous.isNull() && box.bottom() > previous.top() - 1) continue;
    DrawTextIn(p, fm, box, text);
    previous = box;
  }

  // Until here the axes' pen coloured the tick numbers too; the font colour applies to the labels
  // only.
  p.setPen(look.fontColor);
  if (!look.xLabel.isEmpty()) DrawTextIn(p, fm, xLabelRect, look.xLabel);
  if (!look.yLabel.isEmpty()) DrawTextIn(p, fm, yLabelRect, look.yLabel);

  if (look.zeroLines) {
    p.setClipRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    p.setPen(QPen(look.zeroLinesColor, 1));
    const double x2 = m.WorldX1() + m.WorldXW(), y2 = m.WorldY1() + m.WorldYW();
    // A range from 0.2 to 1 gets no line, while one that starts or ends at 0 does.
    if (m.WorldX1() <= 0 && 0 <= x2) {
      const int col = static_cast<int>(std::lround(m.XToPixel(0)));
      p.drawLine(col, top, col, bottom);
    }
    if (m.WorldY1() <= 0 && 0 <= y2) {
      const int row = static_cast<int>(std::lround(m.YToPixel(0)));
      p.drawLine(left, row, right, row);
    }
  }
}

TAxesLook PlainAxesLook(const QString& xLabel, const QString& yLabel, bool zeroLines,
                        const QFont& font) {
  // The values are matched to the fields by position, so reordering the colours in TAxesLook would
  // swap them here without an error.
  return TAxesLook{xLabel, yLabel, zeroLines, kAxesGrey, QColor(0, 0, 0), false, font, kAxesGrey};
}
