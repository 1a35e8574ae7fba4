// The parting step on the chart: a thin dashed vertical line across the plot area at that n,
// labelled with it, drawn with the chart's other marked steps by TChartMarkersView from the
// chart's mapping whenever the chart is, so redraws, pans and the run's rescaling keep it in place.
// While shown ("Marcar onde se separan as notas"), it follows the recorder's marker step by step;
// the widget itself is visible exactly while a step is marked.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "ChartMarkersView.h"
#include "RunObserver.h"

class TMathImage;
class TPartingMarker;

class TPartingMarkerView : public QWidget, public TRunObserver {
  Q_OBJECT

 public:
  static inline const QColor kColour{64, 64, 64};

  // `marker` is found by an observer told before this one (the run's recorder).
  TPartingMarkerView(TMathImage& chart, const TPartingMarker& marker);
  ~TPartingMarkerView() override;

  // Whether the line is wanted; on, it shows the marker's step at once.
  void SetShown(bool on);
  bool Shown() const { return FShown; }

  void RunStarted(const TRunSetup& setup) override;
  void RunStep(const TRunStepReport& step) override;
  void RunCleared() override { SetStep(std::nullopt); }

  // The step to mark; nothing hides the line.
  void SetStep(std::optional<std::int32_t> step);
  const std::optional<std::int32_t>& Step() const { return FStep; }

  static QString Label(std::int32_t step) { return QStringLiteral("n = %1").arg(step); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TMathImage& FChart;
  QPointer<TChartMarkersView> FMarkers;
  const TPartingMarker& FMarker;
  bool FShown = false;
  std::optional<std::int32_t> FStep;
};
