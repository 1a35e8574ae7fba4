/*
 * Turns what a run reports into one sentence and sets it as the chart widget's accessible
 * description. The run's calls store the setup, the last step and two flags, and Describe() builds
 * the words from these alone, so a change of language needs no new step. RunStep() stores each
 * step even when it leaves the words as they are, which lets RunEnded() tell the last one.
 */
#include "ChartDescription.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>

#include "Language.h"

TChartDescription::TChartDescription(QWidget& chart, const QLocale& numbers, Clock clock)
    : QObject(&chart), FChart(chart), FNumbers(numbers), FClock(std::move(clock)) {
  setObjectName(QStringLiteral("ChartDescription"));
  if (!FClock) {
    // Shared, because a std::function may be copied and its copies must count from the same start.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    FClock = [timer] { return static_cast<std::int64_t>(timer->elapsed()); };
  }
  RunCleared();
  FollowLanguage(chart, *this, [this] { Describe(); });
}

QString TChartDescription::Text(int orbits, std::int32_t n, std::int32_t steps,
                                const QString& values) {
  const QString drawn = orbits == 1 ? tr("1 órbita") : tr("%1 órbitas").arg(orbits);
  QString text = tr("%1, paso %2 de %3").arg(drawn).arg(n).arg(steps);
  if (!values.isEmpty()) text += tr("; últimos valores %1").arg(values);
  return text;
}

void TChartDescription::RunStarted(const TRunSetup& setup) {
  FSetup = setup;
  FAnyRun = true;
  FAnyStep = false;
  // The first step is told at once.
  FLastShown = FClock() - kMinimumInterval;
  Describe();
}

void TChartDescription::RunStep(const TRunStepReport& step) {
  FLast = step;
  FAnyStep = true;
  const std::int64_t now = FClock();
  // A run started at 5000 ms has 4000 in FLastShown, so a step at 5003 is told at once and the
  // next from 6003 on.
  if (now - FLastShown < kMinimumInterval) return;
  FLastShown = now;
  Describe();
}

void TChartDescription::RunEnded(const TRunEnd&) {
  Describe();
}

void TChartDescription::RunCleared() {
  FAnyStep = false;
  FAnyRun = false;
  FSetup = {};
  Describe();
}

void TChartDescription::Describe() {
  if (!FAnyRun) {
    FChart.setAccessibleDescription(tr("Aínda sen órbitas: Adiante! debúxaas."));
    return;
  }
  int orbits = 0;
  QStringList values;
  for (int i = 0; i < kOrbits; ++i) {
    if (!FSetup.switches[i]) continue;
    ++orbits;
    if (FAnyStep) values << FNumbers.toString(FLast.x[i], 'f', 2);
  }
  // Until the first step the text says step 0 and leaves out the values.
  FChart.setAccessibleDescription(
      Text(orbits, FAnyStep ? FLast.n : 0, FSetup.steps, values.join(QStringLiteral("; "))));
}
