/*
 * Measures the orbit at one parameter value and puts the result into words. ComputeReadout does
 * the numerical work and touches no widget; ReadoutText only formats the stored result, so the
 * same readout can be worded again in another language without computing it anew.
 */
#include "Readout.h"

#include <QCoreApplication>

#include "CycleCause.h"
#include "EngineText.h"
#include "Orbit.h"

namespace {

// Steps the double orbit and its shadow are followed to tell a cycle of rounding: a map that
// doubles like the tent map loses a bit a step and collapses within some sixty.
constexpr int kRoundOffSteps = 1000;

QString LyapunovText(const TLyapunov& l, const QLocale& locale) {
  if (l.kind == TLyapunovKind::MinusInfinity)
    return QCoreApplication::translate("TExplorer", "λ = -∞");
  // Shown to three decimals, a λ within its own error of 0 would read "-0,000" or a digit that
  // means nothing.
  if (LyapunovNearZero(l)) return QCoreApplication::translate("TExplorer", "λ ≈ 0 (bifurcación)");
  return QCoreApplication::translate("TExplorer", "λ = %1").arg(locale.toString(l.value, 'f', 3));
}

QString PeriodText(const TPeriod& p, const TLyapunov& l) {
  switch (p.kind) {
    case TPeriodKind::Cycle:
      return QCoreApplication::translate("TExplorer", "período %1").arg(p.period);
    case TPeriodKind::Slow:
      return QCoreApplication::translate("TExplorer", "período %1 (converxe lentamente)")
          .arg(p.period);
    case TPeriodKind::None:
    case TPeriodKind::Escape:
    case TPeriodKind::Fault:
    case TPeriodKind::Cancelled:
      break;
  }
  // Without a period, a positive λ counts as chaos only when it is a real number and clear of its
  // own error; near 0 the sign proves nothing.
  if (l.kind == TLyapunovKind::Number && l.value > 0 && !LyapunovNearZero(l))
    return QCoreApplication::translate("TExplorer", "caos");
  return QCoreApplication::translate("TExplorer", "sen período");
}

}  // namespace

TReadout ComputeReadout(TTBaum& f, const TWrittenNumber& x0, const std::atomic<bool>* cancel) {
  TReadout r;
  r.analysis = Analyse(f, x0.value, {}, cancel);
  // Only a settled cycle can be the work of rounding. A cancelled analysis also leaves here,
  // before the further steps below, which do not look at `cancel`.
  if (r.analysis.period.kind != TPeriodKind::Cycle) return r;
  const TCycleCause cause = CycleCause(f, {}, x0, kRoundOffSteps);
  if (cause.verdict != TCycleVerdict::RoundOff) return r;
  // The orbit is run again up to the settling step to get the value it has there; the text quotes
  // it only for period 1.
  const TOrbit orbit = Orbit(f, x0.value, cause.settled);
  r.roundOff = TReadout::TRoundOff{cause.settled, cause.period, orbit.x.back()};
  return r;
}

QString ReadoutText(const TReadout& readout, const QLocale& locale) {
  const TOrbitAnalysis& r = readout.analysis;
  switch (r.lyapunov.kind) {
    case TLyapunovKind::Fault:
      return QCoreApplication::translate("TExplorer", "A órbita falla: %1")
          .arg(ReasonText(r.lyapunov.reason));
    case TLyapunovKind::Escape:
      return QCoreApplication::translate("TExplorer", "escapa");
    case TLyapunovKind::Number:
    case TLyapunovKind::MinusInfinity:
      break;
  }
  QString what;
  // A cycle made by rounding replaces the period text, which would otherwise present it as the
  // map's own, next to a λ that may well be positive.
  if (const auto& roundOff = readout.roundOff) {
    what =
        roundOff->period == 1
            ? QCoreApplication::translate("TExplorer", "o redondeo levou a órbita a %1 en n = %2")
                  .arg(locale.toString(roundOff->value, 'g', 6))
                  .arg(roundOff->settled)
            : QCoreApplication::translate(
                  "TExplorer", "o redondeo levou a órbita a un ciclo de período %1 en n = %2")
                  .arg(roundOff->period)
                  .arg(roundOff->settled);
  } else {
    what = PeriodText(r.period, r.lyapunov);
  }
  // Both texts go in with one arg() call, so a percent sign and digit inside the first could not
  // be taken for a place marker.
  return QCoreApplication::translate("TExplorer", "%1 · %2")
      .arg(LyapunovText(r.lyapunov, locale), what);
}
