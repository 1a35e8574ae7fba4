// quendra-map: the long-run behaviour of a map x(n) = f(x(n-1)) on the command line: its orbits,
// Lyapunov exponent, period and bifurcation data, where rounding leads the double orbit away from
// the true one, and the notes the window would play, as a MIDI file. Numbers on the command line
// use the point. Exit 0 on success, 1 when the formula does not
// compile or the MIDI file cannot be written, 2 on a bad command line.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Analysis.h"
#include "Bifurcation.h"
#include "BoundedRange.h"
#include "EnglishReason.h"
#include "Lyapunov.h"
#include "MapAnalysis.h"
#include "MapRange.h"
#include "MapSeparation.h"
#include "MathEdit.h"
#include "MidiFile.h"
#include "MidiStatus.h"
#include "NoteNumber.h"
#include "Orbit.h"
#include "RunDefaults.h"
#include "RunNotes.h"
#include "Shadow.h"

namespace {

// Has the same value as kWriteError, so the message on standard error is what tells the two
// failures apart.
constexpr int kCompileError = 1;
constexpr int kWriteError = 1;  // also out of memory, or standard output refused
constexpr int kUsageError = 2;

const std::string kUsage =
    "usage:\n"
    "  quendra-map orbit       [COMMON] [--shadow] [--bits B] FORMULA X0 [X0 ...]\n"
    "  quendra-map lyapunov    [COMMON] [--sweep L=FROM:TO:COUNT] FORMULA X0\n"
    "  quendra-map period      [COMMON] [--sweep L=FROM:TO:COUNT] FORMULA X0\n"
    "  quendra-map bifurcation [COMMON] [--settle] --sweep L=FROM:TO:COUNT FORMULA X0\n"
    "  quendra-map range       [COMMON] [--scan FROM:TO] L FORMULA X0\n"
    "  quendra-map separation  [COMMON] [--fit] FORMULA X0 Y0\n"
    "  quendra-map shadow      [COMMON] [--tolerance T] [--bits B] FORMULA X0\n"
    "  quendra-map notes       [COMMON] [--length MS] [--range SEMITONES] --midi FILE FORMULA X0 "
    "[X0 [X0]]\n"
    "COMMON: --param L=V (repeatable)  --skip K  --steps N  --deg\n"
    "        and for orbit, lyapunov, period, bifurcation, range: --header  --digits D\n"
    "L is a parameter letter of the formula: " +
    SpacedParamLetters() + ".\n";

// The options of one subcommand. The parser writes into these fields through references, so the
// object has to outlive the parse. The numbers in x0 are filled in afterwards, by main.
struct TCommon {
  std::vector<std::string> params;  // L=V
  int skip = 0;
  int steps = 0;
  bool degrees = false;
  TMapOutput output;
  std::string sweep;   // L=FROM:TO:COUNT, for the commands that sweep
  std::string letter;  // L, for the range
  std::string formula;
  std::vector<std::string> x0Text;  // as written, for the shadow
  // The values of x0Text in the same order; MakeShadow uses one index for both, so their lengths
  // must agree.
  std::vector<double> x0;
};

// The precision shadow's settings on the command line.
struct TShadowArgs {
  bool column = false;  // orbit --shadow
  long bits = 256;
  double tolerance = 0.01;
};

// The whole text as a number of `T` (a leading plus sign allowed), the point as decimal separator.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
  // from_chars does not accept a leading plus, so it is removed first. A lone + is left in place
  // and then fails as no number.
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: 3.9x converts without an error but stops before the x, while an empty
  // text or a number out of range gives an error code.
  return error == std::errc() && end == text.data() + text.size();
}

// from_chars also reads inf and nan, which the finite test refuses.
bool ParseDouble(const std::string& text, double& value) {
  return ParseWhole(text, value) && std::isfinite(value);
}

// Like the other Check functions, a CLI11 validator: an empty string accepts the text, and
// anything else is the error message to show.
std::string CheckFinite(const std::string& text) {
  double value;
  return ParseDouble(text, value) ? "" : "not a finite number with a point: " + text;
}

