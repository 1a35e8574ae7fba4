// The readout under the pointer: the step n nearest the pointer and the values the three orbits
// have there, shown as the chart's tooltip while the pointer rests on it and updated as it moves,
// also during a run. It does nothing at all between pointer events, so a run pays nothing for it.
#pragma once

#include <QLocale>
#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "PointList.h"
#include "RunObserver.h"

class TMathImage;

struct TOrbitReadout {
  std::int32_t n;
  TPerOrbit<std::optional<double>> values;  // nothing for an orbit whose list lacks step n
  TPerOrbit<bool> reset{};  // the orbits whose value the run replaced at step n, when marked
};

// The value a list holds for step n, the last one recorded where a nested run left it twice.
std::optional<double> ValueAtStep(const TFloatPointlist& list, std::int32_t n);

// The readout for the world x under the pointer; nothing when no list has that step.
std::optional<TOrbitReadout> ReadoutAt(double worldX, const TFloatPointlist& points1,
                                       const TFloatPointlist& points2,
                                       const TFloatPointlist& points3);

// "n = 12" and a line for each orbit that has a value, in the legend's order, with the locale's
// decimal separator and the digits that tell values apart at the chart's scale (`resolution`, the
// world y one pixel spans; ScaledNumber.h), and "reiniciado" after a reset one.
QString ReadoutText(const TOrbitReadout& readout, const QLocale& locale, double resolution = 0);

// Shows the readout as the chart's tooltip.
class TOrbitReadoutTip : public QObject {
  Q_OBJECT

 public:
  // The lists are asked for at each reading: a run replaces them.
  using Lists = std::function<TPerOrbit<const TFloatPointlist*>()>;
  TOrbitReadoutTip(TMathImage& chart, Lists lists, const QLocale& locale, QObject* parent);

  // The text for a point of the chart, in its pixels; empty when there is nothing to read.
  QString TextAt(QPoint pixel) const;

  // Whether orbit i's value was replaced at step n, while the resets are marked; none by default.
  using ResetQuery = std::function<bool(int i, std::int32_t n)>;
  void SetResetQuery(ResetQuery query) { FResetAt = std::move(query); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(QPoint pixel, QPoint global);

  TMathImage& FChart;
  Lists FLists;
  QLocale FLocale;
  bool FShown = false;
  ResetQuery FResetAt;
};
