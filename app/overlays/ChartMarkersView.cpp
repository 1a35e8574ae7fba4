/*
 * Asks the registered sources for their markers at each paint and draws them together over the
 * chart. Parts reach the overlay through Of(), register with SetSource() and call Changed() when
 * their markers differ. Markers are not kept between paints, so a source must stay callable until
 * its owner takes it back.
 */
#include "ChartMarkersView.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "MathImage.h"

namespace {

const QString kName = QStringLiteral("ChartMarkers");

}  // namespace

TChartMarkersView& TChartMarkersView::Of(TMathImage& chart) {
  // Found again by its name among the chart's children; as a child it is deleted with the chart.
  if (auto* view = chart.findChild<TChartMarkersView*>(kName, Qt::FindDirectChildrenOnly))
    return *view;
  return *new TChartMarkersView(chart);
}

TChartMarkersView::TChartMarkersView(TMathImage& chart) : QWidget(&chart), FChart(chart) {
  setObjectName(kName);
  // The chart's own pointer handling (pan, readout, menu) must not notice the overlay.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(chart.rect());
  chart.installEventFilter(this);
  // A child made after its parent is on screen stays hidden until shown.
  show();
}

void TChartMarkersView::SetSource(const void* owner, Source source) {
  const auto mine = [owner](const auto& entry) { return entry.first == owner; };
  // An owner has at most one source; setting it again moves it to the end of the order.
  FSources.erase(std::remove_if(FSources.begin(), FSources.end(), mine), FSources.end());
  if (source) FSources.emplace_back(owner, std::move(source));
  // Over the overlays made since, such as the reset ticks.
  raise();
  update();
}

std::vector<TPlotMarker> TChartMarkersView::Markers() const {
  std::vector<TPlotMarker> all;
  for (const auto& [owner, source] : FSources) {
    for (TPlotMarker& marker : source()) all.push_back(std::move(marker));
  }
  return all;
}

void TChartMarkersView::Changed() {
  update();
}

bool TChartMarkersView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FChart && event->type() == QEvent::Resize) setGeometry(FChart.rect());
  return false;
}

void TChartMarkersView::paintEvent(QPaintEvent*) {
  const std::vector<TPlotMarker> markers = Markers();
  if (markers.empty()) return;
  QPainter painter(this);
  painter.setClipRect(FChart.PlotArea());
  painter.setFont(FChart.Font());
  PaintPlotMarkers(painter, FChart.Mapping(), markers);
}
