/*
 * Turns a followed run's measurements into translated sentences. SeparationReport leads: it finds
 * the first shown orbit, gathers behaviour and notes once for each shown orbit, and then appends
 * the lines in a fixed order. LambdaNumber and Resting return an empty string when they have
 * nothing to say, and LambdaText tests for it before choosing its wording. Orbits and pairs are
 * indexed from 0 but orbits are written counted from 1.
 */
#include "SeparationTexts.h"

#include <QCoreApplication>
#include <cmath>

#include "SeparationFollower.h"

namespace {

QString Tr(const char* text, int n = -1) {
  // The context is part of the lookup key: translations are found under TSeparationWindow, and
  // another name here would miss them.
  return QCoreApplication::translate("TSeparationWindow", text, nullptr, n);
}

QString Ordinal(int orbit) {
  return QStringLiteral("%1º").arg(orbit + 1);
}

// Words the reason for a missing fit. A reset at cutAt takes the blame for a distance that never
// grew, but for too few steps only while phaseOver is unset; otherwise the number of steps used is
// reported.
QString NoFitReason(const TSeparationFit& fit, std::optional<std::int64_t> cutAt,
                    const QLocale& locale) {
  switch (fit.status) {
    case TSeparationFitStatus::Fitted:
      break;
    case TSeparationFitStatus::SameStart:
      return Tr("comezan no mesmo valor");
    case TSeparationFitStatus::NotFinite:
      return Tr("sen distancia ao comezo");
    case TSeparationFitStatus::StartTooFar:
      return Tr("comezan a máis de %1").arg(locale.toString(0.01));
    case TSeparationFitStatus::NeverGrew:
      if (cutAt) return Tr("o reinicio en n = %1 cortou a distancia").arg(*cutAt);
      return Tr("a distancia aínda non medrou");
    case TSeparationFitStatus::TooFewSteps:
      if (cutAt && !fit.phaseOver) return Tr("o reinicio en n = %1 cortou a distancia").arg(*cutAt);
      return Tr("só %1 pasos entre 10·|Δ0| e %2").arg(fit.used).arg(locale.toString(kPhaseCeiling));
  }
  return QString();
}

// Empty for a fault and an escape alike; LambdaText then looks at the kind itself to word the
// long-run half.
QString LambdaNumber(const TLyapunov& lambda, const QLocale& locale) {
  switch (lambda.kind) {
    case TLyapunovKind::Number:
      return locale.toString(lambda.value, 'f', 3);
    case TLyapunovKind::MinusInfinity:
      return QStringLiteral("-∞");
    case TLyapunovKind::Fault:
    case TLyapunovKind::Escape:
      break;
  }
  return QString();
}

QString StepsBehind(int lag) {
  return lag == 1 ? Tr("un paso detrás") : Tr("%1 pasos detrás").arg(lag);
}

QString Hundredth(int k, const QLocale& locale) {
  // Dividing by 100.0 keeps the fraction, so 37 gives 0.37 with the locale's separator, and the
  // fixed two decimals keep the zeros of 0.00.
  return locale.toString(k / 100.0, 'f', 2);
}

// The step where the run first replaced a value of either orbit of the pair.
std::optional<std::int64_t> FirstReset(const TRunSeparation& run, int pair) {
  std::optional<std::int64_t> first;
  for (const int orbit : kOrbitPairs[pair]) {
    const std::vector<std::int64_t>& resets = run.Resets(orbit);
    // Compares only the first entry of each orbit, so it relies on resets being listed in step
    // order: first entries 40 and 12 give 12. Without resets on either orbit the result stays
    // empty.
    if (!resets.empty() && (!first || resets.front() < *first)) first = resets.front();
  }
  return first;
}

TOrbitNotes NotesOf(const TSeparationFollower& follower, int orbit, const TOrbitBehaviour& b) {
  TOrbitNotes notes;
  // CycleMultiplier gives NaN when the formula did not compile or the run is shorter than the
  // period; NaN fails this comparison, so the cycle is not called unstable.
  if (b.state == TOrbitState::Periodic && follower.CycleMultiplier(orbit, b.period) > 1) {
    notes.unstable = true;
    // Set for an unstable cycle of any period but read only for period 1, where the last value is
    // the fixed point itself.
    notes.fixedPoint = follower.Run().Values(orbit).back();
  }
  if (const auto reset = follower.LastReset(orbit)) {
    notes.resetStep = reset->n;
    notes.resetHundredth = reset->hundredth;
  }
  return notes;
}

// What an orbit sat on, for its λ: the unstable cycle it stays on.
QString Resting(const TOrbitBehaviour& b, const TOrbitNotes& notes, const QLocale& locale) {
  if (!notes.unstable) return QString();
  return b.period == 1
             ? Tr("no punto fixo inestable %1").arg(locale.toString(notes.fixedPoint, 'g', 6))
             : Tr("no ciclo inestable de período %1").arg(b.period);
}

}  // namespace