// "R=3.9" -> ('R', 3.9); the letter upper-cased.
bool ParseParam(const std::string& text, char& letter, std::string& rest) {
  // Three characters are the least that hold a letter, the equals sign and something after it, so
  // R= is refused. What follows the sign is not examined here; the callers do that.
  if (text.size() < 3 || text[1] != '=') return false;
  // toupper is undefined for negative values other than EOF, which a plain char can hold for
  // non-ASCII bytes, hence the cast to unsigned char.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (kParamLetters.find(upper) == std::string_view::npos) return false;
  letter = upper;
  rest = text.substr(2);
  return true;
}

std::string CheckParam(const std::string& text) {
  char letter;
  std::string value;
  double v;
  if (!ParseParam(text, letter, value) || !ParseDouble(value, v)) {
    return "--param wants L=V with L one of " + std::string(kParamLetters) + ": " + text;
  }
  return "";
}

// For R=2.5:4:1500 the range is 2.5:4:1500 with colons at 3 and 5, so from is the three characters
// before the first colon, to is the single character between them and count is the rest. A further
// colon would stay in the count's text and make it fail. FROM may be larger than TO.
bool ParseSweep(const std::string& text, TSweep& sweep) {
  std::string range;
  if (!ParseParam(text, sweep.letter, range)) return false;
  const std::size_t colon1 = range.find(':');
  const std::size_t colon2 =
      colon1 == std::string::npos ? std::string::npos : range.find(':', colon1 + 1);
  if (colon2 == std::string::npos) return false;
  return ParseDouble(range.substr(0, colon1), sweep.from) &&
         ParseDouble(range.substr(colon1 + 1, colon2 - colon1 - 1), sweep.to) &&
         ParseWhole(std::string_view(range).substr(colon2 + 1), sweep.count) && sweep.count >= 1;
}

std::string CheckSweep(const std::string& text) {
  TSweep sweep{};
  return ParseSweep(text, sweep) ? ""
                                 : "--sweep wants L=FROM:TO:COUNT with COUNT >= 1 and L one of " +
                                       std::string(kParamLetters) + ": " + text;
}

// "-10:10" -> the scan window from -10 to 10.
bool ParseScan(const std::string& text, TScanWindow& window) {
  const std::size_t colon = text.find(':');
  return colon != std::string::npos && ParseDouble(text.substr(0, colon), window.from) &&
         ParseDouble(text.substr(colon + 1), window.to) && window.from < window.to;
}

std::string CheckScan(const std::string& text) {
  TScanWindow window;
  return ParseScan(text, window) ? "" : "--scan wants FROM:TO with FROM < TO: " + text;
}

// Appending =0 lets ParseParam judge the letter. The length test must stay: without it R=1 would
// become R=1=0, which ParseParam accepts.
std::string CheckLetter(const std::string& text) {
  char letter;
  std::string rest;
  return text.size() == 1 && ParseParam(text + "=0", letter, rest)
             ? ""
             : "L wants one of " + std::string(kParamLetters) + ": " + text;
}

