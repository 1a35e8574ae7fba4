// The window's legend with the orbits' shapes: with thick lines on, beside each orbit's coloured
// label ("1º x_0") the shape its line carries on the chart (OrbitMarks.h), so that the legend ties
// each shape to its orbit without the colours. A small picture, not a control: it takes no focus
// and follows its label wherever the window puts it (a larger window, the presentation).
#pragma once

#include <QWidget>

class TOrbitMarkSample : public QWidget {
  Q_OBJECT

 public:
  // Shown right of `label`, in the gap before the starting value's edit; hidden until shown.
  TOrbitMarkSample(QWidget& label, int orbit);

  int Orbit() const { return FOrbit; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Its accessible name, the shape's name in the window's language.
  void Retranslate();
  void Place();

  QWidget& FLabel;
  int FOrbit;
};
