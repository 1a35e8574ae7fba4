/*
 * Gathers the axes' labels and colours with the chart's current font and font colour.
 */
#include "OrbitAxes.h"

#include "QuendraForm.h"

TAxesLook OrbitAxesLook(TMathImage& chart) {
  return TAxesLook{QStringLiteral("n  "), QStringLiteral("x"), true,
                   TForm1::clGray,        QColor(0, 0, 0),     false,
                   chart.Font(),          chart.FontColor()};
}