// The options every subcommand takes; with `counts` also --skip and --steps, with `letter` the
// positional L before the formula.
void AddCommon(CLI::App& command, TCommon& common, int skip, int steps, std::size_t maxX0,
               bool printsValues = true, bool counts = true, bool letter = false) {
  // Set before the options are added because capture_default_str copies the current values into
  // the help text. Without counts they keep these values, as no option can change them.
  common.skip = skip;
  common.steps = steps;
  // An option bound to a vector would otherwise go on taking arguments and swallow the formula and
  // X0 after --param R=3.9. One value per use, with take_all, keeps the option repeatable and
  // collects every use.
  command.add_option("--param", common.params, "L=V: the value of a parameter letter")
      ->check(CheckParam)
      ->expected(1)
      ->allow_extra_args(false)
      ->take_all();
  if (counts) {
    command.add_option("--skip", common.skip, "transient steps K")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()))
        ->capture_default_str();
    command.add_option("--steps", common.steps, "steps N")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()))
        ->capture_default_str();
  }
  command.add_flag("--deg", common.degrees, "SIN, COS and TAN take degrees");
  if (printsValues) {
    command.add_flag("--header", common.output.header, "a first line of column names");
    command
        .add_option("--digits", common.output.digits,
                    "significant digits of the printed values (17 gives every double back)")
        ->check(CLI::Range(1, 17))
        ->capture_default_str();
  }
  if (letter) {
    // CLI11 fills positionals in the order they are added, so this one has to be registered ahead
    // of FORMULA and X0.
    command.add_option("L", common.letter, "the parameter letter")->required()->check(CheckLetter);
  }
  command.add_option("FORMULA", common.formula, "the map f(x)")->required();
  command.add_option("X0", common.x0Text, "start value")
      ->required()
      ->check(CheckFinite)
      ->expected(1, static_cast<int>(maxX0));
}

// Compiles the formula with the command line's parameters and angle mode; on failure the engine's
// message and its position go to standard error.
bool CompileCommandLineFormula(const TCommon& common, TFormulaSource& source, TTBaum& f) {
  // Fills source as well as f, because RunBifurcation works from the source while the other
  // commands use the compiled f.
  source.text = common.formula;
  source.angleMode = common.degrees ? TAngleMode::Deg : TAngleMode::Rad;
  for (const std::string& param : common.params) {
    char letter;
    std::string value;
    double v = 0;
    // The results of both parse calls are ignored because CheckParam has already accepted each
    // text during parsing. A letter given twice yields two entries, in command-line order.
    ParseParam(param, letter, value);
    ParseDouble(value, v);
    source.params.emplace_back(letter, v);
  }
  CompileFormula(source, f);
  if (f.Status() == TTBaum::SyntaxError) {
    // The position counts characters; a UTF-8 character's continuation bytes take no column.
    std::string caret;
    // Columns count from 1, and one blank is added for each character before the error. With
    // ErrorPos 3 the loop adds two blanks and stops, so the caret stands under the third
    // character.
    int column = 1;
    for (const char c : source.text) {
      if (column >= f.ErrorPos()) break;
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
        // A tab is copied as a tab so that the caret line advances just as the formula line above
        // it does.
        caret += c == '\t' ? '\t' : ' ';
        ++column;
      }
    }
    std::fprintf(
        stderr, "quendra-map: the formula does not compile: %s at character %d\n  %s\n  %s^\n",
        f.ErrorText().c_str(), static_cast<int>(f.ErrorPos()), source.text.c_str(), caret.c_str());
    return false;
  }
  if (f.Status() == TTBaum::Empty) {
    std::fprintf(stderr, "quendra-map: the formula is empty\n");
    return false;
  }
  return true;
}

// The letters given with --param, with their texts, for the shadow to read as written.
std::vector<TTypedParam> TypedParams(const TCommon& c) {
  std::vector<TTypedParam> typed;
  for (const std::string& param : c.params) {
    TTypedParam p{};
    ParseParam(param, p.letter, p.text);
    typed.push_back(p);
  }
  return typed;
}

TShadowOrbit MakeShadow(const TCommon& c, const TTBaum& f, std::size_t i, const TShadowArgs& args,
                        bool stopAtDeparture) {
  // With stopAtDeparture the shadow need not go on once the orbits have parted: RunShadow asks for
  // that, as it wants just the step, while RunOrbit passes false because it prints a value for
  // each step.
  const TShadowOptions options{args.bits, args.tolerance, stopAtDeparture};
  TShadowOrbit shadow(f, TypedParams(c), {c.x0[i], c.x0Text[i]}, options);
  // This is a notice, not a failure: the shadow is still returned and followed.
  if (!shadow.Exact()) {
    std::fprintf(stderr, "quendra-map: a number is not read as written but as its double\n");
  }
  return shadow;
}

