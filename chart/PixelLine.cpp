/*
 * Draws a line by stepping one pixel at a time along its longer axis and adding a fixed-point
 * slope to the other coordinate. Pixels are overwritten without blending or a dash pattern, which
 * is why the pen test admits only solid, opaque pens.
 */
#include "PixelLine.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Positions are 26.6 fixed point and steps 16.16, as in the raster engine, so that the rounding
// of every step is the same as there.
int FixedDiv(int x, int y) {
  // A difference of 512 pixels is 32768 in 26.6, too large to shift left by 16 in an int, so such
  // lines divide in 64 bits.
  if (std::abs(x) > 0x7fff) return static_cast<int>((static_cast<std::int64_t>(x) << 16) / y);
  return (x << 16) / y;
}

}  // namespace

bool PixelLinePen(const QPen& pen, double devicePixelRatio) {
  const double width = pen.widthF();
  return devicePixelRatio == 1.0 && (width == 0.0 || width == 1.0) &&
         pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
         pen.color().rgba64().isOpaque();
}

QRgb PixelLineColour(const QPen& pen) {
  return pen.color().rgba64().toArgb32();
}

void DrawPixelLine(QRgb* pixels, qsizetype pixelsPerLine, QPoint a, QPoint b, QRgb colour,
                   bool capped) {
  auto plot = [&](int x, int y) { pixels[x + pixelsPerLine * y] = colour; };

  // Handled apart because both differences are zero and the slope would divide by zero.
  if (a == b) {
    plot(a.x(), a.y());
    return;
  }
  int x1 = a.x() * 64, y1 = a.y() * 64, x2 = b.x() * 64, y2 = b.y() * 64;
  bool capBegin = capped, capEnd = capped;
  if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
    // Mostly vertical: one pixel per row.
    if (y1 > y2) {
      std::swap(y1, y2);
      std::swap(x1, x2);
      std::swap(capBegin, capEnd);
    }
    const int xinc = FixedDiv(x2 - x1, y2 - y1);
    int x = x1 * (1 << 10);
    // A cap adds half a pixel, 32 in 26.6, and x moves back half a step to stay on the line. From
    // row 2 to row 5 this lights rows 2 to 5; uncapped, row 5 is left out.
    if (capBegin) {
      y1 -= 32;
      x -= xinc >> 1;
    }
    if (capEnd) y2 += 32;
    int y = (y1 + 32) >> 6;
    const int ys = (y2 + 32) >> 6;
    const int round = xinc > 0 ? 32 : 0;
    if (y == ys) return;
    // Capped, (0, 0) to (2, 4) has xinc 32768 and starts at x = 16384, which gives columns 0, 0,
    // 1, 1, 2.
    x += ((y * (1 << 6)) + round - y1) * xinc >> 6;
    do {
      plot(x >> 16, y);
      x += xinc;
    } while (++y < ys);
  } else {
    // Mostly horizontal: one pixel per column.
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      std::swap(capBegin, capEnd);
    }
    const int yinc = FixedDiv(y2 - y1, x2 - x1);
    int y = y1 * (1 << 10);
    if (capBegin) {
      x1 -= 32;
      y -= yinc >> 1;
    }
    if (capEnd) x2 += 32;
    int x = (x1 + 32) >> 6;
    const int xs = (x2 + 32) >> 6;
    const int round = yinc > 0 ? 32 : 0;
    if (x == xs) return;
    y += ((x * (1 << 6)) + round - x1) * yinc >> 6;
    do {
      plot(x, y >> 16);
      y += yinc;
    } while (++x < xs);
  }
}
