/*
 * Keeps the latest cobweb and paints it whole on each repaint. SetCobweb replaces the stored
 * diagram and asks for a repaint. paintEvent then maps the stored square to pixels and draws the
 * frame, the diagonal, the graph and the staircases, later ones covering earlier ones.
 */
#include "CobwebView.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "PlotFrame.h"

TCobwebView::TCobwebView(const std::array<QColor, kOrbits>& colours, QWidget* parent)
    : QWidget(parent), FColours(colours) {
  setMinimumSize(200, 200);
}

void TCobwebView::SetCobweb(TCobweb cobweb) {
  FCobweb = std::move(cobweb);
  update();
}

void TCobwebView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const TCobweb& web = FCobweb;
  const TWorldMapping m = PlotMapping(size(), web.lo, web.hi, web.lo, web.hi);
  DrawPlotFrame(painter, m, size(), QStringLiteral("x"), QStringLiteral("f(x)"), false, FTexts);
  auto at = [&m](const TPlotPoint& p) { return QPointF(m.XToPixel(p.x), m.YToPixel(p.y)); };
  // Far-off points are brought near the plot before they are mapped; the clipping does the rest.
  const double span = web.hi - web.lo;
  // Each coordinate may stray one side length beyond the square: for 0..1 it is held to -1..2, so
  // y = 50 is drawn at 2.
  auto near = [&](TPlotPoint p) {
    p.x = std::clamp(p.x, web.lo - span, web.hi + span);
    p.y = std::clamp(p.y, web.lo - span, web.hi + span);
    return p;
  };

  painter.setPen(QPen(QColor(160, 160, 160), 1));
  painter.drawLine(at({web.lo, web.lo}), at({web.hi, web.hi}));

  QPainterPath graph;
  bool open = false;
  for (const TPlotPoint& p : web.graph) {
    // A fault ends the current stroke, and the next finite point starts a new one, so no line
    // bridges the gap.
    if (!std::isfinite(p.y)) {
      open = false;
      continue;
    }
    const QPointF q = at(near(p));
    if (open) {
      graph.lineTo(q);
    } else {
      graph.moveTo(q);
      open = true;
    }
  }
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawPath(graph);

  // The third orbit first, so that the first one is on top where they coincide.
  for (int i = static_cast<int>(web.stairs.size()) - 1; i >= 0; --i) {
    const auto& stair = web.stairs[i];
    // An orbit without a starting value may have no points, and front() needs at least one.
    if (stair.size() < 2) continue;
    QPainterPath path(at(near(stair.front())));
    for (std::size_t k = 1; k < stair.size(); ++k) path.lineTo(at(near(stair[k])));
    painter.setPen(QPen(FColours[i], 1));
    painter.drawPath(path);
  }
}
