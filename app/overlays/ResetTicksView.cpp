#include "ResetTicksView.h"

#include <QPainter>
#include <cmath>

#include "MathImage.h"
#include "Orbits.h"
#include "SeparationFollower.h"

TResetTicksView::TResetTicksView(TMathImage& chart, TSeparationFollower& follower,
                                 std::function<TOrbitMask()> shown)
    : TChartOverlay(chart, QStringLiteral("ResetTicks")),
      FFollower(follower),
      FShown(std::move(shown)) {
  // A tick is drawn as soon as its step is recorded.
  FFollower.SetListener(this, [this] {
    if (isVisible()) update();
  });
}

TResetTicksView::~TResetTicksView() {
  FFollower.SetListener(this, nullptr);
}

void TResetTicksView::paintEvent(QPaintEvent*) {
  const TWorldMapping& m = FChart.Mapping();
  const TOrbitMask shown = FShown();
  QPainter painter(this);
  ClipToPlot(painter);
  for (int i = 0; i < kOrbits; ++i) {
    if (!shown[i]) continue;
    painter.setPen(QPen(OrbitColour(i), 1));
    const int bottom = m.PlotBottom() - i * (kTickLength + 1);
    for (const std::int64_t n : FFollower.Run().Resets(i)) {
      const double px = m.XToPixel(static_cast<double>(n));
      if (!(px >= m.PlotLeft() && px <= m.PlotRight())) continue;
      const int x = static_cast<int>(std::lround(px));
      painter.drawLine(x, bottom, x, bottom - kTickLength + 1);
    }
  }
}
