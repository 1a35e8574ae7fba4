// The built program on a real X server, used as a person uses it: xdotool clicks and types at the
// controls' places, screenshots show what the window draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <thread>

#include "QuendraUnderTest.h"

namespace {

using namespace colours;

constexpr char kTitle[] = "Tirnavel. (versión de Quendra para calquera función, Orsevin)";

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    x_ = std::make_unique<XServer>();
    // No sound server in these tests; the program stays silent and libpulse spawns none.
    app_ = std::make_unique<QuendraUnderTest>(
        *x_, std::vector<std::string>{"PULSE_SERVER=unix:" + scratch_.Path() + "/no-server"});
  }
  void TearDown() override {
    app_.reset();
    x_.reset();
  }

  Picture Shot(const std::string& pngPath = "") { return x_->Shot(app_->Window(), pngPath); }

  // The picture once the window has stopped changing (a run at note length 0 is quick, but its
  // last pieces reach the screen only at the next paint).
  Picture SettledShot() { return x_->SettledShot(app_->Window(), 5s, 100ms); }

  ScratchDir scratch_;
  std::unique_ptr<XServer> x_;
  std::unique_ptr<QuendraUnderTest> app_;
};

TEST_F(Window, OpensWithItsTitlePlaceLayoutAndColoursAndEndsOnAltS) {
  EXPECT_EQ(x_->WindowName(app_->Window()), kTitle);
  Box g = x_->Geometry(app_->Window());
  // Xvfb has no window manager and so no frame: the client area is the whole outer size.
  EXPECT_EQ(g.left, 297);
  EXPECT_EQ(g.top, 174);
  EXPECT_EQ(g.width, 630);
  EXPECT_EQ(g.height, 453);

  Picture shot = Shot();
  ASSERT_EQ(shot.Width(), 630);
  ASSERT_EQ(shot.Height(), 453);

  // The chart on top: white, with grey axes and black zero lines, and no text of the help.
  const Box plot{0, 30, 370, 160};  // left of the formula edit, which lies over the chart
  EXPECT_GT(shot.Count(plot, kWhite), plot.width * plot.height * 7 / 10);
  EXPECT_GT(shot.Count(layout::kChart, kGrey, 8), 100) << "no grey axes";
  EXPECT_GT(shot.Count(layout::kChart, kBlack, 8), 100) << "no black zero lines";
  EXPECT_EQ(shot.Count(layout::kChart, kGreen, 60), 0);

  // The help text directly below: green letters on a background of its own, all between 200
  // and 321.
  Rgb helpBackground = shot.Dominant(layout::kHelpText);
  EXPECT_NE(helpBackground, kWhite) << "the help text has no background of its own";
  EXPECT_EQ(shot.Dominant({0, 30, 630, 150}), kWhite);
  Box letters = shot.Bounds({0, 0, 630, 453}, kGreen, 60);
  ASSERT_GT(letters.width, 500) << "no green help text across the window";
  EXPECT_GE(letters.top, 200);
  EXPECT_LE(letters.top + letters.height, 321);
  EXPECT_GT(letters.height, 60) << "the help text should fill several lines";

  // The legend: each label's background is its orbit's pen colour, with white writing on it.
  const struct {
    Box label;
    Rgb colour;
  } legend[] = {{layout::kLabel1, kNavy}, {layout::kLabel2, kMaroon}, {layout::kLabel3, kTeal}};
  for (const auto& l : legend) {
    EXPECT_EQ(shot.Dominant(l.label), l.colour) << ToString(shot.Dominant(l.label));
    EXPECT_GT(shot.Count(l.label, kWhite, 40), 5) << "no white text on " << ToString(l.colour);
  }

  x_->Keys(app_->Window(), {"alt+s"});
  ExitStatus end = app_->WaitForEnd();
  EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app_->ErrorOutput();
}