QString PairName(int pair) {
  const auto [i, j] = kOrbitPairs[pair];
  return QStringLiteral("%1-%2").arg(i + 1).arg(j + 1);
}

QString SlopeText(const TSeparationFit& fit, const QLocale& locale) {
  return Tr("λ ≈ %1").arg(locale.toString(fit.slope, 'f', 2));
}

QString RateText(const TSeparationFit& fit, std::optional<std::int64_t> cutAt,
                 const QLocale& locale) {
  return fit.Fitted() ? Tr("%1 (separación)").arg(SlopeText(fit, locale))
                      : Tr("λ (separación): %1").arg(NoFitReason(fit, cutAt, locale));
}

QString LambdaText(const TLyapunov& longRun, const TLyapunov& thisRun, std::int64_t steps,
                   int orbit, const QString& where, const QLocale& locale) {
  QString first;
  const QString longNumber = LambdaNumber(longRun, locale);
  if (!longNumber.isEmpty()) {
    first = Tr("λ = %1 (a longo prazo)").arg(longNumber);
  } else if (longRun.kind == TLyapunovKind::Escape) {
    first = Tr("λ (a longo prazo): a órbita escapa");
  } else {
    first = Tr("λ (a longo prazo): non se pode calcular");
  }
  // The words in brackets: orbit 0 resting on a fixed point at 0 gives "1º, no punto fixo
  // inestable 0", and with no resting place just "1º".
  const QString of = where.isEmpty() ? Ordinal(orbit) : Tr("%1, %2").arg(Ordinal(orbit), where);
  const QString runNumber = LambdaNumber(thisRun, locale);
  const QString second = runNumber.isEmpty()
                             ? Tr("λ destes %1 pasos: non se pode calcular (%2)").arg(steps).arg(of)
                             : Tr("λ destes %1 pasos = %2 (%3)").arg(steps).arg(runNumber, of);
  return QStringLiteral("%1 · %2").arg(first, second);
}

QString BehaviourText(int orbit, const TOrbitBehaviour& b, const TOrbitNotes& notes,
                      const QLocale& locale) {
  QString what;
  switch (b.state) {
    case TOrbitState::Periodic:
      if (notes.unstable) {
        // Rounding alone keeps a double orbit on a cycle that repels: it sits exactly on it.
        what = b.period == 1
                   ? Tr("no punto fixo inestable %1 desde n = %2")
                         .arg(locale.toString(notes.fixedPoint, 'g', 6))
                         .arg(b.since)
                   : Tr("no ciclo inestable de período %1 desde n = %2").arg(b.period).arg(b.since);
      } else {
        what = Tr("período %1 desde n = %2").arg(b.period).arg(b.since);
      }
      // A negative leader means there is no orbit to compare with. Lag 0 reads as in phase; lag 2
      // behind orbit 0 gives ", 2 pasos detrás do 1º".
      if (b.leader >= 0) {
        what += b.lag == 0 ? Tr(", en fase co %1").arg(Ordinal(b.leader))
                           : Tr(", %1 do %2").arg(StepsBehind(b.lag), Ordinal(b.leader));
      }
      break;
    case TOrbitState::Chaos:
      what = Tr("caos");
      break;
    case TOrbitState::Escaped:
      what = Tr("escapa en n = %1").arg(b.escapedAt);
      break;
    case TOrbitState::Unsettled:
      what = Tr("aínda sen período");
      break;
  }
  // The count comes from the run's behaviour, the step and value from the follower's draws. With
  // no draw kept, resetStep is empty and the last branch gives the count alone.
  if (b.resets == 1 && notes.resetStep) {
    what += Tr(" · reiniciado a %1 en n = %2")
                .arg(Hundredth(notes.resetHundredth, locale))
                .arg(*notes.resetStep);
  } else if (b.resets > 1 && notes.resetStep) {
    what += Tr(" · %1 reinicios, o último a %2 en n = %3")
                .arg(b.resets)
                .arg(Hundredth(notes.resetHundredth, locale))
                .arg(*notes.resetStep);
  } else if (b.resets > 0) {
    what += b.resets == 1 ? Tr(" · 1 reinicio") : Tr(" · %1 reinicios").arg(b.resets);
  }
  return QStringLiteral("%1: %2").arg(Ordinal(orbit), what);
}

