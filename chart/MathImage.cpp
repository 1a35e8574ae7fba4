#include "MathImage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "OrbitOverlap.h"
#include "PixelLine.h"
#include "PolylineWalk.h"

namespace {

TShiftState ShiftOf(const QMouseEvent* event) {
  return {event->modifiers(), event->buttons()};
}

QSize ImageSizeAt(QSize logical, double ratio) {
  return QSize(std::max(1, static_cast<int>(std::ceil(logical.width() * ratio))),
               std::max(1, static_cast<int>(std::ceil(logical.height() * ratio))));
}

int Pixel(double logical) {
  return static_cast<int>(std::floor(logical));
}

}  // namespace

TMathImage::TMathImage(QWidget* owner)
    : QWidget(owner),
      FPen(Qt::black, 1),
      FBrush(Qt::white, Qt::SolidPattern),
      FFont(font()),
      FFontColor(Qt::black) {
  setMouseTracking(true);  // moves are reported without a button held, too
  setAttribute(Qt::WA_OpaquePaintEvent);
  RecreateImage();
  UpdatePlotArea();
}

TMathImage::~TMathImage() {
  if (FPainter.isActive()) FPainter.end();
}

double TMathImage::d2WorldX1() const {
  return FMapping.WorldX1();
}
double TMathImage::d2WorldXW() const {
  return FMapping.WorldXW();
}
double TMathImage::d2WorldY1() const {
  return FMapping.WorldY1();
}
double TMathImage::d2WorldYW() const {
  return FMapping.WorldYW();
}

void TMathImage::SetWorldRect(double x1, double y1, double x2, double y2) {
  if (!FMapping.SetWorld(x1, y1, x2, y2)) throw EMathImageError("Invalid D2-world bounds");
}

QPen& TMathImage::Pen() {
  return FPen;
}
QBrush& TMathImage::Brush() {
  return FBrush;
}
QFont& TMathImage::Font() {
  return FFont;
}
QColor& TMathImage::FontColor() {
  return FFontColor;
}
const QImage& TMathImage::Image() const {
  return FImage;
}

QRect TMathImage::PlotArea() const {
  return QRect(QPoint(FMapping.PlotLeft(), FMapping.PlotTop()),
               QPoint(FMapping.PlotRight(), FMapping.PlotBottom()));
}

double TMathImage::PixelToWorldX(int x) const {
  return FMapping.PixelToWorldX(x);
}

double TMathImage::PixelToWorldY(int y) const {
  return FMapping.PixelToWorldY(y);
}

QPen TMathImage::DashedOver(const QPen& pen) {
  QPen dashed = pen;
  dashed.setDashPattern({2.0, 2.0});
  dashed.setCapStyle(Qt::FlatCap);
  return dashed;
}

QPen TMathImage::PainterPen(QPointF lineStart) const {
  if (FPen.style() != Qt::CustomDashLine) return FPen;
  QPen pen = FPen;
  const double width = std::max(1.0, FPen.widthF());
  double period = 0;
  for (const double length : FPen.dashPattern()) period += length;
  // The pattern starts at column 0, not at each piece, so a run's short pieces do not all begin
  // with a dash.
  if (period > 0) pen.setDashOffset(std::fmod(lineStart.x() / width, period));
  return pen;
}

void TMathImage::BeginDrawBatch() {
  if (FBatchLevel++ > 0) return;
  // A hidden chart gets its resize event only when shown; drawing before that must not use an
  // image of the old size.
  if (!ImageFitsSize()) {
    RecreateImage();
    UpdatePlotArea();
  }
  if (!FPainter.isActive()) OpenPainter();
}

QSize TMathImage::WantedImageSize() const {
  return ImageSizeAt(size(), devicePixelRatioF());
}

bool TMathImage::ImageFitsSize() const {
  // Asked at every batch; the widget's ratio is looked up through its screen, so only once.
  const double ratio = devicePixelRatioF();
  return FImage.devicePixelRatio() == ratio && FImage.size() == ImageSizeAt(size(), ratio);
}

void TMathImage::EndDrawBatch() {
  if (FBatchLevel == 0) return;  // an unmatched end must not drive the count below zero
  if (--FBatchLevel > 0) return;
  // The painter stays open for the next batch: a run draws a batch at every step, and with a
  // painter begun and ended at each one a run step with its paint takes 3.63 us against 3.15
  // (chart_bench BM_RunStepWithPaint), 100,000 steps at note length 0 318 ms of CPU against 266
  // (app_bench BM_RunThroughTheWindow).
  if (!FChanged.isEmpty()) update(FChanged);
  FChanged = QRect();
}

