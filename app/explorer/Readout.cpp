#include "Readout.h"

#include <QCoreApplication>

namespace {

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
      break;
  }
  if (l.kind == TLyapunovKind::Number && l.value > 0 && !LyapunovNearZero(l)) return Tr("caos");
  return Tr("sen período");
}

}  // namespace

TOrbitAnalysis ComputeReadout(TTBaum& f, double x0) {
  return Analyse(f, x0);
}

QString ReadoutText(const TOrbitAnalysis& r, const QLocale& locale) {
  switch (r.lyapunov.kind) {
    case TLyapunovKind::Fault:
      return Tr("A órbita falla: %1").arg(QString::fromStdString(r.lyapunov.reason));
    case TLyapunovKind::Escape:
      return Tr("escapa");
    case TLyapunovKind::Number:
    case TLyapunovKind::MinusInfinity:
      break;
  }
  return Tr("%1 · %2").arg(LyapunovText(r.lyapunov, locale), PeriodText(r.period, r.lyapunov));
}
