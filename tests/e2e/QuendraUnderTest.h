// The built program started on a private X server, with what a person sees of its window: its
// place, its controls (client coordinates of the window's stored layout) and its colours.
#pragma once

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "XSession.h"

namespace layout {
// Centres of the controls a person clicks, in the window's client coordinates.
struct Point {
  int x, y;
};
constexpr Point kFormula{376 + 116, -8 + 20};  // its upper 8 pixels lie above the client area
constexpr Point kStart1{112 + 40, 329 + 12};
constexpr Point kStart2{112 + 40, 353 + 12};
constexpr Point kCheck2{32 + 10, 353 + 8};
constexpr Point kSteps{232 + 40, 377 + 12};
constexpr Point kNoteLength{384 + 40, 337 + 12};
constexpr Point kAdiante{512 + 37, 329 + 12};
constexpr Point kPara{512 + 37, 361 + 12};
constexpr Point kSair{512 + 37, 392 + 12};

constexpr Box kChart{0, 0, 630, 200};
constexpr Box kHelpText{0, 200, 630, 121};
constexpr Box kLabel1{56, 329, 45, 16};
constexpr Box kLabel2{56, 353, 45, 16};
constexpr Box kLabel3{56, 377, 45, 16};

// The main window's caption, which tells it from the program's other windows.
constexpr const char* kCaption = "Tirnavel. (versión de Quendra para calquera función, Orsevin)";
}  // namespace layout

// The chart's context menu as a person goes through it with the keyboard: the number of Down
// presses that select an entry.
namespace chart_menu {
constexpr int kSaveValues = 3;
constexpr int kSaveNotes = 4;
constexpr int kPrecisionShadow = 7;
constexpr int kWholeSeries = 12;
}  // namespace chart_menu

namespace colours {
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kTeal{0, 128, 128};
}  // namespace colours

class QuendraUnderTest {
 public:
  // Starts the program named by QUENDRA_PROGRAM on `x` and waits for its main window. The
  // program's locale is C (a point as decimal separator); `extraEnv` adds to its environment and
  // `args` are its command line.
  QuendraUnderTest(XServer& x, const std::vector<std::string>& extraEnv = {},
                   const std::vector<std::string>& args = {});

  ChildProcess& Process() { return *process_; }
  const std::string& Window() const { return window_; }
  // Waits for the program to end by itself and returns how it ended; stops it if it does not.
  ExitStatus WaitForEnd(std::chrono::milliseconds timeout = 10s);
  std::string ErrorOutput() const { return ReadFile(scratch_.Path() + "/stderr.log"); }

  // Replaces the text of the edit at `at` with `text`, as a person does: click, select all, type.
  void SetText(layout::Point at, const std::string& text);
  void Click(layout::Point at) { x_.Click(window_, at.x, at.y); }
  // Opens the chart's menu with a right-click and chooses the entry `downs` (see chart_menu);
  // false when no menu opened. `besides` as for OtherWindows.
  bool ChooseInChartMenu(int downs, const std::vector<std::string>& besides = {});
  // Types `path` into the program's open file dialog titled `title` in place of the name it
  // suggests, confirms it and waits for the dialog to close and the file to be written. Answers ""
  // or what went wrong.
  std::string SaveInDialog(const std::string& title, const std::string& path,
                           const std::vector<std::string>& besides = {});

  // The program's visible windows besides the main one and those in `besides` (a menu, a dialog).
  std::vector<std::string> OtherWindows(const std::vector<std::string>& besides = {}) const;
  // Waits up to `timeout` until there are `count` of them (none when 0), and answers them.
  std::vector<std::string> WaitForOtherWindows(std::size_t count, std::chrono::milliseconds timeout,
                                               const std::vector<std::string>& besides = {}) const;

 private:
  XServer& x_;
  ScratchDir scratch_;
  std::unique_ptr<ChildProcess> process_;
  std::string window_;
};

// The program under test, from QUENDRA_PROGRAM; throws if it is not set.
std::string ProgramUnderTest();

// read_saved.py with these arguments (see its usage), run by Debian's own Python, which has the
// readers it needs (python3-mido); exit 0 when the file reads back as expected.
CommandResult ReadSaved(const std::vector<std::string>& args);
