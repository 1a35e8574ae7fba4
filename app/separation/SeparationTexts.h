// What the separation window says of a run, in words: λ over the long run beside λ of this run's
// own steps, the rate at which each pair parts, each orbit's behaviour, and the pairs that part and
// meet again on a cycle. Every λ is named for what it is the mean of.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "RunSeparation.h"

class TSeparationFollower;

// "1-2", "1-3", "2-3".
QString PairName(int pair);

// The fitted slope as the plot's line is labelled: "λ ≈ 0,69" (two decimals: one pair over a few
// dozen steps leaves the second one already unsure).
QString SlopeText(const TSeparationFit& fit, const QLocale& locale);

// "λ ≈ 0,69 (separación)"; without a fit the reason: "λ (separación): a distancia aínda non
// medrou". `cutAt` is the first step where the run replaced a value of either orbit: a distance
// that never grew before it was cut there, not still waiting to grow.
QString RateText(const TSeparationFit& fit, std::optional<std::int64_t> cutAt,
                 const QLocale& locale);

// λ over the long run from orbit `orbit`'s start (the explorer's and quendra-map's number) beside
// the mean of ln|f'| over this run's `steps` steps of that orbit, three decimals as the explorer
// shows them: "λ = -0,370 (a longo prazo) · λ destes 200 pasos = 0,033 (1º)". `where` names what
// the orbit sat on over most of them, when it is worth saying ("no punto fixo inestable 0").
QString LambdaText(const TLyapunov& longRun, const TLyapunov& thisRun, std::int64_t steps,
                   int orbit, const QString& where, const QLocale& locale);

// What the window knows of an orbit beyond its behaviour.
struct TOrbitNotes {
  // An unstable cycle the orbit stays on (it sits exactly on it): its multiplier |(f^p)'| > 1.
  bool unstable = false;
  double fixedPoint = 0;  // the value, for an unstable cycle of period 1
  // The last reset: its step and the hundredth that replaced the value.
  std::optional<std::int64_t> resetStep;
  int resetHundredth = 0;
};

// "1º: período 3 desde n = 41", "2º: período 3 desde n = 127, un paso detrás do 1º", "3º: caos",
// "1º: escapa en n = 10", "2º: aínda sen período", "1º: no punto fixo inestable 0 desde n = 2",
// each followed by its resets when it had any: " · reiniciado a 0,00 en n = 2", " · 7 reinicios,
// o último a 0,37 en n = 88".
QString BehaviourText(int orbit, const TOrbitBehaviour& behaviour, const TOrbitNotes& notes = {},
                      const QLocale& locale = QLocale());

// "1º e 2º sepáranse en n = 27 e volven ao mesmo ciclo en n = 134."
QString RejoiningText(int pair, const TRejoining& rejoining);

// Where an orbit's double value first lay more than 0.01 from its precision shadow, and where
// the two ended.
struct TRoundOff {
  std::int32_t step = 0;
  // Both settled on the same cycle of this period (0: not known to), in step or not.
  int cyclePeriod = 0;
  bool inPhase = false;
};

// As the chart's marker and this window both say it: "n = 49: redondeo", "n = 64: redondeo;
// mesmo ciclo de período 3, noutra fase".
QString RoundOffLabel(const TRoundOff& roundOff);

// The orbit against its shadow: "1º: n = 49: redondeo", or "1º: segue a súa sombra" before that.
QString ShadowText(int orbit, const std::optional<TRoundOff>& departure);

// All of it for the orbits shown: λ along the first of them, one rate line per pair of them, then
// a line per orbit, then the pairs that met again.
QStringList SeparationReport(const TSeparationFollower& follower, const TOrbitMask& shown,
                             const QLocale& locale);
