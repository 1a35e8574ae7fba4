// The parting step on the chart: a thin dashed vertical line across the plot area at that n,
// labelled with it. It lies over the chart as a see-through child and is painted from the chart's
// mapping whenever the chart is, so redraws, pans and the run's rescaling keep it in place.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

class TMathImage;

class TPartingMarkerView : public QWidget {
  Q_OBJECT

 public:
  static inline const QColor kColour{64, 64, 64};

  explicit TPartingMarkerView(TMathImage& chart);

  // The step to mark; nothing hides the line.
  void SetStep(std::optional<std::int32_t> step);
  const std::optional<std::int32_t>& Step() const { return FStep; }

  static QString Label(std::int32_t step) { return QStringLiteral("n = %1").arg(step); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TMathImage& FChart;
  std::optional<std::int32_t> FStep;
};