// The shadow of an orbit along its double values, x[1] .. x[last]; the shadow's values when asked.
TShadowOrbit FollowOrbit(TShadowOrbit shadow, const TOrbit& orbit, std::vector<double>* values) {
  // The start value goes in first, so values[n] belongs to the same step as orbit.x[n].
  if (values != nullptr) values->push_back(shadow.Value());
  // Starts at 1 because the shadow already stands at the start value. The loop does not leave when
  // the shadow ends, so values gets as many entries as the orbit, which RunOrbit relies on when it
  // indexes both with one k.
  for (std::size_t n = 1; n < orbit.x.size(); ++n) {
    shadow.Step(orbit.x[n]);
    if (values != nullptr) values->push_back(shadow.Value());
  }
  if (shadow.State() == TShadowState::Ended) {
    std::fprintf(stderr, "quendra-map: the shadow ends at step %d: %s\n", shadow.StepNumber(),
                 EnglishReason(shadow.Reason()).c_str());
  }
  return shadow;
}

// A printed row holds one step of every orbit, so all orbits, and the shadows if asked for, are
// computed and kept in memory before the first row. Memory therefore grows with skip + steps times
// the number of start values; main catches the failed allocation.
int RunOrbit(const TCommon& c, TTBaum& f, const TShadowArgs& shadowArgs) {
  std::vector<TOrbit> orbits;
  std::vector<std::vector<double>> shadows;
  for (const double x0 : c.x0) {
    orbits.push_back(Orbit(f, x0, c.skip + c.steps));
    // The reference is used within this pass only; the next push_back may move the orbits.
    const TOrbit& o = orbits.back();
    if (o.faultStep >= 0) {
      std::fprintf(stderr, "quendra-map: x0 = %.17g: step %d: %s; the engine's value goes on\n", x0,
                   o.faultStep, EnglishReason(FaultReason(o.message)).c_str());
    }
    if (shadowArgs.column) {
      shadows.emplace_back();
      // The orbit was just added, so its last index is also the index of its start value in c.x0
      // and c.x0Text. The returned shadow is dropped because its values are already in shadows.
      FollowOrbit(MakeShadow(c, f, orbits.size() - 1, shadowArgs, false), o, &shadows.back());
    }
  }
  if (c.output.header) {
    std::printf("n");
    for (std::size_t i = 1; i <= orbits.size(); ++i) {
      std::printf("\tx%zu", i);
      if (shadowArgs.column) std::printf("\tshadow%zu", i);
    }
    std::printf("\n");
  }
  // The counter is 64 bits wide because skip + steps may equal the largest int, and the last
  // increment would then overflow an int.
  for (std::int64_t n = c.skip; n <= std::int64_t{c.skip} + c.steps; ++n) {
    const auto k = static_cast<std::size_t>(n);
    std::printf("%lld", static_cast<long long>(n));
    for (std::size_t i = 0; i < orbits.size(); ++i) {
      std::printf("\t%s", FormatValue(orbits[i].x[k], c.output.digits).c_str());
      if (shadowArgs.column) {
        std::printf("\t%s", FormatValue(shadows[i][k], c.output.digits).c_str());
      }
    }
    std::printf("\n");
  }
  return 0;
}

int RunShadow(const TCommon& c, TTBaum& f, const TShadowArgs& args) {
  const TOrbit orbit = Orbit(f, c.x0[0], c.skip + c.steps);
  // No values are collected here; what counts is the departure step the shadow recorded on its way
  // along the finished orbit.
  const TShadowOrbit shadow = FollowOrbit(MakeShadow(c, f, 0, args, true), orbit, nullptr);
  if (shadow.Departure()) {
    std::printf("%d\n", *shadow.Departure());
  } else {
    std::printf("none\n");
  }
  return 0;
}

