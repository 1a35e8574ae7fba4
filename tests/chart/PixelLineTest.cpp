#include <gtest/gtest.h>

#include <QPainter>
#include <random>

#include "PixelLine.h"

namespace {

// The line through the painter and the line written directly, each on a white image; the images
// must be the same pixel for pixel.
void ExpectSameAsPainter(QPoint a, QPoint b, const QPen& pen, QSize size = QSize(120, 120),
                         QRect clip = QRect()) {
  QImage painted(size, QImage::Format_RGB32), written(size, QImage::Format_RGB32);
  painted.fill(Qt::white);
  written.fill(Qt::white);
  {
    QPainter p(&painted);
    if (!clip.isNull()) p.setClipRect(clip);
    p.setPen(pen);
    p.drawLine(QLineF(a, b));
  }
  DrawPixelLine(reinterpret_cast<QRgb*>(written.bits()), written.bytesPerLine() / 4, a, b,
                PixelLineColour(pen), pen.capStyle() != Qt::FlatCap);
  ASSERT_EQ(written, painted) << a.x() << "," << a.y() << " to " << b.x() << "," << b.y() << " cap "
                              << pen.capStyle() << " width " << pen.widthF();
}

TEST(PixelLine, EveryDirectionAndLengthAroundAPointMatchesThePainter) {
  for (Qt::PenCapStyle cap : {Qt::SquareCap, Qt::FlatCap, Qt::RoundCap}) {
    for (double width : {1.0, 0.0}) {
      QPen pen(QColor(0, 0, 128), width);
      pen.setCapStyle(cap);
      const QPoint centre(60, 60);
      for (int dx = -30; dx <= 30; ++dx)
        for (int dy = -30; dy <= 30; ++dy)
          ExpectSameAsPainter(centre, centre + QPoint(dx, dy), pen);
    }
  }
}

TEST(PixelLine, LongLinesClippedPaintersAndInBetweenColoursMatchThePainter) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> wideX(0, 1199), wideY(0, 299), inner(20, 99);
  const QPen maroon(QColor(128, 0, 0), 1);
  // Lines longer than 512 pixels take the wide division of the steps.
  for (int i = 0; i < 500; ++i)
    ExpectSameAsPainter(QPoint(wideX(random), wideY(random)), QPoint(wideX(random), wideY(random)),
                        maroon, QSize(1200, 300));
  // The painter's clipping to a rectangle around both ends does not move any pixel.
  const QRect clip(QPoint(20, 20), QPoint(99, 99));
  for (int i = 0; i < 500; ++i)
    ExpectSameAsPainter(QPoint(inner(random), inner(random)), QPoint(inner(random), inner(random)),
                        maroon, QSize(120, 120), clip);
  // A colour given in fractions is written as the painter rounds it.
  const QPen fractional(QColor::fromRgbF(0.3f, 0.55f, 0.123f), 1);
  for (int i = 0; i < 200; ++i)
    ExpectSameAsPainter(QPoint(inner(random), inner(random)), QPoint(inner(random), inner(random)),
                        fractional);
}

TEST(PixelLine, OnlyThinOpaqueSolidPensOnUnscaledImagesQualify) {
  struct Case {
    const char* what;
    QPen pen;
    double ratio;
    bool expected;
  };
  QPen dashed(Qt::black, 1, Qt::DashLine);
  QPen gradient(QBrush(QLinearGradient(0, 0, 10, 10)), 1);
  const Case cases[] = {
      {"width 1", QPen(Qt::black, 1), 1.0, true},
      {"width 0", QPen(Qt::black, 0), 1.0, true},
      {"width 2", QPen(Qt::black, 2), 1.0, false},
      {"width 0.5", QPen(Qt::black, 0.5), 1.0, false},
      {"scaled image", QPen(Qt::black, 1), 2.0, false},
      {"dashed", dashed, 1.0, false},
      {"translucent", QPen(QColor(0, 0, 0, 128), 1), 1.0, false},
      {"gradient", gradient, 1.0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PixelLinePen(c.pen, c.ratio), c.expected) << c.what;
}

}  // namespace
