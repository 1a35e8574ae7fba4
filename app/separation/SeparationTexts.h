// What the separation window says of a run, in words: the rates at which the pairs part beside λ
// from the derivative, each orbit's behaviour, and the pairs that part and meet again on a cycle.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "RunSeparation.h"

// "1-2", "1-3", "2-3".
QString PairName(int pair);

// λ̂ with two decimals after "≈" (one pair over a few dozen steps: the second decimal is already
// unsure), λ from the derivative with three as the explorer shows it: "λ ≈ 0,69 (separación) ·
// λ = 0,693 (derivada)"; without a fit the reason takes the place of λ̂.
QString RateText(const TSeparationFit& fit, const TLyapunov& lambda, const QLocale& locale);

// "1º: período 3 desde n = 41", "2º: período 3 desde n = 127, un paso detrás do 1º", "3º: caos",
// "1º: escapa en n = 10", "2º: aínda sen período", each followed by its resets when it had any.
QString BehaviourText(int orbit, const TOrbitBehaviour& behaviour);

// "1º e 2º sepáranse en n = 27 e volven ao mesmo ciclo en n = 134."
QString RejoiningText(int pair, const TRejoining& rejoining);

// The step where an orbit's double value first lay more than 0.01 from its precision shadow, as
// the chart's marker and this window both say it: "n = 49: redondeo".
QString RoundOffLabel(std::int32_t step);

// The orbit against its shadow: "1º: n = 49: redondeo", or "1º: segue a súa sombra" before that.
QString ShadowText(int orbit, std::optional<std::int32_t> departure);

// All of it for the orbits shown: one rate line per pair of them (λ along the first of them), then
// a line per orbit, then the pairs that met again.
QStringList SeparationReport(const TRunSeparation& run, const TOrbitMask& shown,
                             const QLocale& locale);
