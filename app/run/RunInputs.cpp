/*
 * Converts the window's texts to a run's numbers and writes starting values back as text, both by
 * the rules of a given locale. Conversion stops at the first text that fails, so the caller gets
 * either all six numbers or one message.
 */
#include "RunInputs.h"

#include <QCoreApplication>

#include "RunDefaults.h"

namespace {

// Adds to the locale's own options. In a German locale 0,5 is read as a half, while 1.000 is
// refused instead of becoming a thousand.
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
      result.error =
          QCoreApplication::translate("RunInputs", "'%1' is not a valid floating point value")
              .arg(texts[i]);
      return result;
    }
  }
  // Same order as the texts: texts[3] is the steps, texts[4] the length, texts[5] the range.
  std::int32_t* const wholes[] = {&in.steps, &in.length, &in.range};
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    *wholes[i] = numbers.toInt(texts[kOrbits + i], &ok);
    if (!ok) {
      result.error = QCoreApplication::translate("RunInputs", "'%1' is not a valid integer value")
                         .arg(texts[kOrbits + i]);
      return result;
    }
  }
  result.inputs = in;
  return result;
}

QString StartValueText(const QLocale& locale, double value) {
  QLocale plain = locale;
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  return plain.toString(value, 'g', QLocale::FloatingPointShortest);
}

std::array<QString, kOrbits> DefaultStartingValues(const QLocale& locale) {
  std::array<QString, kOrbits> texts;
  for (int i = 0; i < kOrbits; ++i) texts[i] = StartValueText(locale, kDefaultStarts[i]);
  return texts;
}
