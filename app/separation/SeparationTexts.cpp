#include "SeparationTexts.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("TSeparationWindow", text, nullptr, n);
}

QString Ordinal(int orbit) {
  return QStringLiteral("%1º").arg(orbit + 1);
}

QString NoFitReason(const TSeparationFit& fit, const QLocale& locale) {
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
      return Tr("a distancia aínda non medrou");
    case TSeparationFitStatus::TooFewSteps:
      return Tr("só %1 pasos entre 10·|Δ0| e %2").arg(fit.used).arg(locale.toString(kPhaseCeiling));
  }
  return QString();
}

QString LambdaText(const TLyapunov& lambda, const QLocale& locale) {
  switch (lambda.kind) {
    case TLyapunovKind::Number:
      return locale.toString(lambda.value, 'f', 3);
    case TLyapunovKind::MinusInfinity:
      return QStringLiteral("-∞");
    case TLyapunovKind::Fault:
    case TLyapunovKind::Escape:
      break;
  }
  return QStringLiteral("?");
}

QString StepsBehind(int lag) {
  return lag == 1 ? Tr("un paso detrás") : Tr("%1 pasos detrás").arg(lag);
}

}  // namespace

QString PairName(int pair) {
  const auto [i, j] = kOrbitPairs[pair];
  return QStringLiteral("%1-%2").arg(i + 1).arg(j + 1);
}

QString RateText(const TSeparationFit& fit, const TLyapunov& lambda, const QLocale& locale) {
  const QString separation = fit.Fitted()
                                 ? Tr("λ ≈ %1 (separación)").arg(locale.toString(fit.slope, 'f', 2))
                                 : Tr("λ (separación): %1").arg(NoFitReason(fit, locale));
  return Tr("%1 · λ = %2 (derivada)").arg(separation, LambdaText(lambda, locale));
}

QString BehaviourText(int orbit, const TOrbitBehaviour& b) {
  QString what;
  switch (b.state) {
    case TOrbitState::Periodic:
      what = Tr("período %1 desde n = %2").arg(b.period).arg(b.since);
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
  if (b.resets > 0) {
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

QString RoundOffLabel(std::int32_t step) {
  return Tr("n = %1: redondeo").arg(step);
}

QString ShadowText(int orbit, std::optional<std::int32_t> departure) {
  return QStringLiteral("%1: %2").arg(
      Ordinal(orbit), departure ? RoundOffLabel(*departure) : Tr("segue a súa sombra"));
}

QStringList SeparationReport(const TRunSeparation& run, const TOrbitMask& shown,
                             const QLocale& locale) {
  QStringList lines;
  int first = -1;
  for (int i = 0; i < kRunOrbits && first < 0; ++i) {
    if (shown[i]) first = i;
  }
  if (first < 0) return lines;
  int pairs = 0;
  for (std::size_t k = 0; k < kOrbitPairs.size(); ++k) {
    if (shown[kOrbitPairs[k][0]] && shown[kOrbitPairs[k][1]]) ++pairs;
  }
  const TLyapunov lambda = run.Lambda(first);
  for (std::size_t k = 0; k < kOrbitPairs.size(); ++k) {
    const auto [i, j] = kOrbitPairs[k];
    if (!shown[i] || !shown[j]) continue;
    const QString rate = RateText(run.Fit(static_cast<int>(k)), lambda, locale);
    // With one pair the line needs no name.
    lines << (pairs == 1 ? rate
                         : QStringLiteral("%1: %2").arg(PairName(static_cast<int>(k)), rate));
  }
  for (int i = 0; i < kRunOrbits; ++i) {
    if (shown[i]) lines << BehaviourText(i, run.Behaviour(i, shown));
  }
  for (std::size_t k = 0; k < kOrbitPairs.size(); ++k) {
    const auto [i, j] = kOrbitPairs[k];
    if (!shown[i] || !shown[j]) continue;
    if (const auto r = run.Rejoining(static_cast<int>(k))) {
      lines << RejoiningText(static_cast<int>(k), *r);
    }
  }
  return lines;
}
