/*
 * Paints one orbit's mark in a small widget that is a sibling of its label, not a child. The
 * label's events, seen through a filter, drive the position: a move or resize places the sample
 * again, and a new parent takes it along. The label is held by reference, so it must outlive each
 * use here.
 */
#include "OrbitMarkSample.h"

#include <QEvent>
#include <QPainter>

#include "OrbitMarks.h"
#include "Orbits.h"

namespace {

// The mark with its outline (half the pen outside the shape) and the triangle's tip a pixel above
// the square's top: 11 pixels, the gap between the label and the edit.
constexpr int kSide = kOrbitMarkSize + static_cast<int>(kOrbitMarkPen) + 1;

}  // namespace

TOrbitMarkSample::TOrbitMarkSample(QWidget& label, int orbit)
    : QWidget(label.parentWidget()), FLabel(label), FOrbit(orbit) {
  setObjectName(QStringLiteral("OrbitMarkSample%1").arg(orbit + 1));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Retranslate();
  setFixedSize(kSide, kSide);
  label.installEventFilter(this);
  hide();
  Place();
}

void TOrbitMarkSample::Retranslate() {
  const QString shapes[] = {tr("círculo"), tr("cadrado"), tr("triángulo")};
  setAccessibleName(shapes[static_cast<int>(OrbitMarkShape(FOrbit))]);
}

void TOrbitMarkSample::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

void TOrbitMarkSample::Place() {
  const QRect beside = FLabel.geometry();
  // QRect::right() is left + width - 1: a label at x = 10, 20 wide, has right() 29, and the sample
  // starts at 30.
  move(beside.right() + 1, beside.center().y() - kSide / 2);
  raise();
}

bool TOrbitMarkSample::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &FLabel) return false;
  switch (event->type()) {
    case QEvent::ParentChange:
      // Positions are relative to the parent, so the sample must share the label's parent before
      // Place() copies its coordinates.
      setParent(FLabel.parentWidget());
      Place();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      Place();
      break;
    default:
      break;
  }
  return false;
}

void TOrbitMarkSample::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::white);
  painter.setPen(QPen(OrbitColour(FOrbit), kOrbitMarkPen));
  PaintOrbitMark(painter, OrbitMarkShape(FOrbit), QPointF(kSide / 2.0, kSide / 2.0 + 0.5));
}
