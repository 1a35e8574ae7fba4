// The window for a class on a 1366 x 768 laptop under openbox: the presentation (F11) with a
// built-in lesson, its run and the explorer's slider moved from the keyboard in one window; and a
// walk through the program with xdotool's keys alone.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "QuendraUnderTest.h"

namespace {

using namespace std::chrono_literals;
using namespace colours;

// The chart's menu from F10 (its first entry chosen): Down presses to "Leccións".
constexpr int kDownsToLessons = 12;

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

std::vector<std::string> Repeated(const std::string& key, int times) {
  return std::vector<std::string>(static_cast<std::size_t>(times), key);
}

// F10, then into "Leccións" and down to the built-in lesson `index` (from 0), and Return.
void OpenBuiltInLesson(XServer& x, int index) {
  x.PressKeys({"F10"});
  std::this_thread::sleep_for(300ms);
  std::vector<std::string> keys = Repeated("Down", kDownsToLessons);
  keys.push_back("Right");
  for (const std::string& key : Repeated("Down", index)) keys.push_back(key);
  keys.push_back("Return");
  x.PressKeys(keys);
}

std::string Describe(const Box& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) +
         " x " + std::to_string(b.height);
}

class Classroom : public ::testing::Test {
 protected:
  ScratchDir scratch_;
  XServer x_{1366, 768};
  WindowManager manager_{x_};
  QuendraUnderTest app_{
      x_,
      {"PULSE_SERVER=unix:" + scratch_.Path() + "/no-server", "HOME=" + scratch_.Path(),
       "XDG_CONFIG_HOME=" + scratch_.Path() + "/config"}};

  // Gives the main window the focus with keys only (the desktop's Alt+Tab, held for one Tab more
  // each time: it goes one window further back), when it lacks it.
  bool FocusMainWindow() {
    for (int i = 0; i < 6; ++i) {
      std::string focused = x_.Xdo({"getwindowfocus"});
      while (!focused.empty() && std::isspace(static_cast<unsigned char>(focused.back())))
        focused.pop_back();
      if (focused == app_.Window()) return true;
      std::vector<std::string> keys = {"keydown", "alt"};
      for (int tab = 0; tab <= i; ++tab) {
        keys.insert(keys.end(), {"key", "Tab", "sleep", "0.1"});
      }
      keys.insert(keys.end(), {"keyup", "alt"});
      x_.Xdo(keys);
      std::this_thread::sleep_for(400ms);
    }
    return false;
  }
};

TEST_F(Classroom, ThePresentationShowsTheRunAndTheExplorerInOneWindow) {
  const std::string& window = app_.Window();
  // The window framed at its first outer size, as a user finds it.
  ASSERT_TRUE(WaitFor(
      [&] {
        const Box b = x_.OuterGeometry(window);
        return b.width == 630 && b.height == 453;
      },
      5s));
  x_.PressKeys({"F11"});
  ASSERT_TRUE(WaitFor(
      [&] {
        const Box b = x_.Geometry(window);
        return b.width == 1366 && b.height == 768;
      },
      5s))
      << Describe(x_.Geometry(window));

  // "A duplicación do período no explorador": its explorer opens in a panel, not a window.
  OpenBuiltInLesson(x_, 2);
  std::this_thread::sleep_for(1500ms);
  EXPECT_TRUE(app_.OtherWindows().empty());
  // "Adiante!" from the first starting value, which has the focus; then Ctrl+E gives the
  // explorer's slider the focus, and Page Up moves the value during the run.
  x_.PressKeys(Repeated("Tab", 6));
  x_.PressKeys({"space"});
  std::this_thread::sleep_for(1500ms);
  const Picture early = x_.Shot(window);
  x_.PressKeys({"ctrl+e"});
  x_.PressKeys(Repeated("Prior", 3));
  std::this_thread::sleep_for(2000ms);
  const char* keep = std::getenv("QUENDRA_E2E_OUTPUT");
  const std::string png =
      (keep != nullptr ? std::string(keep) : scratch_.Path()) + "/quendra-presentation.png";
  const Picture later = x_.Shot(window, png);

  // The run's line grew on the chart, on the left.
  const Box chart{0, 0, 1366 * 55 / 100, 600};
  EXPECT_GT(later.Count(chart, kNavy, 40), early.Count(chart, kNavy, 40) + 50);
  // The explorer's diagrams on the right: λ > 0 filled over the chaotic band, and the picture
  // there changed as the slider moved.
  const Box panels{1366 * 62 / 100, 0, 1366 * 38 / 100, 768};
  EXPECT_GT(later.Count(panels, Rgb{230, 150, 150}, 10), 10);
  EXPECT_GT(later.Count(panels, kNavy, 40), 100);  // the cobweb's staircase
  EXPECT_GT(later.Changed(early, panels).width, 0);

  // Escape returns: the window at its first outer size and place, the explorer a window again.
  x_.PressKeys({"Escape"});
  EXPECT_TRUE(WaitFor(
      [&] {
        const Box b = x_.OuterGeometry(window);
        return b.left == 297 && b.top == 174 && b.width == 630 && b.height == 453;
      },
      5s))
      << Describe(x_.OuterGeometry(window));
  EXPECT_FALSE(x_.WaitForWindowNamed(app_.Process().Pid(), "Quendra: explorador", 5s).empty());

  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(FocusMainWindow());
  x_.PressKeys({"alt+s"});
  ExitStatus end = app_.WaitForEnd();
  EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app_.ErrorOutput();
}

TEST_F(Classroom, EveryStepOfALessonIsReachedFromTheKeyboard) {
  // A lesson from the chart's menu, then back to the main window from its explanation.
  OpenBuiltInLesson(x_, 0);
  ASSERT_FALSE(x_.WaitForWindowNamed(app_.Process().Pid(),
                                     "Sensibilidade ás condicións iniciais (R = 4)", 5s)
                   .empty());
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(FocusMainWindow());
  // Run it: "Adiante!" is the seventh control in the Tab order.
  x_.PressKeys(Repeated("Tab", 6));
  x_.PressKeys({"space"});
  std::this_thread::sleep_for(1000ms);
  // The explorer, then back.
  x_.PressKeys({"ctrl+e"});
  ASSERT_FALSE(x_.WaitForWindowNamed(app_.Process().Pid(), "Quendra: explorador", 5s).empty());
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(FocusMainWindow());
  // "Gardar imaxe..." is the menu's second entry.
  x_.PressKeys({"F10"});
  std::this_thread::sleep_for(300ms);
  x_.PressKeys({"Down", "Return"});
  const std::string dialog = x_.WaitForWindowNamed(app_.Process().Pid(), "Gardar imaxe", 5s);
  ASSERT_FALSE(dialog.empty());
  std::this_thread::sleep_for(500ms);
  const std::string png = scratch_.Path() + "/chart.png";
  x_.PressKeys({"ctrl+a"});
  x_.Xdo({"type", "--delay", "20", png});
  x_.PressKeys({"Return"});
  EXPECT_TRUE(WaitFor([&] { return !ReadFile(png).empty(); }, 5s)) << app_.ErrorOutput();
  EXPECT_EQ(ReadFile(png).substr(0, 4), "\x89PNG");
  // Quit.
  ASSERT_TRUE(FocusMainWindow());
  x_.PressKeys({"alt+s"});
  ExitStatus end = app_.WaitForEnd();
  EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app_.ErrorOutput();
}

}  // namespace
