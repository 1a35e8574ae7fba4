// quendra-map's lyapunov and period commands, for one parameter value or a sweep of them, and the
// way every command prints its numbers.
#pragma once

#include <optional>
#include <string>

#include "Analysis.h"
#include "Bifurcation.h"
#include "MathEdit.h"

// How the printed numbers look.
struct TMapOutput {
  int digits = 17;      // significant digits of every printed value (17 gives a double back)
  bool header = false;  // a first line of column names
};

// `value` with `digits` significant digits, the point as decimal separator; "inf", "-inf", "nan".
std::string FormatValue(double value, int digits);

// Prints a header line of `names` joined by tabs when output.header is set.
void PrintHeader(const TMapOutput& output, std::initializer_list<const char*> names);

// λ of the orbit from x0: one line with its value, or with a sweep one line `p<TAB>λ` per column.
// "-inf" for a superstable cycle, "nan" where the orbit fails or escapes; the reason goes to
// standard error. Exit status 0.
int PrintLyapunov(TTBaum& f, double x0, const TAnalysisSettings& settings,
                  const std::optional<TSweep>& sweep, const TMapOutput& output);

// The period: the number, 0 when none up to the limit, "escapes" or "fails" (with the reason on
// standard error); a cycle still being approached is given with a note on standard error. With a
// sweep one line `p<TAB>period` per column. Exit status 0.
int PrintPeriod(TTBaum& f, double x0, const TAnalysisSettings& settings,
                const std::optional<TSweep>& sweep, const TMapOutput& output);
