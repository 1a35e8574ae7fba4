/*
 * Measures one quantity of an orbit, at a single parameter value or once per sweep column, and
 * prints it. PrintLyapunov and PrintPeriod each hand a measuring function to PrintMeasured, which
 * sets the swept letter in f before each measurement and sends the value to standard output and
 * the note to standard error. A sweep leaves f holding the last column's parameter value. The
 * formatting functions here also serve the other commands.
 */
#include "MapAnalysis.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "EnglishReason.h"

namespace {

// One measurement as printed: the value's text, and what to say about it on standard error.
struct TMeasured {
  std::string text;
  std::string note;
};

// Fault and Escape break out of the switch to share the nan return, whose note names the step and
// the reason; the other kinds return inside it.
TMeasured MeasureLyapunov(TTBaum& f, double x0, const TAnalysisSettings& s, int digits) {
  const TLyapunov l = LongRunLyapunov(f, x0, s);
  switch (l.kind) {
    case TLyapunovKind::Number:
      return {FormatValue(l.value, digits), ""};
    case TLyapunovKind::MinusInfinity:
      return {"-inf", "f'(x_" + std::to_string(l.step) + ") = 0: a superstable cycle"};
    case TLyapunovKind::Fault:
    case TLyapunovKind::Escape:
      break;
  }
  return {"nan", "step " + std::to_string(l.step) + ": " + EnglishReason(l.reason)};
}

// The last argument is unnamed because a period is an integer and needs no digits; it is there to
// fit TMeasure.
TMeasured MeasurePeriod(TTBaum& f, double x0, const TAnalysisSettings& s, int) {
  const TPeriod p = FindPeriod(f, x0, s);
  switch (p.kind) {
    case TPeriodKind::Cycle:
      return {std::to_string(p.period), ""};
    case TPeriodKind::Slow:
      // The value alone looks like that of a settled cycle; the note is what tells the two apart.
      return {std::to_string(p.period),
              "the orbit approaches a cycle of period " + std::to_string(p.period) +
                  " but has not reached it within " + std::to_string(p.transient) + " steps"};
    case TPeriodKind::None:
    case TPeriodKind::Cancelled:
      return {"0", ""};
    case TPeriodKind::Escape:
      return {"escapes", "step " + std::to_string(p.step) + ": " + EnglishReason(p.reason)};
    case TPeriodKind::Fault:
      return {"fails", "step " + std::to_string(p.step) + ": " + EnglishReason(p.reason)};
  }
  return {"0", ""};
}

using TMeasure = std::function<TMeasured(TTBaum&, double, const TAnalysisSettings&, int)>;

// One value, or one line per column of the sweep; of the notes on standard error only the first
// is given in full, then how many columns had one.
int PrintMeasured(TTBaum& f, double x0, const TAnalysisSettings& s,
                  const std::optional<TSweep>& sweep, const TMapOutput& output,
                  const char* valueName, const TMeasure& measure) {
  if (!sweep) {
    PrintHeader(output, {valueName});
    const TMeasured m = measure(f, x0, s, output.digits);
    std::printf("%s\n", m.text.c_str());
    if (!m.note.empty()) std::fprintf(stderr, "quendra-map: %s\n", m.note.c_str());
    return 0;
  }
  PrintHeader(output, {"p", valueName});
  int noted = 0;
  for (int column = 0; column < sweep->count; ++column) {
    const double p = SweepValue(*sweep, column);
    f.SetParam(sweep->letter, p);
    const TMeasured m = measure(f, x0, s, output.digits);
    std::printf("%s\t%s\n", FormatParameter(p, output.digits).c_str(), m.text.c_str());
    // The increment runs only when the note is not empty, so noted counts the columns with a note
    // and the first of them gets its message.
    if (!m.note.empty() && noted++ == 0) {
      std::fprintf(stderr, "quendra-map: %c = %s: %s\n", sweep->letter,
                   FormatParameter(p, output.digits).c_str(), m.note.c_str());
    }
  }
  if (noted > 1) std::fprintf(stderr, "quendra-map: %d columns in all have such a note\n", noted);
  return 0;
}

}  // namespace

std::string FormatValue(double value, int digits) {
  // NaN and infinities are spelled out here because printf may write them differently between
  // platforms, for example with a sign on nan.
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

std::string FormatParameter(double value, int digits) {
  // At 17 digits to_chars gives the shortest text that reads back as the same double: 0.1 stays
  // 0.1, where %.17g would print 0.10000000000000001. With fewer digits the value is rounded like
  // any other.
  if (digits < 17 || !std::isfinite(value)) return FormatValue(value, digits);
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

void PrintHeader(const TMapOutput& output, std::initializer_list<const char*> names) {
  if (!output.header) return;
  const char* separator = "";
  for (const char* name : names) {
    std::printf("%s%s", separator, name);
    separator = "\t";
  }
  std::printf("\n");
}

int PrintLyapunov(TTBaum& f, double x0, const TAnalysisSettings& settings,
                  const std::optional<TSweep>& sweep, const TMapOutput& output) {
  return PrintMeasured(f, x0, settings, sweep, output, "lambda", MeasureLyapunov);
}

int PrintPeriod(TTBaum& f, double x0, const TAnalysisSettings& settings,
                const std::optional<TSweep>& sweep, const TMapOutput& output) {
  return PrintMeasured(f, x0, settings, sweep, output, "period", MeasurePeriod);
}
