// TMathImage: a chart control that draws into an off-screen image in world coordinates and copies
// it to the screen when painted; TFloatPointlist: the growable list of points it draws from.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <vector>

#include "PointList.h"   // TFloatPointlist
#include "WorldMapping.h" // plain classes: world-to-pixel mapping and tick spacing

class EMathImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The shift state of a mouse event: keys held and mouse buttons held.
struct TShiftState {
  Qt::KeyboardModifiers keys;
  Qt::MouseButtons buttons;
};

class TMathImage : public QWidget {
  Q_OBJECT

 public:
  using NotifyEvent = std::function<void(TMathImage* sender)>;
  using MouseEvent = std::function<void(TMathImage* sender, Qt::MouseButton button,
                                        TShiftState shift, int x, int y)>;
  using MouseMoveEvent = std::function<void(TMathImage* sender, TShiftState shift, int x, int y)>;

  explicit TMathImage(QWidget* owner);

  double d2WorldX1() const;
  double d2WorldXW() const;
  double d2WorldY1() const;
  double d2WorldYW() const;

  void SetWorldRect(double x1, double y1, double x2, double y2);  // throws EMathImageError
  void ClearChart();
  void DrawChartAxes(const QString& xLabel, const QString& yLabel, bool zeroLines,
                     const QColor& axesColor, const QColor& zeroLinesColor, bool arrows);
  void DrawWorldLine(double x1, double y1, double x2, double y2);
  void DrawPointPolyline(const TFloatPointlist& points);
  double PixelToWorldX(int x) const;
  void BeginDrawBatch();
  void EndDrawBatch();

  QPen& Pen();
  QBrush& Brush();
  QFont& Font();

  const QImage& Image() const;  // the off-screen image

  NotifyEvent OnMouseEnter, OnMouseLeave, OnResize;
  MouseEvent OnMouseDown;
  MouseMoveEvent OnMouseMove;
};
