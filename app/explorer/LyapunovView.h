// λ(p): the Lyapunov exponent of each column of a parameter sweep, on the same p axis as the
// bifurcation diagram above it, with the zero line; where λ > 0 (chaos) the area between the curve
// and the zero line is filled. Columns whose orbit faults or escapes show nothing.
#pragma once

#include <QSize>
#include <QWidget>
#include <vector>

#include "ChartAxes.h"
#include "SweepRunner.h"

class TLyapunovView : public QWidget {
  Q_OBJECT

 public:
  // The least size at which the plot still reads in a window of its own.
  static constexpr QSize kLeastSize{300, 120};

  explicit TLyapunovView(QWidget* parent = nullptr);

  void Reset(const TSweep& sweep);
  void AddColumns(const std::vector<TSweepColumn>& columns);
  void SetMarker(double p);
  void SetLetter(const QString& letter);

  // λ of a column: NaN where none arrived or the orbit faulted or escaped, -infinity for a
  // superstable orbit.
  double Lambda(int column) const { return FLambda.at(column); }
  const TSweep& Sweep() const { return FSweep; }
  double Y1() const { return FY1; }
  double Y2() const { return FY2; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitRange();

  TSweep FSweep{'R', 0.0, 1.0, 0};  // no columns: a blank plot
  std::vector<double> FLambda;
  double FY1 = -1, FY2 = 1;
  double FMarker = 0;
  QString FLetter = QStringLiteral("R");
  TAxesTextCache FTexts;
};
