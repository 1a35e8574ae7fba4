/*
 * Turns the six typed texts into a run's numbers or into one error message. Texts 0 to 2 are read
 * as floating point and 3 to 5 as whole numbers; the first that fails ends the conversion, so
 * `inputs` is filled only when all six are good.
 */
#include "RunInputs.h"

namespace {

QLocale StrictNumbers(QLocale locale) {
  // Where the dot groups thousands, "1.234" would otherwise read as 1234; with this option it is
  // refused.
  locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
  return locale;
}

}  // namespace

TRunInputsResult ConvertRunInputs(const QLocale& locale, const TRunTexts& texts) {
  const QLocale numbers = StrictNumbers(locale);
  TRunInputsResult result;
  TRunInputs in;
  double* const starts[] = {&in.x1, &in.x2, &in.x3};
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    *starts[i] = numbers.toDouble(texts[i], &ok);
    if (!ok) {
      result.error = QStringLiteral("'%1' is not a valid floating point value").arg(texts[i]);
      return result;
    }
  }
  std::int32_t* const wholes[] = {&in.steps, &in.length, &in.range};
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    *wholes[i] = numbers.toInt(texts[3 + i], &ok);
    if (!ok) {
      result.error = QStringLiteral("'%1' is not a valid integer value").arg(texts[3 + i]);
      return result;
    }
  }
  result.inputs = in;
  return result;
}

std::array<QString, 3> DefaultStartingValues(const QLocale& locale) {
  const QString separator = locale.decimalPoint();
  return {QStringLiteral("0") + separator + QStringLiteral("4"),
          QStringLiteral("0") + separator + QStringLiteral("4000001"),
          QStringLiteral("0") + separator + QStringLiteral("4000002")};
}
