#include "Readout.h"

#include <QCoreApplication>

#include "CycleCause.h"
#include "Orbit.h"

namespace {

// Steps the double orbit and its shadow are followed to tell a cycle of rounding: a map that
// doubles like the tent map loses a bit a step and collapses within some sixty.
constexpr int kRoundOffSteps = 1000;

QString Tr(const char* text) {
  return QCoreApplication::translate("TExplorer", text);
}

QString LyapunovText(const TLyapunov& l, const QLocale& locale) {
  if (l.kind == TLyapunovKind::MinusInfinity) return Tr("λ = -∞");
  // Shown to three decimals, a λ within its own error of 0 would read "-0,000" or a digit that
  // means nothing.
  if (LyapunovNearZero(l)) return Tr("λ ≈ 0 (bifurcación)");
  return Tr("λ = %1").arg(locale.toString(l.value, 'f', 3));
}

QString PeriodText(const TPeriod& p, const TLyapunov& l) {
  switch (p.kind) {
    case TPeriodKind::Cycle:
      return Tr("período %1").arg(p.period);
    case TPeriodKind::Slow:
      return Tr("período %1 (converxe lentamente)").arg(p.period);
    case TPeriodKind::None:
    case TPeriodKind::Escape:
    case TPeriodKind::Fault:
    case TPeriodKind::Cancelled:
      break;
  }
  if (l.kind == TLyapunovKind::Number && l.value > 0 && !LyapunovNearZero(l)) return Tr("caos");
  return Tr("sen período");
}

}  // namespace

TReadout ComputeReadout(TTBaum& f, const TWrittenNumber& x0, const std::atomic<bool>* cancel) {
  TReadout r;
  r.analysis = Analyse(f, x0.value, {}, cancel);
  if (r.analysis.period.kind != TPeriodKind::Cycle) return r;
  const TCycleCause cause = CycleCause(f, {}, x0, kRoundOffSteps);
  if (cause.verdict != TCycleVerdict::RoundOff) return r;
  const TOrbit orbit = Orbit(f, x0.value, cause.settled);
  r.roundOff = TReadout::TRoundOff{cause.settled, cause.period, orbit.x.back()};
  return r;
}

QString ReadoutText(const TReadout& readout, const QLocale& locale) {
  const TOrbitAnalysis& r = readout.analysis;
  switch (r.lyapunov.kind) {
    case TLyapunovKind::Fault:
      return Tr("A órbita falla: %1").arg(QString::fromStdString(r.lyapunov.reason));
    case TLyapunovKind::Escape:
      return Tr("escapa");
    case TLyapunovKind::Number:
    case TLyapunovKind::MinusInfinity:
      break;
  }
  QString what;
  if (const auto& roundOff = readout.roundOff) {
    what = roundOff->period == 1
               ? Tr("o redondeo levou a órbita a %1 en n = %2")
                     .arg(locale.toString(roundOff->value, 'g', 6))
                     .arg(roundOff->settled)
               : Tr("o redondeo levou a órbita a un ciclo de período %1 en n = %2")
                     .arg(roundOff->period)
                     .arg(roundOff->settled);
  } else {
    what = PeriodText(r.period, r.lyapunov);
  }
  return Tr("%1 · %2").arg(LyapunovText(r.lyapunov, locale), what);
}