TEST_F(Window, ABadFormulaBringsUpTheErrorDialogWhenTheFocusLeaves) {
  app_->SetText(layout::kFormula, "2X");
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(x_->VisibleWindows(app_->Process().Pid()).size(), 1u)
      << "typing alone must not check the formula";

  x_->Keys(app_->Window(), {"Tab"});
  std::vector<std::string> windows;
  for (int i = 0; i < 100 && windows.size() < 2; ++i) {
    std::this_thread::sleep_for(50ms);
    windows = x_->VisibleWindows(app_->Process().Pid());
  }
  ASSERT_EQ(windows.size(), 2u) << "no error dialog after Tab";
  std::string dialog = windows[0] == app_->Window() ? windows[1] : windows[0];

  // OK closes the dialog and puts the caret back just before the X: a typed "*" mends the
  // formula, and the next Tab brings no dialog.
  x_->Keys(dialog, {"Return"});
  for (int i = 0; i < 100 && x_->VisibleWindows(app_->Process().Pid()).size() > 1; ++i)
    std::this_thread::sleep_for(50ms);
  ASSERT_EQ(x_->VisibleWindows(app_->Process().Pid()).size(), 1u) << "the dialog stayed open";
  x_->Type(app_->Window(), "*");
  x_->Keys(app_->Window(), {"Tab"});
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(x_->VisibleWindows(app_->Process().Pid()).size(), 1u)
      << "\"2*X\" is a valid formula; the caret was not before the X";

  app_->Click(layout::kSair);
  ExitStatus end = app_->WaitForEnd();
  EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app_->ErrorOutput();
}

TEST_F(Window, ARunDrawsTheOrbitsAndADragMovesThem) {
  EXPECT_EQ(Shot().Count(layout::kChart, kNavy, 30), 0) << "navy before any run";

  // Twenty steps, no waiting, and a second orbit that starts elsewhere so both colours show.
  app_->SetText(layout::kStart2, "0.2");
  app_->SetText(layout::kSteps, "20");
  app_->SetText(layout::kNoteLength, "0");
  app_->Click(layout::kAdiante);

  const char* keep = std::getenv("QUENDRA_E2E_OUTPUT");
  std::string png =
      std::string(keep != nullptr ? keep : scratch_.Path()) + "/quendra-after-run.png";
  SettledShot();
  Picture after = Shot(png);
  Box navy = after.Bounds(layout::kChart, kNavy, 30);
  Box maroon = after.Bounds(layout::kChart, kMaroon, 30);
  ASSERT_GT(after.Count(layout::kChart, kNavy, 30), 20) << "no navy orbit drawn; see " << png;
  ASSERT_GT(after.Count(layout::kChart, kMaroon, 30), 20) << "no maroon orbit drawn; see " << png;
  // Twenty of the 101 steps across the chart: the orbits fill only its left part.
  EXPECT_LT(navy.left + navy.width, 630 / 3);
  EXPECT_LT(maroon.left + maroon.width, 630 / 3);

  // A drag of 50 pixels to the right carries the orbits along with the pointer.
  x_->Drag(app_->Window(), 300, 100, 350, 100);
  Picture dragged = SettledShot();
  Box navyMoved = dragged.Bounds(layout::kChart, kNavy, 30);
  Box maroonMoved = dragged.Bounds(layout::kChart, kMaroon, 30);
  EXPECT_NEAR(navyMoved.left - navy.left, 50, 2);
  EXPECT_NEAR(navyMoved.left + navyMoved.width - (navy.left + navy.width), 50, 2);
  EXPECT_NEAR(maroonMoved.left - maroon.left, 50, 2);
  // Along n only (a redraw of the whole polyline may differ from the pieces by a pixel).
  EXPECT_NEAR(navyMoved.top, navy.top, 2);
  EXPECT_NEAR(navyMoved.height, navy.height, 2);

  app_->Click(layout::kSair);
  ExitStatus end = app_->WaitForEnd();
  EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app_->ErrorOutput();
}

// Under a window manager (openbox) the frame is part of the window's 630 x 453: the outer
// top-left lies at 297, 174 and the client is smaller by the frame. The manager either frames the
// window as it first shows, or takes over a window that was shown without a frame.
enum class ManagerStart { BeforeTheProgram, AfterTheWindowShows };

void PrintTo(ManagerStart when, std::ostream* out) {
  *out << (when == ManagerStart::BeforeTheProgram ? "manager first" : "manager after the window");
}

