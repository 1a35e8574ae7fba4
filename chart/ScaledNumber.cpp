#include "ScaledNumber.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kUsualDigits = 6;
constexpr int kMostDigits = 17;

// Drops the zeros that end the fraction, and the separator when nothing is left after it.
QString WithoutTrailingZeros(QString text, const QLocale& locale) {
  const QString point = locale.decimalPoint();
  const qsizetype at = text.indexOf(point);
  if (at < 0) return text;
  qsizetype end = text.size();
  while (end > at + point.size() && text[end - 1] == QLatin1Char('0')) --end;
  if (end == at + point.size()) end = at;
  text.truncate(end);
  return text;
}

}  // namespace

QString ScaledNumberText(double value, double resolution, const QLocale& locale) {
  QLocale plain = locale;
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  if (!std::isfinite(value)) return plain.toString(value);
  if (!(resolution > 0) || !std::isfinite(resolution))
    return plain.toString(value, 'g', kUsualDigits);
  // Decimals down to the pixel's own place: one unit of the last digit is at most a pixel.
  const int decimals = static_cast<int>(std::ceil(-std::log10(resolution)));
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e6 || (magnitude != 0 && magnitude < 1e-4 && magnitude >= resolution)) {
    const int leading = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const int digits = std::clamp(leading + decimals, 1, kMostDigits);
    return plain.toString(value, 'g', digits);
  }
  const int leading = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
  const int shown = std::clamp(decimals, 0, kMostDigits - leading);
  QString text = WithoutTrailingZeros(plain.toString(value, 'f', std::max(shown, 0)), plain);
  // A value too small to show at this scale is 0 there, without a sign.
  if (text == QStringLiteral("-0")) text = QStringLiteral("0");
  return text;
}
