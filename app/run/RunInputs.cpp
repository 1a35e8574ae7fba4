#include "RunInputs.h"

#include "RunDefaults.h"

namespace {

QLocale StrictNumbers(QLocale locale) {
  locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
  return locale;
}

}  // namespace

TRunInputsResult ConvertRunInputs(const QLocale& locale, const TRunTexts& texts) {
  const QLocale numbers = StrictNumbers(locale);
  TRunInputsResult result;
  TRunInputs in;
  for (int i = 0; i < kOrbits; ++i) {
    bool ok = false;
    in.starts[i] = numbers.toDouble(texts[i], &ok);
    if (!ok) {
      result.error = QStringLiteral("'%1' is not a valid floating point value").arg(texts[i]);
      return result;
    }
  }
  std::int32_t* const wholes[] = {&in.steps, &in.length, &in.range};
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    *wholes[i] = numbers.toInt(texts[kOrbits + i], &ok);
    if (!ok) {
      result.error = QStringLiteral("'%1' is not a valid integer value").arg(texts[kOrbits + i]);
      return result;
    }
  }
  result.inputs = in;
  return result;
}

std::array<QString, kOrbits> DefaultStartingValues(const QLocale& locale) {
  std::array<QString, kOrbits> texts;
  for (int i = 0; i < kOrbits; ++i)
    texts[i] = QStringLiteral("0") + locale.decimalPoint() + QLatin1String(kDefaultStartDigits[i]);
  return texts;
}
