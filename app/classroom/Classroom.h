// The window's extras for a class, reached through the chart's menu and the pointer: the whole
// series of a run and the wheel's zoom, thick orbit lines for a projector, the legend that pictures
// of the chart carry, and lessons.
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPen>
#include <array>

#include "ChartLegend.h"
#include "ChartZoom.h"
#include "LessonWindow.h"
#include "RunDefaults.h"

class QLocale;
class TChartMenu;
class TLessons;
class TTBaum;

// What the extras need of the window besides the chart's zoom and the lessons.
class TClassroomWindow : public TZoomWindow, public TLessonWindow {
 public:
  virtual TChartMenu& ChartMenu() = 0;
  virtual QString FormulaText() const = 0;
  virtual const TTBaum& Formula() const = 0;
  virtual const QLocale& NumberLocale() const = 0;
  // The name of orbit i (from 0) as its label in the window shows it, " 1º x_0 ".
  virtual QString OrbitName(int orbit) const = 0;
};

class TClassroom : public QObject {
  Q_OBJECT

 public:
  // Adds its entries to the window's chart menu and takes the chart's wheel and double click.
  // `parent` owns it.
  TClassroom(TClassroomWindow& window, QObject* parent);
  ~TClassroom() override;

  QAction* WholeSeriesAction;  // "Ver toda a serie"
  QAction* ThickLinesAction;   // "Liñas grosas", a remembered switch of the chart's menu

  TChartZoom& Zoom() { return FZoom; }
  TLessons& Lessons() { return *FLessons; }

  // The pen of orbit i (from 0), thin or thick as switched. Made once per switch: a run asks for it
  // at every step.
  const QPen& OrbitPen(int i) const { return FPens[i]; }
  // Thick lines only: an orbit is drawn dashed where it runs on top of an earlier one.
  bool DashOverEarlier() const { return ThickLines(); }
  // Whether each orbit carries its shape (OrbitMarks.h) on the chart, in its pictures and in
  // their legends: with "Liñas grosas" on.
  bool MarksOrbits() const { return ThickLinesAction->isChecked(); }
  // While the presentation lasts (`scale` above 0) the lines are thick whatever the switch says,
  // and as much wider as the presentation's fonts; 0 gives the switch back its say.
  void SetPresentationLines(double scale);

  // The legend of a picture of the chart: the formula, the values of the parameter letters it
  // uses, and each switched-on orbit's starting value in its colour.
  TChartLegend LegendOfChart() const;

 private:
  void Retranslate();
  void AddEntries(QMenu& menu);
  void SetThickLines();
  void MakePens();
  bool ThickLines() const { return ThickLinesAction->isChecked() || FPresentationScale > 0; }

  TClassroomWindow& FWindow;
  TChartZoom FZoom;
  TLessons* FLessons;  // a child of this
  std::array<QPen, kOrbits> FPens;
  double FPresentationScale = 0;
};
