// Numbers on the screen with the digits the chart's scale can tell apart.
#include <gtest/gtest.h>

#include "ScaledNumber.h"

TEST(ScaledNumber, DigitsFollowTheScale) {
  const QLocale gl(QLocale::Galician, QLocale::Spain);
  const struct {
    double value, resolution;
    const char* text;
  } cases[] = {
      // A chart of 0 to 1 on about 400 pixels: three decimals, never the double's tail.
      {0.5418000000000001, 0.0025, "0,542"},
      {0.5, 0.0025, "0,5"},
      {-0.25, 0.0025, "-0,25"},
      {1e-20, 0.0025, "0"},
      {-1e-20, 0.0025, "0"},
      {1, 0.0025, "1"},
      {123.456, 0.5, "123,5"},
      {2.5e8, 1e6, "2,5E+08"},
      // No scale known: six significant digits.
      {0.5418000000000001, 0, "0,5418"},
      {0.4000001, 0, "0,4"},
      // Zoomed in: as many as a pixel needs.
      {0.4000001, 1e-8, "0,4000001"},
      {0.5418000000000001, 1e-12, "0,5418"},
      {0.5418000000000001, 1e-16, "0,5418000000000001"},
      {3e-6, 1e-9, "3E-06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaledNumberText(c.value, c.resolution, gl), QString::fromUtf8(c.text))
        << c.value << " at " << c.resolution;
  }
  EXPECT_EQ(ScaledNumberText(0.5418000000000001, 0.0025, QLocale::c()), QStringLiteral("0.542"));
  EXPECT_EQ(ScaledNumberText(1234567.0, 1, QLocale::c()), QStringLiteral("1234567"));
}
