// quendra-eval [--deg] [--] FORMULA [X ...]
// Compiles FORMULA and evaluates it for each X (or for each line of standard input when no X is
// given), printing tab-separated lines:
//   compile<TAB>Status<TAB>ErrorPos<TAB>ErrorText
//   eval<TAB>X<TAB>value<TAB>Status<TAB>ErrorText
// Exits 0 whatever the formula does, 2 on bad arguments or an X that is not a number.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "MathEdit.h"

namespace {

constexpr int kUsageError = 2;

constexpr char kUsage[] = "usage: quendra-eval [--deg] [--] FORMULA [X ...]\n";

// Returns the exit status so that main can report a problem and leave in one statement.
int Usage(const char* problem) {
  std::fprintf(stderr, "quendra-eval: %s\n%s", problem, kUsage);
  return kUsageError;
}

int Help() {
  std::printf(
      "%s"
      "Compiles FORMULA (the window's formula language, in x) and evaluates it for each X, or for\n"
      "each line of standard input when no X is given. Prints tab-separated lines:\n"
      "  compile<TAB>status<TAB>error position<TAB>error text\n"
      "  eval<TAB>X<TAB>value<TAB>status<TAB>error text\n"
      "  --deg      SIN, COS and TAN take degrees (radians otherwise)\n"
      "  -h, --help this text\n"
      "A formula that begins with a minus goes after --. Exit status: 0 whatever the formula\n"
      "does, 2 for a bad command line or an X that is not a number.\n",
      kUsage);
  return 0;
}

// The whole text must be a number (leading and trailing white space allowed).
std::optional<double> ParseNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(begin, &end);
  // strtod leaves end at begin when it can read no number, as for an empty line or a word. It does
  // read inf and nan, so those pass as values.
  if (end == begin) return std::nullopt;
  while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
  // Anything but white space after the number refuses the whole text: 1.5x stops at the x.
  if (*end != '\0') return std::nullopt;
  return v;
}

void PrintEval(TTBaum& baum, double x) {
  const double value = baum.Evaluate(x);
  std::printf("eval\t%.17g\t%.17g\t%d\t%s\n", x, value, baum.Status(), baum.ErrorText().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  bool degrees = false;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--deg") {
      degrees = true;
    } else if (arg == "-h" || arg == "--help") {
      return Help();
    } else if (arg == "--") {
      // Steps past the -- so that the next argument is the formula even if it begins with a dash.
      ++i;
      break;
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      return Usage(("unknown option " + arg).c_str());
    } else {
      // The first argument that is no option ends the options. One with a single leading dash also
      // lands here and is taken as the formula.
      break;
    }
  }
  if (i >= argc) return Usage("missing FORMULA");
  // From here on each argument is an X: -3 is a number, and --deg after the formula is refused as
  // not a number.
  const std::string formula = argv[i++];

  // The X arguments are all read before the formula is compiled, so a bad one ends the program
  // with nothing on standard output.
  std::vector<double> xs;
  for (; i < argc; ++i) {
    const std::optional<double> x = ParseNumber(argv[i]);
    if (!x) return Usage((std::string("not a number: ") + argv[i]).c_str());
    xs.push_back(*x);
  }

  TTBaum baum;
  baum.SetAngleMode(degrees ? TAngleMode::Deg : TAngleMode::Rad);
  baum.Compile(formula);
  // Printed whether or not the formula compiled; the evaluations follow in either case and carry
  // their own status.
  std::printf("compile\t%d\t%d\t%s\n", baum.Status(), baum.ErrorPos(), baum.ErrorText().c_str());

  if (xs.empty()) {
    std::string line;
    while (std::getline(std::cin, line)) {
      const std::optional<double> x = ParseNumber(line);
      if (!x) {
        // Pushes out the lines already evaluated before the error message goes to standard error,
        // so the two keep their order on a shared terminal.
        std::fflush(stdout);
        return Usage(("not a number: " + line).c_str());
      }
      PrintEval(baum, *x);
    }
  }
  for (const double x : xs) PrintEval(baum, x);
  return 0;
}
