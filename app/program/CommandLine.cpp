/*
 * Turns argv into a CommandLine: one action plus the file names and flags that go with it.
 * ReadCommandLine walks the arguments once, left to right. After the start value Run, the action
 * is set through the lambdas decide and wrong alone, so the first request wins and a mistake
 * overrides it. Qt's options are checked and stepped over, while argv itself stays unchanged.
 */
#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The options QGuiApplication, QApplication and the X11 platform take from the command line, as
// Qt documents them; Qt accepts each with one dash or two.
constexpr std::array<std::string_view, 13> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name"};
constexpr std::array<std::string_view, 4> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb"};
// Only in the form -option=value.
constexpr std::array<std::string_view, 3> kQtOptionsWithAttachedValue = {"qmljsdebugger", "dialogs",
                                                                         "fontengine"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // The first mistake keeps its message; later ones leave it alone. For --foo --bar the text is
  // about --foo.
  auto wrong = [&](std::string what) {
    if (line.action != CommandLine::Wrong) line.wrong = std::move(what);
    line.action = CommandLine::Wrong;
  };
  // Acts only while the action is still Run, so --help --version gives Help, and nothing here
  // undoes Wrong.
  auto decide = [&](CommandLine::Action action) {
    if (line.action == CommandLine::Run) line.action = action;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      decide(CommandLine::Help);
      continue;
    }
    if (argument == "--version") {
      decide(CommandLine::Version);
      continue;
    }
    if (argument == "--list-sound") {
      decide(CommandLine::ListSound);
      continue;
    }
    if (argument == "--worksheet") {
      // Both file names must exist: with --worksheet at i = 1 and one file after it, argc is 3,
      // and 1 + 2 >= 3 makes the line Wrong.
      if (i + 2 >= argc) {
        wrong("option '--worksheet' needs a lesson file and a PDF file");
        break;
      }
      // Tested before the assignment below, which overwrites the earlier name that the message
      // needs.
      if (!line.lesson.empty()) wrong("unexpected argument '" + line.lesson + "'");
      line.lesson = argv[++i];
      line.worksheet = argv[++i];
      decide(CommandLine::Worksheet);
      continue;
    }
    if (argument == "--answers") {
      line.answers = true;
      continue;
    }
    // The length test comes first so that argument[0] is not read from an empty string. A lone
    // dash counts as a file name; an empty argument is refused.
    if (argument.size() < 2 || argument[0] != '-') {
      if (line.lesson.empty() && !argument.empty())
        line.lesson = argument;
      else
        wrong("unexpected argument '" + std::string(argument) + "'");
      continue;
    }
    // Both -style=fusion and --style=fusion give the name style. Without an equals sign find
    // returns npos, and substr(0, npos) keeps the whole name.
    std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool attached = equals != std::string_view::npos;
    name = name.substr(0, equals);
    if (Contains(kQtOptionsWithValue, name)) {
      // For -platform offscreen, i moves past offscreen, which would otherwise be taken for the
      // lesson; -platform=offscreen leaves i alone because && stops at !attached.
      if (!attached && ++i >= argc) wrong("option '" + std::string(argument) + "' needs a value");
    } else if (!(Contains(kQtFlags, name) && !attached) &&
               !(Contains(kQtOptionsWithAttachedValue, name) && attached)) {
      // A flag with a value, such as -reverse=1, ends here, and so does -dialogs without one.
      wrong("unknown option '" + std::string(argument) + "'");
    }
  }
  // Waits until the loop is over because --answers may stand before or after --worksheet.
  if (line.answers && line.action != CommandLine::Worksheet && line.action != CommandLine::Wrong)
    wrong("option '--answers' goes with '--worksheet'");
  return line;
}

std::string Usage() {
  return "Usage: quendra [OPTION] [QT-OPTION]... [LESSON.quendra]\n"
         "       quendra --worksheet LESSON.quendra OUT.pdf [--answers]\n"
         "Hear and see chaos: iterates a formula for three nearby starting values, draws the\n"
         "three orbits and plays every value as a MIDI note.\n"
         "\n"
         "A lesson file given on the command line is opened at start: its set-up goes into the\n"
         "window and its explanation is shown beside it.\n"
         "\n"
         "  --list-sound  list the sound devices in the order Quendra tries them, whether each\n"
         "                opens and why not, then end without a window\n"
         "  --worksheet LESSON.quendra OUT.pdf\n"
         "                write the lesson's worksheet as a PDF without a window: runs the\n"
         "                lesson's set-up silently, draws its chart (and the explorer's and\n"
         "                separation window's plots when the lesson opens them) off screen\n"
         "  --answers     with --worksheet: add the answers and the teacher's notes (a key)\n"
         "  -h, --help    show this help and end\n"
         "  --version     show the version and end\n"
         "\n"
         "Qt's own options are passed on to Qt, for example -platform offscreen or -style fusion.\n"
         "At start Quendra writes one line on standard error naming its sound device, or, when it\n"
         "stays silent, one line for each device it tried with the reason.\n"
         "\n"
         "Exit status: 0 on success; 1 when --list-sound finds no device that opens; 2 for a\n"
         "wrong command line, and for a worksheet whose lesson does not read (the file, the\n"
         "line and the reason on standard error) or whose PDF cannot be written.\n";
}
