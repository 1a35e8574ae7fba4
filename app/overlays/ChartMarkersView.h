// The marked steps on the chart, drawn together by one see-through child over it: the parting
// step, the steps where rounding parted an orbit from its shadow. One painter for all of them, so
// that their labels stack rather than overlap and lie over every line (PaintPlotMarkers); the
// saved pictures draw the same list. Each part that marks steps adds a source; the overlay is made
// at the first one and stays above the chart's other overlays.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "PlotMarker.h"

class TMathImage;

class TChartMarkersView : public QWidget {
  Q_OBJECT

 public:
  // The chart's overlay, made at the first call.
  static TChartMarkersView& Of(TMathImage& chart);

  // A part's markers as they are now; `owner` takes its source back with nullptr.
  using Source = std::function<std::vector<TPlotMarker>()>;
  void SetSource(const void* owner, Source source);

  // All markers of all sources, in the order the sources were added.
  std::vector<TPlotMarker> Markers() const;
  // A source's markers changed.
  void Changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TChartMarkersView(TMathImage& chart);

  TMathImage& FChart;
  std::vector<std::pair<const void*, Source>> FSources;
};
