// TSeparationWindow: a window beside the main one that shows how the run's orbits part: ln of each
// pair's distance against n with its fitted line, λ over the long run beside λ over the run's own
// steps and each pair's λ̂, where each orbit settles, and the pairs that part and meet again. It
// follows the run as it goes and keeps the last run's when opened after it: the run is followed by
// TSeparationFollower, whether the window is open or not.
#pragma once

#include <QColor>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "RunSeparation.h"
#include "SeparationFollower.h"
#include "SeparationPlot.h"
#include "SeparationTexts.h"

struct TSeparationInputs {
  std::array<QColor, kOrbits> colours;
  QLocale locale;
  std::function<TOrbitMask()> shown;  // the orbits switched on now
  // The precision shadow of the last run shadowed (no functions: the window shows none): each
  // orbit's |double - shadow| at steps 1, 2, ..., and where it departed and how the two ended.
  TSeparationPlot::TShadowDistances shadowDistances;
  std::function<std::optional<TRoundOff>(int orbit)> shadowDeparture;
  const QWidget* keepInSight = nullptr;  // the chart: the window opens covering little of it
};

class TSeparationWindow : public QWidget {
  Q_OBJECT

 public:
  TSeparationWindow(TSeparationFollower& follower, TSeparationInputs inputs,
                    QWidget* parent = nullptr);
  ~TSeparationWindow() override;

  TSeparationPlot* Plot() const { return FPlot; }
  QLabel* Report() const { return FReport; }

  // Brings the window up to date at once (otherwise it follows at most every few milliseconds).
  void RefreshNow();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The window's texts in the language installed: at its making and at each change of language.
  void Retranslate();
  // The legend and the report, for the orbits the plot shows.
  void ShowTexts();
  void Changed();

  TSeparationFollower& FFollower;
  TSeparationInputs FIn;
  TSeparationPlot* FPlot;
  QLabel* FLegend;
  QLabel* FReport;
  QTimer FPending;
  bool FRestart = true;
  bool FPlaced = false;
};
