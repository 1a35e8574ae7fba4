// TMathImage: a chart control that draws into an off-screen image in world coordinates and copies
// it to the screen when painted; TFloatPointlist: the growable list of points it draws from.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QWidget>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "ChartAxes.h"
#include "LineClip.h"
#include "PointList.h"     // TFloatPointlist
#include "WorldMapping.h"  // plain classes: world-to-pixel mapping and tick spacing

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
  // angleDelta: the wheel's turn in eighths of a degree, positive away from the user.
  using MouseWheelEvent =
      std::function<void(TMathImage* sender, TShiftState shift, int x, int y, int angleDelta)>;

  explicit TMathImage(QWidget* owner);
  ~TMathImage() override;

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
  // The same polyline, dashed where it runs on top of one of the `beneath` lists (within the pen's
  // width), so that those stay visible between its dashes.
  void DrawPointPolyline(const TFloatPointlist& points,
                         std::span<const TFloatPointlist* const> beneath);
  double PixelToWorldX(int x) const;
  double PixelToWorldY(int y) const;
  // The pen of a piece drawn over another orbit: dashes and gaps as long as two widths of the pen,
  // with flat ends so the gaps stay open. DrawWorldLine lines its dashes up along the x axis, so
  // the pieces of a run continue one pattern.
  static QPen DashedOver(const QPen& pen);
  void BeginDrawBatch();
  void EndDrawBatch();

  QPen& Pen();
  QBrush& Brush();
  QFont& Font();
  QColor& FontColor();  // the colour of the labels written in Font

  // The off-screen image; complete only outside a draw batch. The painter stays open between
  // batches, and Qt makes a copy of an image being painted a deep one: a copy of Image() keeps the
  // pixels it was taken with while drawing goes on.
  const QImage& Image() const;
  int DrawBatchLevel() const { return FBatchLevel; }
  QRect PlotArea() const;  // in logical pixels; the whole chart until the axes have been drawn
  const TWorldMapping& Mapping() const { return FMapping; }

  NotifyEvent OnMouseEnter, OnMouseLeave, OnResize;
  MouseEvent OnMouseDown;
  MouseMoveEvent OnMouseMove;
  MouseMoveEvent OnDoubleClick;
  MouseWheelEvent OnMouseWheel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void OpenPainter();
  void ClosePainter();
  QSize WantedImageSize() const;
  bool ImageFitsSize() const;
  void RecreateImage();
  void UpdatePlotArea();
  void MarkChanged(const QRectF& logicalRect);
  TClipRect ClipRectAroundWorld() const;
  QPen PainterPen(QPointF lineStart) const;

  QImage FImage;
  // Open on FImage during every draw batch and kept open between batches, as long as the image
  // has its pixels to itself; FPixels are then the pixels it paints, null while it is closed.
  QPainter FPainter;
  QRgb* FPixels = nullptr;
  int FBatchLevel = 0;
  QRect FChanged;  // logical pixels changed in the open batch
  TWorldMapping FMapping;
  bool FRatioChangePending = false;
  bool FHasAxes = false;  // the margins below are in force and drawing is clipped to the plot area
  TChartMargins FMargins;
  TAxesTextCache FAxesTexts;
  QPen FPen;
  QBrush FBrush;
  QFont FFont;
  QColor FFontColor;
};

// Holds the chart's draw batch open for a scope, so that a failure while drawing cannot leave it
// open.
class TDrawBatch {
 public:
  explicit TDrawBatch(TMathImage& chart) : FChart(chart) { FChart.BeginDrawBatch(); }
  ~TDrawBatch() { FChart.EndDrawBatch(); }
  TDrawBatch(const TDrawBatch&) = delete;
  TDrawBatch& operator=(const TDrawBatch&) = delete;

 private:
  TMathImage& FChart;
};
