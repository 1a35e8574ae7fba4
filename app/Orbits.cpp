/*
 * Maps an orbit's index to its check box, point list and colour, so that loops can treat the
 * orbits alike, and draws their axes. The index must lie from 0 to kOrbits - 1; it is not tested.
 */
#include "Orbits.h"

#include "QuendraForm.h"

QCheckBox& OrbitSwitch(const TForm1& form, int i) {
  QCheckBox* const switches[kOrbits] = {form.CheckBox1, form.CheckBox2, form.CheckBox3};
  return *switches[i];
}

// Looks the list up afresh at each call, because a run replaces the lists; a reference kept from
// before a new run would dangle.
TFloatPointlist& OrbitPoints(TForm1& form, int i) {
  TFloatPointlist* const lists[kOrbits] = {form.Points1.get(), form.Points2.get(),
                                           form.Points3.get()};
  return *lists[i];
}

const QColor& OrbitColour(int i) {
  static const QColor* const colours[kOrbits] = {&TForm1::clNavy, &TForm1::clMaroon,
                                                 &TForm1::clTeal};
  return *colours[i];
}

TAxesLook OrbitAxesLook(TMathImage& chart) {
  return TAxesLook{QStringLiteral("n  "), QStringLiteral("x"), true,
                   TForm1::clGray,        QColor(0, 0, 0),     false,
                   chart.Font(),          chart.FontColor()};
}

void DrawOrbitAxes(TMathImage& chart) {
  const TAxesLook look = OrbitAxesLook(chart);
  chart.DrawChartAxes(look.xLabel, look.yLabel, look.zeroLines, look.axesColor, look.zeroLinesColor,
                      look.arrows);
}