void TMathImage::OpenPainter() {
  FPainter.begin(&FImage);  // detaches the image from any copy
  FPixels = reinterpret_cast<QRgb*>(FImage.bits());
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  if (FHasAxes) FPainter.setClipRect(PlotArea());
}

void TMathImage::ClosePainter() {
  FPainter.end();
  FPixels = nullptr;
}

void TMathImage::MarkChanged(const QRectF& logicalRect) {
  QRect changed = logicalRect.toAlignedRect() & rect();
  if (FHasAxes) changed &= PlotArea();
  FChanged |= changed;
}

void TMathImage::ClearChart() {
  BeginDrawBatch();
  FPainter.setClipping(false);
  const double ratio = FImage.devicePixelRatio();
  FPainter.fillRect(QRectF(0, 0, FImage.width() / ratio, FImage.height() / ratio), FBrush.color());
  if (FHasAxes) FPainter.setClipRect(PlotArea());
  FChanged = rect();
  EndDrawBatch();
}

void TMathImage::DrawChartAxes(const QString& xLabel, const QString& yLabel, bool zeroLines,
                               const QColor& axesColor, const QColor& zeroLinesColor, bool arrows) {
  BeginDrawBatch();
  const TAxesLook look{xLabel,         yLabel, zeroLines, axesColor,
                       zeroLinesColor, arrows, FFont,     FFontColor};
  FMargins = AxesMargins(FPainter, look, FMapping, size(), FAxesTexts);
  FHasAxes = true;
  UpdatePlotArea();
  DrawAxes(FPainter, look, FMapping, size(), FAxesTexts);
  FPainter.setClipRect(PlotArea());
  FPainter.setBrush(FBrush);
  FPainter.setPen(FPen);
  FPainter.setFont(FFont);
  FChanged = rect();
  EndDrawBatch();
}

TClipRect TMathImage::ClipRectAroundWorld() const {
  // A few pixels beyond the world rectangle, so that the pen's width at a clipped end is still
  // drawn and the painter's own clipping makes the edge.
  const long double margin = std::max(1.0, FPen.widthF()) + 2;
  const long double mx = margin * FMapping.WorldPerPixelX();
  const long double my = margin * FMapping.WorldPerPixelY();
  const long double x1 = FMapping.WorldX1(), y1 = FMapping.WorldY1();
  return {x1 - mx, y1 - my, x1 + FMapping.WorldXW() + mx, y1 + FMapping.WorldYW() + my};
}

void TMathImage::DrawWorldLine(double x1, double y1, double x2, double y2) {
  BeginDrawBatch();
  TLineSegment s{x1, y1, x2, y2};
  if (ClipSegment(ClipRectAroundWorld(), s)) {
    const double ratio = FImage.devicePixelRatio();
    const QPointF a = SnappedPixel(FMapping, s.x1, s.y1, ratio);
    const QPointF b = SnappedPixel(FMapping, s.x2, s.y2, ratio);
    // Written straight into the pixels, a run's pieces make a run step with its paint take 3.19 us
    // against 3.92 with the painter's drawLine (chart_bench BM_RunStepWithPaint), and 100,000 steps
    // at note length 0 take 263 ms of CPU against 328 (app_bench BM_RunThroughTheWindow). Pieces
    // with an end outside the clipping are left to the painter.
    const QRect clip = FHasAxes ? PlotArea() & FImage.rect() : FImage.rect();
    if (PixelLinePen(FPen, ratio) && clip.contains(a.toPoint()) && clip.contains(b.toPoint())) {
      DrawPixelLine(FPixels, FImage.bytesPerLine() / 4, a.toPoint(), b.toPoint(),
                    PixelLineColour(FPen), FPen.capStyle() != Qt::FlatCap);
    } else {
      FPainter.setPen(PainterPen(a));
      FPainter.drawLine(QLineF(a, b));
    }
    const double grow = FPen.widthF() / 2 + 2;
    MarkChanged(QRectF(a, b).normalized().adjusted(-grow, -grow, grow, grow));
  }
  EndDrawBatch();
}

void TMathImage::DrawPointPolyline(const TFloatPointlist& points) {
  if (points.Count() < 2) return;
  BeginDrawBatch();
  const TClipRect clip = ClipRectAroundWorld();
  FPainter.setPen(FPen);
  {
    const double ratio = FImage.devicePixelRatio();
    TPolylineSink sink(FPainter, ratio);
    const double xMin = static_cast<double>(clip.xMin), xMax = static_cast<double>(clip.xMax);
    for (const auto& [first, last] : VisibleRanges(points, xMin, xMax))
      WalkPolyline(points, first, last, clip, FMapping, ratio, sink);
  }
  MarkChanged(rect());
  EndDrawBatch();
}

