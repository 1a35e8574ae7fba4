// What the lessons need of the window: its set-up taken and applied as one value, its error box,
// a widget to hang their dialogs and the explanation on, the last run forgotten, the long save,
// and the pictures a worksheet shows.
#pragma once

#include <QImage>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

#include "WindowSetup.h"
#include "Worksheet.h"

class QWidget;
class TLongSave;

struct TSetupTaken {
  std::optional<TWindowSetup> setup;
  QString error;  // when an edit does not convert: the run's message for it
};

class TLessonWindow {
 public:
  virtual ~TLessonWindow() = default;
  virtual TSetupTaken Setup() const = 0;
  // Sets the formula, its parameters, the starting values and switches, the run's settings and
  // the chart's switches, and opens the explorer at the set-up's letter, range and value and the
  // separation window when it says so (an open one stays open). The formula must compile.
  virtual void ApplySetup(const TWindowSetup& setup) = 0;
  // The standard error box (TForm1::ShowErrorBox).
  virtual void ShowErrorBox(const QString& message) = 0;
  virtual QWidget& DialogParent() = 0;
  // What the lesson's explanation window should leave in sight when it opens (the chart).
  virtual const QWidget* KeepInSight() const { return nullptr; }
  // Forgets the last run, as a new run's start does: a lesson's map is another one.
  virtual void ForgetRun() = 0;
  // The program's one long save at a time (LongSave.h).
  virtual TLongSave& Saving() = 0;
  // The decimal separator of the numbers the window shows.
  virtual const QLocale& NumberLocale() const = 0;
  // The chart as shown, with the legend a saved picture of it carries.
  virtual QImage ChartPictureWithLegend() = 0;
  // The plots of the explorer and the separation window, those that are open.
  virtual std::vector<TWorksheetPlot> OpenPlots() = 0;
};
