/*
 * Draws the ticks from the follower's record at each paint and stores no steps itself. The
 * listener captures this object, so the destructor removes it, and the follower must still exist
 * then.
 */
#include "ResetTicksView.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "MathImage.h"
#include "Orbits.h"
#include "SeparationFollower.h"

TResetTicksView::TResetTicksView(TMathImage& chart, TSeparationFollower& follower,
                                 std::function<TOrbitMask()> shown)
    : QWidget(&chart), FChart(chart), FFollower(follower), FShown(std::move(shown)) {
  setObjectName(QStringLiteral("ResetTicks"));
  // The chart's own pointer handling (pan, readout, menu) must not notice the overlay.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(chart.rect());
  chart.installEventFilter(this);
  // A tick is drawn as soon as its step is recorded.
  FFollower.SetListener(this, [this] {
    if (isVisible()) update();
  });
}

TResetTicksView::~TResetTicksView() {
  FFollower.SetListener(this, nullptr);
}

bool TResetTicksView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FChart && event->type() == QEvent::Resize) setGeometry(FChart.rect());
  return false;
}

void TResetTicksView::paintEvent(QPaintEvent*) {
  const TWorldMapping& m = FChart.Mapping();
  const TOrbitMask shown = FShown();
  QPainter painter(this);
  painter.setClipRect(FChart.PlotArea());
  for (int i = 0; i < kOrbits; ++i) {
    if (!shown[i]) continue;
    painter.setPen(QPen(OrbitColour(i), 1));
    // Each orbit has its own row, so resets at the same step do not cover each other: with 6-pixel
    // ticks the rows start 0, 7 and 14 pixels above the plot's bottom.
    const int bottom = m.PlotBottom() - i * (kTickLength + 1);
    for (const std::int64_t n : FFollower.Run().Resets(i)) {
      const double px = m.XToPixel(static_cast<double>(n));
      // Tested before rounding, so a step far outside the plot never reaches the conversion to
      // int.
      if (!(px >= m.PlotLeft() && px <= m.PlotRight())) continue;
      const int x = static_cast<int>(std::lround(px));
      // drawLine includes both end points, hence the + 1: from bottom to bottom - 5 is 6 pixels.
      painter.drawLine(x, bottom, x, bottom - kTickLength + 1);
    }
  }
}