class ManagedWindow : public ::testing::TestWithParam<ManagerStart> {
 protected:
  ScratchDir scratch_;
  XServer x_;
  std::optional<WindowManager> manager_;
  std::optional<QuendraUnderTest> app_;

  void Start(ManagerStart when) {
    if (when == ManagerStart::BeforeTheProgram) manager_.emplace(x_);
    app_.emplace(x_,
                 std::vector<std::string>{"PULSE_SERVER=unix:" + scratch_.Path() + "/no-server"});
    if (when == ManagerStart::AfterTheWindowShows) manager_.emplace(x_);
  }
};

TEST_P(ManagedWindow, OuterSizeAndPlaceIncludeTheManagersFrame) {
  Start(GetParam());
  const std::string& window = app_->Window();
  // The frame and the program's answer to it arrive a moment after the window shows.
  FrameExtents frame;
  Box outer;
  for (int i = 0; i < 100; ++i) {
    frame = x_.Frame(window);
    outer = x_.OuterGeometry(window);
    if (frame.top > 0 && outer.width == 630 && outer.height == 453) break;
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_GT(frame.top, 0) << "openbox put no frame around the window";
  EXPECT_EQ(outer.left, 297);
  EXPECT_EQ(outer.top, 174);
  EXPECT_EQ(outer.width, 630);
  EXPECT_EQ(outer.height, 453);
  const Box client = x_.Geometry(window);
  EXPECT_EQ(client.width, 630 - frame.left - frame.right);
  EXPECT_EQ(client.height, 453 - frame.top - frame.bottom);

  app_->Click(layout::kSair);
  ExitStatus end = app_->WaitForEnd();
  EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app_->ErrorOutput();
}

// Maximized, the window is the manager's (its frame is thinner then); restored, it is back at its
// outer 630 x 453.
TEST_F(ManagedWindow, MaximizedAndRestoredComesBackToItsOuterSize) {
  Start(ManagerStart::BeforeTheProgram);
  const std::string& window = app_->Window();
  auto outerBecomes = [&](Box wanted) {
    Box outer;
    for (int i = 0; i < 200; ++i) {
      outer = x_.OuterGeometry(window);
      if (outer.left == wanted.left && outer.top == wanted.top && outer.width == wanted.width &&
          outer.height == wanted.height)
        return true;
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "outer " << outer.left << "," << outer.top << " " << outer.width << " x "
                  << outer.height;
    return false;
  };
  ASSERT_TRUE(outerBecomes({297, 174, 630, 453}));
  // A double click on the title bar maximizes and restores.
  x_.Xdo({"mousemove", "600", "184", "click", "--repeat", "2", "--delay", "80", "1"});
  ASSERT_TRUE(outerBecomes({0, 0, 1280, 1024}));
  x_.Xdo({"mousemove", "600", "8", "click", "--repeat", "2", "--delay", "80", "1"});
  EXPECT_TRUE(outerBecomes({297, 174, 630, 453}));
}

INSTANTIATE_TEST_SUITE_P(Openbox, ManagedWindow,
                         ::testing::Values(ManagerStart::BeforeTheProgram,
                                           ManagerStart::AfterTheWindowShows),
                         [](const auto& info) {
                           return info.param == ManagerStart::BeforeTheProgram
                                      ? "ManagerBeforeTheProgram"
                                      : "ManagerAfterTheWindowShows";
                         });

// "&Saír" from the keyboard during a run with notes of 2000 ms, as a mouse click would: the program
// ends in the message processing of the step in which the keys were pressed, before the note
// length has passed again (one more step would take it to about 2000 ms after the keys).
struct SairKeys {
  const char* name;
  std::vector<std::string> keys;
};

void PrintTo(const SairKeys& keys, std::ostream* out) {
  *out << keys.name;
}

class KeysDuringARun : public ::testing::TestWithParam<SairKeys> {};

TEST_P(KeysDuringARun, EndTheProgramInTheStepThatMetThem) {
  ScratchDir scratch;
  XServer x;
  WindowManager manager(x);
  QuendraUnderTest app(x, {"PULSE_SERVER=unix:" + scratch.Path() + "/no-server"});
  app.SetText(layout::kNoteLength, "2000");
  std::this_thread::sleep_for(300ms);  // the typing handled, the click starts the run at once
  app.Click(layout::kAdiante);         // the focus is on "Adiante!" now
  // The first step's piece of the orbits (maroon over navy: their starts differ in the 7th
  // decimal) reaches the screen when that step lets its messages through, after its 2000 ms note.
  // The second step has begun then, and the keys are pressed well inside its note however long the
  // run took to start; the program takes no input until that step lets its messages through.
  const auto waitUntil = std::chrono::steady_clock::now() + 20s;
  while (x.Shot(app.Window()).Count(layout::kChart, colours::kMaroon, 30) == 0) {
    ASSERT_LT(std::chrono::steady_clock::now(), waitUntil) << "the run drew no step";
    std::this_thread::sleep_for(50ms);
  }
  x.PressKeys(GetParam().keys);
  const auto pressed = std::chrono::steady_clock::now();
  ExitStatus end = app.WaitForEnd();
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - pressed);
  EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app.ErrorOutput();
  EXPECT_LT(took, 2000ms) << "the program went on to another step: it ended " << took.count()
                          << " ms after the keys";
  EXPECT_GT(took, 200ms) << "the program ended " << took.count()
                         << " ms after the keys, before the step's note was over: the keys were "
                            "not met inside the run";
}

INSTANTIATE_TEST_SUITE_P(
    Openbox, KeysDuringARun,
    ::testing::Values(SairKeys{"AltS", {"alt+s"}},
                      // From "Adiante!" six steps along the tab order reach "&Saír".
                      SairKeys{"SpaceOnSair", {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The formula «2X» and "Adiante!", as a new user tries them: the edit's dialog when the focus
// leaves it (Cancel), then the run's one dialog; after OK no other comes, the window answers and
// "&Saír" ends the program.
TEST(WindowWithManager, ARunWithAFormulaThatDoesNotCompileShowsOneDialogAndEnds) {
  ScratchDir scratch;
  XServer x;
  WindowManager manager(x);
  QuendraUnderTest app(x, {"PULSE_SERVER=unix:" + scratch.Path() + "/no-server"});
  auto dialogs = [&] {
    std::vector<std::string> others;
    for (const std::string& w : x.VisibleWindows(app.Process().Pid()))
      if (w != app.Window()) others.push_back(w);
    return others;
  };
  auto waitForDialog = [&](std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    std::vector<std::string> shown = dialogs();
    while (shown.empty() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(50ms);
      shown = dialogs();
    }
    return shown;
  };
  auto waitUntilClosed = [&] {
    for (int i = 0; i < 100 && !dialogs().empty(); ++i) std::this_thread::sleep_for(50ms);
    return dialogs().empty();
  };

  app.SetText(layout::kFormula, "2X");
  std::this_thread::sleep_for(300ms);
  app.Click(layout::kAdiante);
  std::vector<std::string> shown = waitForDialog(5s);
  ASSERT_EQ(shown.size(), 1u) << "no dialog when the focus left the formula";
  x.Keys(shown[0], {"Escape"});
  ASSERT_TRUE(waitUntilClosed()) << "Cancel did not close the dialog";

  // The click that took the focus may have been swallowed by that dialog; a second one starts the
  // run if the first did not.
  shown = waitForDialog(1s);
  if (shown.empty()) {
    app.Click(layout::kAdiante);
    shown = waitForDialog(5s);
  }
  ASSERT_EQ(shown.size(), 1u) << "the run showed no dialog";
  x.Keys(shown[0], {"Return"});
  ASSERT_TRUE(waitUntilClosed()) << "OK did not close the dialog";
  std::this_thread::sleep_for(1500ms);
  EXPECT_TRUE(dialogs().empty()) << "the run showed a further dialog";
  EXPECT_EQ(x.Shot(app.Window()).Count(layout::kChart, colours::kNavy, 30), 0)
      << "the run drew a line piece";

  // OK put the caret in the formula, which still does not compile: a click elsewhere would bring
  // the edit's dialog again as the focus left it. Alt+S clicks "&Saír" without moving the focus.
  x.Keys(app.Window(), {"alt+s"});
  ExitStatus end = app.WaitForEnd();
  EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app.ErrorOutput();
}

}  // namespace
