// The six numbers a run reads from the window's edits when it starts.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "Orbits.h"

struct TRunInputs {
  std::array<double, kOrbits> starts{};  // starting values of orbits 1, 2, 3
  std::int32_t steps = 0;                // N
  std::int32_t length = 0;               // note length in milliseconds
  std::int32_t range = 0;                // note range in semitones
};

// The window's texts of the three starting values, the steps, the note length and the range, in
// the order they are converted.
using TRunTexts = std::array<QString, 6>;

struct TRunInputsResult {
  std::optional<TRunInputs> inputs;
  QString error;  // the message for the first text that does not convert, without a full stop
};

// Starting values are decimal numbers with the locale's decimal separator and no group separators;
// the other three are whole decimal numbers that fit 32 bits.
TRunInputsResult ConvertRunInputs(const QLocale& locale, const TRunTexts& texts);

// A value as the window writes it: the shortest text in the locale's writing that reads back as
// the same double, without group separators (a starting value, a parameter in the legend).
QString StartValueText(const QLocale& locale, double value);

// The window's stored starting values (RunDefaults.h) as the window writes them.
std::array<QString, kOrbits> DefaultStartingValues(const QLocale& locale);
