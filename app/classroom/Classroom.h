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

class TForm1;
class TLessons;
class TMathImage;

class TClassroom : public QObject {
  Q_OBJECT

 public:
  // Adds its entries to the window's chart menu and takes the chart's wheel and double click.
  explicit TClassroom(TForm1& form);
  ~TClassroom() override;

  QAction* WholeSeriesAction;  // "Ver toda a serie"
  QAction* ThickLinesAction;   // "Liñas grosas", a remembered switch of the chart's menu

  TChartZoom& Zoom() { return FZoom; }
  TLessons& Lessons() { return *FLessons; }

  // The pen of orbit i (from 0), thin or thick as switched. Made once per switch: a run asks for it
  // at every step.
  const QPen& OrbitPen(int i) const { return FPens[i]; }
  // Thick lines only: an orbit is drawn dashed where it runs on top of an earlier one.
  bool DashOverEarlier() const { return ThickLinesAction->isChecked(); }

  // The legend of a picture of the chart: the formula, the values of the parameter letters it
  // uses, and each switched-on orbit's starting value in its colour.
  TChartLegend LegendOfChart() const;

 private:
  void AddEntries(QMenu& menu);
  void SetThickLines();
  void MakePens();

  TForm1& FForm;
  TChartZoom FZoom;
  TLessons* FLessons;  // a child of this
  std::array<QPen, 3> FPens;
};