void TMathImage::DrawPointPolyline(const TFloatPointlist& points,
                                   std::span<const TFloatPointlist* const> beneath) {
  if (beneath.empty()) {
    DrawPointPolyline(points);
    return;
  }
  if (points.Count() < 2) return;
  BeginDrawBatch();
  const TClipRect clip = ClipRectAroundWorld();
  const double ratio = FImage.devicePixelRatio();
  const double tolerance = std::max(1.0, FPen.widthF()) * FMapping.WorldPerPixelY();
  const QPen solid = FPen;
  const QPen dashed = DashedOver(FPen);
  const double xMin = static_cast<double>(clip.xMin), xMax = static_cast<double>(clip.xMax);
  for (const auto& [first, last] : VisibleRanges(points, xMin, xMax)) {
    for (const TOverlapStretch& s : SplitByOverlap(points, beneath, first, last, tolerance)) {
      FPen = s.shared ? dashed : solid;
      FPainter.setPen(PainterPen(SnappedPixel(FMapping, points[s.first].x, 0, ratio)));
      TPolylineSink sink(FPainter, ratio);
      WalkPolyline(points, s.first, s.last, clip, FMapping, ratio, sink);
    }
  }
  FPen = solid;
  MarkChanged(rect());
  EndDrawBatch();
}

void TMathImage::RecreateImage() {
  // An open painter moves on to the new image.
  const bool painting = FPainter.isActive();
  if (painting) ClosePainter();
  FImage = QImage(WantedImageSize(), QImage::Format_RGB32);
  FImage.setDevicePixelRatio(devicePixelRatioF());
  FImage.fill(FBrush.color());
  if (painting) OpenPainter();
}

void TMathImage::UpdatePlotArea() {
  const QRect area = FHasAxes ? PlotAreaOf(size(), FMargins) : rect();
  FMapping.SetPlotArea(area.left(), area.top(), area.right(), area.bottom());
  if (FPainter.isActive() && FHasAxes) FPainter.setClipRect(PlotArea());
}

void TMathImage::paintEvent(QPaintEvent* event) {
  const double ratio = FImage.devicePixelRatio();
  if (ratio != devicePixelRatioF() && !FRatioChangePending) {
    // The chart moved to a screen with another scale: a new image of the new resolution is
    // made outside of painting, and the owner redraws it as after a resize.
    FRatioChangePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          FRatioChangePending = false;
          RecreateImage();
          UpdatePlotArea();
          if (OnResize) OnResize(this);
          update();
        },
        Qt::QueuedConnection);
  }
  QPainter screen(this);
  for (const QRect& r : event->region()) {
    const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
    screen.drawImage(QRectF(r), FImage, source);
  }
}

void TMathImage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!ImageFitsSize()) RecreateImage();
  UpdatePlotArea();
  update();  // the new image starts blank, whether or not a handler redraws it
  if (OnResize) OnResize(this);
}

void TMathImage::enterEvent(QEnterEvent*) {
  if (OnMouseEnter) OnMouseEnter(this);
}

void TMathImage::leaveEvent(QEvent*) {
  if (OnMouseLeave) OnMouseLeave(this);
}

void TMathImage::mousePressEvent(QMouseEvent* event) {
  // Accepting the press (by not passing it on) makes the chart hold the mouse until release.
  if (OnMouseDown)
    OnMouseDown(this, event->button(), ShiftOf(event), Pixel(event->position().x()),
                Pixel(event->position().y()));
}

void TMathImage::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove)
    OnMouseMove(this, ShiftOf(event), Pixel(event->position().x()), Pixel(event->position().y()));
}

void TMathImage::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDoubleClick)
    OnDoubleClick(this, ShiftOf(event), Pixel(event->position().x()), Pixel(event->position().y()));
}

void TMathImage::wheelEvent(QWheelEvent* event) {
  if (!OnMouseWheel) {
    event->ignore();
    return;
  }
  // A wheel that turns sideways only (a touchpad's) zooms as well.
  const QPoint delta = event->angleDelta();
  const int angle = delta.y() != 0 ? delta.y() : delta.x();
  OnMouseWheel(this, {event->modifiers(), event->buttons()}, Pixel(event->position().x()),
               Pixel(event->position().y()), angle);
}
