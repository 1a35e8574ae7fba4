// A solid line of one pixel's width between two whole pixels, written straight into a 32-bit
// image. It lights exactly the pixels that Qt's raster engine lights for an aliased, opaque pen of
// width 0 or 1 without a transformation, at a fraction of the cost of a painter call.
#pragma once

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRgb>

// Whether lines in this pen on an image of this scale can be written by DrawPixelLine.
bool PixelLinePen(const QPen& pen, double devicePixelRatio);

// The pen's colour as the raster engine writes it.
QRgb PixelLineColour(const QPen& pen);

// Writes the line from a to b into 32-bit pixels (Format_RGB32 or Format_ARGB32_Premultiplied)
// of which each line holds pixelsPerLine. Both ends must lie inside the image; capped pens (square
// or round caps) light both end pixels.
void DrawPixelLine(QRgb* pixels, qsizetype pixelsPerLine, QPoint a, QPoint b, QRgb colour,
                   bool capped);
