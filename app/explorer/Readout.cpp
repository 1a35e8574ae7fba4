#include "Readout.h"

#include <QCoreApplication>

#include "Period.h"

namespace {

// Long enough for the orbit to settle near the onset of the period-3 window (R = 3.83 converges
// with a multiplier close to 1), short enough to follow a dragged slider at the display's rate.
constexpr int kSkip = 4000;
constexpr int kLyapunovSteps = 4000;

QString Tr(const char* text) {
  return QCoreApplication::translate("TExplorer", text);
}

}  // namespace

TReadout ComputeReadout(TTBaum& f, double x0) {
  TReadout r;
  r.lyapunov = Lyapunov(f, x0, kSkip, kLyapunovSteps);
  if (r.lyapunov.kind == TLyapunovKind::Number || r.lyapunov.kind == TLyapunovKind::MinusInfinity)
    r.period = Period(f, x0, kSkip, kMaxPeriod);
  return r;
}

QString ReadoutText(const TReadout& r, const QLocale& locale) {
  switch (r.lyapunov.kind) {
    case TLyapunovKind::Fault:
      return Tr("A órbita falla: %1").arg(QString::fromStdString(r.lyapunov.reason));
    case TLyapunovKind::Escape:
      return Tr("A órbita escapa");
    case TLyapunovKind::Number:
    case TLyapunovKind::MinusInfinity:
      break;
  }
  const QString lambda = r.lyapunov.kind == TLyapunovKind::MinusInfinity
                             ? QStringLiteral("-∞")
                             : locale.toString(r.lyapunov.value, 'f', 3);
  QString what;
  if (r.period > 0) {
    what = Tr("período %1").arg(r.period);
  } else if (r.lyapunov.kind == TLyapunovKind::Number && r.lyapunov.value > 0) {
    what = Tr("caos");
  } else {
    what = Tr("sen período");
  }
  return Tr("λ = %1 · %2").arg(lambda, what);
}
