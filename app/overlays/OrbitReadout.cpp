/*
 * Turns a pointer position over the chart into tooltip text. The event filter passes the pixel on,
 * its world x is rounded to the nearest step, and each orbit's list is searched for that step. An
 * empty text hides the tooltip. Whether the last reading had text is remembered between events,
 * and it decides if mouse moves refresh the tooltip.
 */
#include "OrbitReadout.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

#include "MathImage.h"
#include "ScaledNumber.h"

namespace {

// The last point with x == n among points [first, last), which are in ascending x.
std::optional<double> FindInAscending(const std::vector<TFloatPoint>& points, std::size_t first,
                                      std::size_t last, double n) {
  const auto begin = points.begin() + static_cast<std::ptrdiff_t>(first);
  const auto end = points.begin() + static_cast<std::ptrdiff_t>(last);
  // The search gives the first point with x above n, so the point before it is the last with x <=
  // n. For x values 1, 2, 2, 3 and n = 2 it stops at the 3, and the second 2 supplies the value.
  // For n = 0 it stops at begin, with nothing before it.
  const auto after = std::upper_bound(
      begin, end, n, [](double value, const TFloatPoint& p) { return value < p.x; });
  if (after == begin || (after - 1)->x != n) return std::nullopt;
  return (after - 1)->y;
}

}  // namespace

std::optional<double> ValueAtStep(const TFloatPointlist& list, std::int32_t step) {
  const auto& points = list.Points();
  const double n = step;
  if (!list.RunsKnown()) {
    // Without known stretches no order of x can be relied on, so a scan from the back finds the
    // latest match.
    for (auto p = points.rbegin(); p != points.rend(); ++p)
      if (p->x == n) return p->y;
    return std::nullopt;
  }
  // Each stretch in which x only grows is searched by bisection, the latest stretch first.
  const auto& starts = list.RunStarts();
  std::size_t last = points.size();
  // There is one stretch more than there are starts, as the first begins at index 0. With 10
  // points and starts 4 and 7, the ranges searched are [7, 10), [4, 7) and [0, 4).
  for (std::size_t k = starts.size() + 1; k-- > 0;) {
    const std::size_t first = k == 0 ? 0 : starts[k - 1];
    if (auto value = FindInAscending(points, first, last, n)) return value;
    last = first;
  }
  return std::nullopt;
}

std::optional<TOrbitReadout> ReadoutAt(double worldX, const TFloatPointlist& points1,
                                       const TFloatPointlist& points2,
                                       const TFloatPointlist& points3) {
  // Steps are 32-bit whole numbers; a pointer far off them reads nothing.
  const double nearest = std::nearbyint(worldX);
  // The negated range test also turns away NaN, which fails both comparisons. It must come before
  // the cast, which is undefined for values outside the integer's range.
  if (!(nearest >= std::numeric_limits<std::int32_t>::min() &&
        nearest <= std::numeric_limits<std::int32_t>::max()))
    return std::nullopt;
  TOrbitReadout readout{static_cast<std::int32_t>(nearest), {}};
  const TFloatPointlist* const lists[] = {&points1, &points2, &points3};
  bool any = false;
  for (int i = 0; i < kOrbits; ++i) {
    readout.values[i] = ValueAtStep(*lists[i], readout.n);
    any = any || readout.values[i].has_value();
  }
  if (!any) return std::nullopt;
  return readout;
}

QString ReadoutText(const TOrbitReadout& readout, const QLocale& locale, double resolution) {
  QString text = QStringLiteral("n = %1").arg(readout.n);
  for (int i = 0; i < kOrbits; ++i) {
    if (!readout.values[i]) continue;
    text += QStringLiteral("\n%1  %2")
                .arg(TOrbitReadoutTip::tr("%1º").arg(i + 1),
                     ScaledNumberText(*readout.values[i], resolution, locale));
    if (readout.reset[i]) text += QStringLiteral("  ") + TOrbitReadoutTip::tr("reiniciado");
  }
  return text;
}

TOrbitReadoutTip::TOrbitReadoutTip(TMathImage& chart, Lists lists, const QLocale& locale,
                                   QObject* parent)
    : QObject(parent), FChart(chart), FLists(std::move(lists)), FLocale(locale) {
  chart.installEventFilter(this);
}

QString TOrbitReadoutTip::TextAt(QPoint pixel) const {
  if (!FChart.PlotArea().contains(pixel)) return {};
  const TPerOrbit<const TFloatPointlist*> lists = FLists();
  auto readout = ReadoutAt(FChart.PixelToWorldX(pixel.x()), *lists[0], *lists[1], *lists[2]);
  if (!readout) return QString();
  // With no query set the loop ends before its first pass, and the flags keep their default of
  // false.
  for (int i = 0; i < kOrbits && FResetAt; ++i) readout->reset[i] = FResetAt(i, readout->n);
  return ReadoutText(*readout, FLocale, FChart.Mapping().WorldPerPixelY());
}

void TOrbitReadoutTip::Show(QPoint pixel, QPoint global) {
  const QString text = TextAt(pixel);
  FShown = !text.isEmpty();
  if (FShown) {
    QToolTip::showText(global, text, &FChart);
  } else {
    QToolTip::hideText();
  }
}

bool TOrbitReadoutTip::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FChart) return false;
  switch (event->type()) {
    case QEvent::ToolTip: {
      const auto* help = static_cast<QHelpEvent*>(event);
      Show(help->pos(), help->globalPos());
      // Returning true ends the event here, so the chart's own tooltip handling does not run after
      // it.
      return true;
    }
    case QEvent::MouseMove:
      // Once shown, the readout follows the pointer at once rather than after the next rest.
      if (FShown && QToolTip::isVisible()) {
        const auto* move = static_cast<QMouseEvent*>(event);
        Show(move->position().toPoint(), move->globalPosition().toPoint());
      }
      return false;
    case QEvent::Leave:
      // QToolTip is shared by the whole application, so it is hidden only when this object's last
      // reading was shown.
      if (FShown) QToolTip::hideText();
      FShown = false;
      return false;
    default:
      return false;
  }
}
