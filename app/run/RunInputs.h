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

// The texts of Edit1, Edit2, Edit3, Edit5, Edit6, Edit7, in the order they are converted.
using TRunTexts = std::array<QString, 6>;

struct TRunInputsResult {
  std::optional<TRunInputs> inputs;
  QString error;  // the message for the first text that does not convert, without a full stop
};

// Starting values are decimal numbers with the locale's decimal separator and no group separators;
// the other three are whole decimal numbers that fit 32 bits.
TRunInputsResult ConvertRunInputs(const QLocale& locale, const TRunTexts& texts);

// The window's stored starting values (RunDefaults.h) in the locale's writing: "0", the decimal
// separator, the digits.
std::array<QString, kOrbits> DefaultStartingValues(const QLocale& locale);
