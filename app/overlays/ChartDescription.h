// The chart in words, for a screen reader: its accessible description says how many orbits the run
// draws, which step it has reached of how many, and the last values ("3 órbitas, paso 120 de 500;
// últimos valores 0,41; 0,39; 0,77"). During a run the words change at most once a second, so a
// reader is not flooded with a step every few milliseconds; the run's end always updates them, and
// so does a change of language.
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

#include "RunObserver.h"

class TChartDescription : public QObject, public TRunObserver {
  Q_OBJECT

 public:
  // Milliseconds from any fixed point; the steady clock unless a test gives another.
  using Clock = std::function<std::int64_t()>;
  static constexpr std::int64_t kMinimumInterval = 1000;

  TChartDescription(QWidget& chart, const QLocale& numbers, Clock clock = {});

  void RunStarted(const TRunSetup& setup) override;
  void RunStep(const TRunStepReport& step) override;
  void RunEnded(const TRunEnd& end) override;
  void RunCleared() override;

  // The words for a run of `steps` at step `n` with the shown orbits' last values.
  static QString Text(int orbits, std::int32_t n, std::int32_t steps, const QString& values);

 private:
  // The words for the last run told (or for none), in the language installed.
  void Describe();

  QWidget& FChart;
  QLocale FNumbers;
  Clock FClock;
  TRunSetup FSetup;
  TRunStepReport FLast;
  std::int64_t FLastShown = 0;
  bool FAnyStep = false;
  bool FAnyRun = false;  // since the chart was last cleared
};
