// A number as a class reads it off a chart: with the fewest digits that still tell apart two
// values a pixel apart at the chart's scale, so that 0,5418000000000001 on a chart of 0 to 1 reads
// "0,542". At the usual scales that is at most 6 significant digits; zoomed in far enough for a
// pixel to span less, more (up to the 17 that tell any two doubles apart). Exports keep every
// digit: this is for the screen only.
#pragma once

#include <QLocale>
#include <QString>

// `resolution` is the world distance one pixel spans (> 0; otherwise 6 significant digits). The
// locale gives the decimal separator; no group separators; trailing zeros after the separator go.
// Values of 1e6 and more (or below 1e-4 with a fine enough scale) take the exponent form.
QString ScaledNumberText(double value, double resolution, const QLocale& locale);