// Streams the columns as they are computed: a sweep of many columns at a long transient never holds
// more than a stretch of them.
int RunBifurcation(const TCommon& c, const TFormulaSource& source, const TSweep& sweep,
                   bool settle) {
  // Without a settle rule the transient is the fixed skip; with one, skip becomes the least number
  // of transient steps.
  TColumnRule rule{c.skip, c.steps, std::nullopt};
  if (settle) {
    TSettleRule adaptive;
    adaptive.leastSkip = c.skip;
    // The cap depends on the width of the sweep, whatever its direction, and is raised to skip
    // where needed: if SettleCap gave 1000 and --skip were 5000, the cap would be 5000, so it
    // cannot fall below the least transient.
    adaptive.cap = std::max<std::int64_t>(SettleCap(std::fabs(sweep.to - sweep.from)), c.skip);
    adaptive.keep = c.steps;
    adaptive.chaoticKeep = ChaoticKeep(c.steps);
    rule.settle = adaptive;
  }
  PrintHeader(c.output, {"p", "x"});
  int shortColumns = 0, unsettled = 0;
  // The callback prints and updates plain counters, so it depends on being called for one column
  // at a time, and rows appear in the order of the calls.
  StreamBifurcation(source, sweep, c.x0[0], rule, 0, [&](int column, TSettledColumn& result) {
    const double p = SweepValue(sweep, column);
    // The counter rises for each stopped column, but the message is written for the first alone.
    // The values found before the stop are still printed below.
    if (result.how == TSettled::Stopped && shortColumns++ == 0) {
      std::fprintf(stderr,
                   "quendra-map: %c = %.17g: the orbit faults or escapes after %zu values\n",
                   sweep.letter, p, result.values.size());
    }
    if (settle && result.how == TSettled::Cap) ++unsettled;
    const std::string pText = FormatParameter(p, c.output.digits);
    for (const double x : result.values) {
      std::printf("%s\t%s\n", pText.c_str(), FormatValue(x, c.output.digits).c_str());
    }
  });
  if (shortColumns > 1) {
    std::fprintf(stderr, "quendra-map: %d columns in all end early\n", shortColumns);
  }
  if (unsettled > 0) {
    // Reading rule.settle here is valid because unsettled rises only when settle is set, and then
    // the rule was filled in above.
    std::fprintf(stderr, "quendra-map: %d columns did not settle within %lld transient steps\n",
                 unsettled, static_cast<long long>(rule.settle->cap));
  }
  return 0;
}

int RunNotesToFile(const TCommon& c, TTBaum& f, std::int32_t length, std::int32_t range,
                   const std::string& path) {
  TResetRandom random;  // the program's start state
  const TRunNotes run = RunNotes(f, c.x0, c.skip, c.steps, length, range, random);
  std::vector<TTimedMidiMessage> messages;
  messages.reserve(run.events.size());
  for (const TRunNoteEvent& e : run.events) {
    // The mask keeps the note number within a MIDI data byte. Note-off messages carry the same
    // velocity as note-on ones.
    messages.push_back({e.timeMs, e.on ? MidiStatus::kNoteOn : MidiStatus::kNoteOff,
                        static_cast<std::uint8_t>(e.note & MidiStatus::kDataMask), kNoteVelocity});
  }
  // An empty string means that the file was written; otherwise the string is the reason to report.
  const std::string failure = WriteMidiFile(path, messages);
  if (!failure.empty()) {
    std::fprintf(stderr, "quendra-map: cannot write %s: %s\n", path.c_str(), failure.c_str());
    return kWriteError;
  }
  // Comes after writing on purpose: a run that failed midway still leaves a file with the notes up
  // to that step, and the exit status stays 0.
  if (run.failedStep >= 0) {
    std::fprintf(stderr, "quendra-map: step %d: %s; the run, and the file, end there\n",
                 run.failedStep, run.message.c_str());
  }
  return 0;
}

void AddSweep(CLI::App& command, TCommon& common, bool required) {
  CLI::Option* option =
      command.add_option("--sweep", common.sweep, "L=FROM:TO:COUNT, both ends included")
          ->check(CheckSweep);
  if (required) option->required();
}