QString RejoiningText(int pair, const TRejoining& r) {
  const auto [i, j] = kOrbitPairs[pair];
  return Tr("%1 e %2 sepáranse en n = %3 e volven ao mesmo ciclo en n = %4.")
      .arg(Ordinal(i), Ordinal(j))
      .arg(r.parted)
      .arg(r.rejoined);
}

QString RoundOffLabel(const TRoundOff& r) {
  const QString label = Tr("n = %1: redondeo").arg(r.step);
  // Without a known shared cycle inPhase says nothing, so it is not looked at.
  if (r.cyclePeriod <= 0) return label;
  return r.inPhase ? Tr("%1; mesmo ciclo de período %2, en fase").arg(label).arg(r.cyclePeriod)
                   : Tr("%1; mesmo ciclo de período %2, noutra fase").arg(label).arg(r.cyclePeriod);
}

QString ShadowText(int orbit, const std::optional<TRoundOff>& departure) {
  return QStringLiteral("%1: %2").arg(
      Ordinal(orbit), departure ? RoundOffLabel(*departure) : Tr("segue a súa sombra"));
}

QStringList SeparationReport(const TSeparationFollower& follower, const TOrbitMask& shown,
                             const QLocale& locale) {
  const TRunSeparation& run = follower.Run();
  QStringList lines;
  int first = -1;
  for (int i = 0; i < kOrbits && first < 0; ++i) {
    if (shown[i]) first = i;
  }
  // With no orbit shown or no values yet the report is empty; the code below uses first as an
  // index and needs this check.
  if (first < 0 || run.Values(first).empty()) return lines;
  std::array<TOrbitBehaviour, kOrbits> behaviours;
  std::array<TOrbitNotes, kOrbits> notes;
  for (int i = 0; i < kOrbits; ++i) {
    // Hidden orbits keep default entries, which the loops below skip by the same mask.
    if (!shown[i]) continue;
    behaviours[i] = run.Behaviour(i, shown);
    notes[i] = NotesOf(follower, i, behaviours[i]);
  }
  lines << LambdaText(follower.LongRunLambda(first), run.Lambda(first), run.Steps(), first,
                      Resting(behaviours[first], notes[first], locale), locale);
  int pairs = 0;
  // Counted before any rate line is built, because naming depends on the total: orbits 0 and 2
  // shown make one pair, all three make three, and a single orbit makes none.
  for (std::size_t k = 0; k < kOrbitPairs.size(); ++k) {
    if (shown[kOrbitPairs[k][0]] && shown[kOrbitPairs[k][1]]) ++pairs;
  }
  for (std::size_t k = 0; k < kOrbitPairs.size(); ++k) {
    const auto [i, j] = kOrbitPairs[k];
    if (!shown[i] || !shown[j]) continue;
    const int pair = static_cast<int>(k);
    const QString rate = RateText(run.Fit(pair), FirstReset(run, pair), locale);
    // With one pair the line needs no name.
    lines << (pairs == 1 ? rate : QStringLiteral("%1: %2").arg(PairName(pair), rate));
  }
  for (int i = 0; i < kOrbits; ++i) {
    if (shown[i]) lines << BehaviourText(i, behaviours[i], notes[i], locale);
  }
  // A pass of its own keeps these sentences after the orbit lines; a pair without a rejoining adds
  // nothing.
  for (std::size_t k = 0; k < kOrbitPairs.size(); ++k) {
    const auto [i, j] = kOrbitPairs[k];
    if (!shown[i] || !shown[j]) continue;
    if (const auto r = run.Rejoining(static_cast<int>(k))) {
      lines << RejoiningText(static_cast<int>(k), *r);
    }
  }
  return lines;
}