// The defaults are passed in so that the help text shows the values the command really starts
// with.
std::string LyapunovDescription(const TAnalysisSettings& d) {
  return "the Lyapunov exponent over N steps after K (defaults K " + std::to_string(d.skip) +
         ", N " + std::to_string(d.lyapunovSteps) +
         "): a number, -inf (superstable) or nan (the reason on standard error); with --sweep "
         "p<TAB>lambda for each of COUNT parameter values";
}

std::string PeriodDescription(const TAnalysisSettings& d) {
  return "the period of the cycle the orbit settles on (N is not used): after at least K steps "
         "(default K " +
         std::to_string(d.skip) + ") the orbit runs on in blocks until its values repeat within " +
         FormatValue(d.periodTolerance, 3) + " with a period p <= " + std::to_string(kMaxPeriod) +
         ", or their extent stops changing (0: no cycle), to at most " +
         std::to_string(d.periodCap) +
         " steps, where a cycle still approached is given with a note on standard error; "
         "\"escapes\" or \"fails\" when the orbit does (the reason on standard error); with "
         "--sweep p<TAB>period for each of COUNT parameter values";
}

int UsageError(const std::string& problem) {
  std::fprintf(stderr, "quendra-map: %s\n%s", problem.c_str(), kUsage.c_str());
  return kUsageError;
}

}  // namespace

// Works in stages that depend on each other: register the commands, parse, turn the checked texts
// into numbers, refuse combinations that no single option check can see, compile the formula, run
// the chosen command and flush. Bad arguments are found before the formula is compiled, and a
// formula that fails to compile ends the program before any result is printed.
int main(int argc, char** argv) {
  CLI::App app{std::string("The long-run behaviour of a map x(n) = f(x(n-1)).\n") + kUsage,
               "quendra-map"};
  // Exactly one subcommand is required, which is why the chains of conditions below can take notes
  // as the remaining case.
  app.require_subcommand(1, 1);

  // One object per command, because AddCommon writes that command's own defaults into it; with a
  // shared one the last registration would overwrite the defaults of the others.
  TCommon orbit, lyapunov, period, bifurcation, bounded, separation, shadow, notes;
  // Shared by orbit and shadow, which works because one run parses just one of them and both start
  // from the same defaults.
  TShadowArgs shadowArgs;
  const auto addBits = [&shadowArgs](CLI::App& command) {
    // The lower limit of 53 bits is the precision of a double itself, so the shadow is at least as
    // precise as the orbit it is compared with.
    command.add_option("--bits", shadowArgs.bits, "the shadow's precision in bits")
        ->check(CLI::Range(53L, 1L << 20))
        ->capture_default_str();
  };
  CLI::App* orbitCommand = app.add_subcommand(
      "orbit", "n<TAB>x for each X0, n = K .. K+N (a fault gives the engine's 0)");
  AddCommon(*orbitCommand, orbit, 0, 100, std::numeric_limits<int>::max());
  orbitCommand->add_flag("--shadow", shadowArgs.column,
                         "a column after each X0's with its precision shadow");
  addBits(*orbitCommand);
  const TAnalysisSettings defaults;
  CLI::App* lyapunovCommand = app.add_subcommand("lyapunov", LyapunovDescription(defaults));
  AddCommon(*lyapunovCommand, lyapunov, defaults.skip, defaults.lyapunovSteps, 1);
  AddSweep(*lyapunovCommand, lyapunov, false);
  CLI::App* periodCommand = app.add_subcommand("period", PeriodDescription(defaults));
  AddCommon(*periodCommand, period, defaults.skip, 0, 1);
  AddSweep(*periodCommand, period, false);
  CLI::App* bifurcationCommand = app.add_subcommand(
      "bifurcation", "p<TAB>x: N values after K steps for each of COUNT parameter values");
  AddCommon(*bifurcationCommand, bifurcation, defaults.skip, defaults.bifurcationKeep, 1);
  AddSweep(*bifurcationCommand, bifurcation, true);
  bool settle = false;
  bifurcationCommand->add_flag("--settle", settle,
                               "at least K transient steps, more until the values settle");
  CLI::App* rangeCommand = app.add_subcommand(
      "range",
      "FROM<TAB>TO: the part of the scan window (default -10 to 10, 201 values) of the letter L "
      "where "
      "the orbit from X0 stays bounded over " +
          std::to_string(kBoundedSteps) +
          " steps (no fault, no escape, and its largest |x| not growing by more than half from the "
          "first half of the steps to the second), the longest such run of values, its ends "
          "refined "
          "by bisection to a 1024th of a step and rounded (to 0.001 for the default window) where "
          "that "
          "keeps them bounded; "
          "\"escapes\" when no value does (why on standard error, exit 0). The explorer starts L "
          "with this range");
  // The zeros stand because this command takes neither --skip nor --steps; they also let it pass
  // the check of their sum below.
  AddCommon(*rangeCommand, bounded, 0, 0, 1, true, false, true);
  // Held as text so that the default and a window from the command line go through the same
  // ParseScan call after parsing.
  std::string scanText = "-10:10";
  rangeCommand->add_option("--scan", scanText, "FROM:TO, the window scanned")
      ->check(CheckScan)
      ->capture_default_str();
  CLI::App* separationCommand = app.add_subcommand(
      "separation",
      "n<TAB>|x(n)-y(n)| for the orbits of X0 and Y0, n = K .. K+N; with --fit the slope of "
      "ln|x-y| over its exponential phase and the first and last step used");
  // The parser can demand between one and two start values, not exactly two, so main tests the
  // number again after parsing.
  AddCommon(*separationCommand, separation, 0, 100, 2, false);
  bool fitSeparation = false;
  separationCommand->add_flag(
      "--fit", fitSeparation,
      "only the fit: slope, first and last step (\"none\" without a phase)");
  CLI::App* shadowCommand = app.add_subcommand(
      "shadow",
      "the first step n <= K+N where the double orbit lies more than T from its precision "
      "shadow, or none; X0, the formula's numbers and --param values are read as written");
  AddCommon(*shadowCommand, shadow, 0, 1000, 1, false);
  shadowCommand
      ->add_option("--tolerance", shadowArgs.tolerance, "the distance T that counts as parted")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  addBits(*shadowCommand);
  CLI::App* notesCommand = app.add_subcommand(
      "notes", "the notes the window's run plays with every orbit on, as a MIDI file");
  AddCommon(*notesCommand, notes, 0, kDefaultSteps, kOrbits, false);
  std::int32_t length = kDefaultNoteLength, range = kDefaultRange;
  std::string midiPath;
  notesCommand->add_option("--length", length, "note length in ms")->capture_default_str();
  notesCommand->add_option("--range", range, "note range in semitones")->capture_default_str();
  notesCommand->add_option("--midi", midiPath, "the Standard MIDI File to write")->required();

  try {
    // CLI11 reports a request for help by throwing too, with types derived from ParseError, so
    // their handlers must come first. For these app.exit prints the help and returns 0; other
    // parse errors end in status 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what());
  }

  TCommon* common = orbitCommand->parsed()         ? &orbit
                    : lyapunovCommand->parsed()    ? &lyapunov
                    : periodCommand->parsed()      ? &period
                    : bifurcationCommand->parsed() ? &bifurcation
                    : rangeCommand->parsed()       ? &bounded
                    : separationCommand->parsed()  ? &separation
                    : shadowCommand->parsed()      ? &shadow
                                                   : &notes;
  for (const std::string& text : common->x0Text) {
    common->x0.push_back(0);
    // The result can be ignored because CheckFinite accepted each text during parsing.
    ParseDouble(text, common->x0.back());
  }
  // Each count alone fits an int, but their sum may not, so it is formed in 64 bits. The commands
  // rely on this check when they add skip and steps as plain ints.
  if (std::int64_t{common->skip} + common->steps > std::numeric_limits<int>::max()) {
    return UsageError("--skip and --steps together exceed 2147483647");
  }
  // The exponent is an average over the steps, so it needs at least one, although --steps itself
  // accepts 0.
  if (lyapunovCommand->parsed() && common->steps < 1) return UsageError("--steps must be >= 1");
  if (separationCommand->parsed() && common->x0.size() != 2) {
    return UsageError("separation wants two start values, X0 and Y0");
  }
  std::optional<TSweep> sweep;
  // Without --sweep the optional stays empty, which PrintMeasured takes as a request for a single
  // value.
  if (!common->sweep.empty()) {
    sweep.emplace();
    ParseSweep(common->sweep, *sweep);
    // The swept letter gets a new value in each column, so a fixed value for it would be lost. The
    // parameter texts keep the case they were typed in, while ParseSweep has already upper-cased
    // its letter.
    for (const std::string& param : common->params) {
      if (std::toupper(static_cast<unsigned char>(param[0])) == sweep->letter) {
        return UsageError(std::string("--param and --sweep both set ") + sweep->letter);
      }
    }
  }
  TScanWindow scan;
  if (rangeCommand->parsed()) {
    ParseScan(scanText, scan);
    // CheckLetter accepts a lower-case letter but leaves the text as typed, so it is upper-cased
    // before the comparison below and before PrintRange uses it. Both checks guarantee a first
    // character here.
    common->letter[0] =
        static_cast<char>(std::toupper(static_cast<unsigned char>(common->letter[0])));
    for (const std::string& param : common->params) {
      if (std::toupper(static_cast<unsigned char>(param[0])) == common->letter[0]) {
        return UsageError(std::string("--param and L both set ") + common->letter[0]);
      }
    }
  }
  // A negative length is raised to 0 first, since the cast would turn it into a huge number. The
  // product of two ints fits 64 bits. With 500 ms, 4294967 steps give 2147483500 and pass; one
  // more step gives 2147484000 and is refused.
  if (notesCommand->parsed() &&
      std::uint64_t(common->steps) * static_cast<std::uint64_t>(std::max(length, 0)) >
          static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
    return UsageError("the notes would last beyond 2^31 ms");
  }

  // setvbuf has to come before the first output to the stream. The large buffer spares a write per
  // row, at the price that a failed write may not be noticed until the flush at the end.
  std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  TFormulaSource source;
  TTBaum f;
  if (!CompileCommandLineFormula(*common, source, f)) return kCompileError;

  // Just the transient and the step count come from the command line; the period tolerance and cap
  // keep their defaults.
  TAnalysisSettings settings;
  settings.skip = common->skip;
  settings.lyapunovSteps = common->steps;
  int status;
  try {
    // The sweep can be dereferenced for bifurcation because that command registers --sweep as
    // required. For separation the size check above guarantees the second start value.
    status =
        orbitCommand->parsed()    ? RunOrbit(*common, f, shadowArgs)
        : shadowCommand->parsed() ? RunShadow(*common, f, shadowArgs)
        : lyapunovCommand->parsed()
            ? PrintLyapunov(f, common->x0[0], settings, sweep, common->output)
        : periodCommand->parsed() ? PrintPeriod(f, common->x0[0], settings, sweep, common->output)
        : bifurcationCommand->parsed() ? RunBifurcation(*common, source, *sweep, settle)
        : rangeCommand->parsed()
            ? PrintRange(f, common->letter[0], common->x0[0], scan, common->output)
        : separationCommand->parsed() ? PrintSeparation(f, common->x0[0], common->x0[1],
                                                        common->skip, common->steps, fitSeparation)
                                      : RunNotesToFile(*common, f, length, range, midiPath);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "quendra-map: out of memory: try fewer --steps or columns\n");
    return kWriteError;
  }
  // The output is buffered: a full disk or a closed pipe shows only now.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    // Replaces the command's own status, so a run whose output could not be written does not end
    // as a success.
    std::fprintf(stderr, "quendra-map: standard output: %s\n", std::strerror(errno));
    return kWriteError;
  }
  return status;
}
