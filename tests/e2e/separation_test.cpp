// The separation window and the precision shadow on a real X server under openbox, used as a
// person uses them: Ctrl+D pressed during a run with the focus in a line edit opens the window,
// which draws the orbits' distance as the run goes; "Sombra de precisión", switched on in the
// chart's menu, marks the step where rounding parts 4x(1-x) from 0.3 from its true orbit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "QuendraUnderTest.h"
#include "SinkRecording.h"

namespace {

using namespace colours;

class Separation : public ::testing::Test {
 protected:
  // No sound server: the program is silent. Its settings live in a home of the test's own, so
  // that no switch a person or an earlier test left on changes what it shows.
  Separation()
      : app_(x_, {"PULSE_SERVER=unix:" + scratch_.Path() + "/no-server", "HOME=" + scratch_.Path(),
                  "XDG_CONFIG_HOME=" + scratch_.Path() + "/config"}) {}

  std::string Settings() const {
    return ReadFile(scratch_.Path() + "/config/Quendra/Quendra.conf");
  }

  // Runs the window's orbits of `formula`, the first from `start1`.
  void Run(const std::string& formula, const std::string& start1, int steps, int noteLength) {
    app_.SetText(layout::kFormula, formula);
    app_.SetText(layout::kStart1, start1);
    app_.SetText(layout::kSteps, std::to_string(steps));
    app_.SetText(layout::kNoteLength, std::to_string(noteLength));
    app_.Click(layout::kAdiante);
  }

  ScratchDir scratch_;
  XServer x_;
  WindowManager manager_{x_};
  QuendraUnderTest app_;
};

// Pixels of the orbits' colours (a pair's line is drawn in one and dashed in the other).
int PairPixels(const Picture& p, const Box& box) {
  return p.Count(box, kNavy, 30) + p.Count(box, kMaroon, 30) + p.Count(box, kTeal, 30);
}

TEST_F(Separation, CtrlDFromALineEditDuringARunOpensTheWindowWhichDrawsAsTheRunGoes) {
  // 4x(1-x) keeps the two orbits (0.4 and 0.4000001) apart by chance all along: 600 steps of
  // 25 ms, 15 s at least, a distance that keeps changing.
  Run("4*x*(1-x)", "0.4", 600, 25);
  ASSERT_TRUE(
      WaitUntil([&] { return x_.Shot(app_.Window()).Count(layout::kChart, kMaroon, 30) > 0; }, 20s))
      << "the run drew no step";
  // Into a line edit, and the shortcut from there while the run goes on.
  app_.Click(layout::kSteps);
  x_.PressKeys({"ctrl+d"});
  const std::string window = x_.WaitForWindowNamed(app_.Process().Pid(), "Separación", 10s);
  ASSERT_FALSE(window.empty()) << "Ctrl+D opened no window \"Separación\"; " << app_.ErrorOutput();

  // The plot fills the window's upper part; the legend and the report lie below it.
  const Box client = x_.Geometry(window);
  const Box plot{0, 0, client.width, client.height / 2};
  int early = 0;
  ASSERT_TRUE(WaitUntil([&] { return (early = PairPixels(x_.Shot(window), plot)) > 0; }, 10s))
      << "the window draws no distance";
  // Later in the run, many more steps drawn: the window follows the run, not only its end.
  Picture later;
  const bool grew = WaitUntil(
      [&] {
        later = x_.Shot(window);
        return PairPixels(later, plot) > 2 * early;
      },
      30s);
  const char* keep = std::getenv("QUENDRA_E2E_OUTPUT");
  if (keep != nullptr) x_.Shot(window, std::string(keep) + "/quendra-e2e-separation.png");
  EXPECT_TRUE(grew) << early << " pixels of the orbits' colours early, " << PairPixels(later, plot)
                    << " later";
  // The pair 1-2: a line in the second orbit's colour, dashed in the first one's.
  EXPECT_GT(later.Count(plot, kMaroon, 30), 100);
  EXPECT_GT(later.Count(plot, kNavy, 30), 50);
}

TEST_F(Separation, ThePrecisionShadowSwitchedOnInTheMenuMarksStep49) {
  // 4x(1-x) from 0.3 (3/10 as typed) leaves its true orbit by more than 0.01 at n = 49 in double
  // precision. A run of 55 steps with the switch off, then the same run with it on.
  constexpr int kSteps = 55;
  Run("4*x*(1-x)", "0.3", kSteps, 10);
  const Box chart = layout::kChart;
  ASSERT_TRUE(
      WaitUntil([&] { return x_.Shot(app_.Window()).Bounds(chart, kNavy, 30).width > 100; }, 20s))
      << "the run drew no first orbit";
  const Picture plain = x_.SettledShot(app_.Window(), 20s);
  ASSERT_TRUE(app_.ChooseInChartMenu(chart_menu::kPrecisionShadow)) << "no chart menu";
  ASSERT_TRUE(
      WaitUntil([&] { return Settings().find("precisionShadow=true") != std::string::npos; }, 5s))
      << "the menu's entry did not switch the shadow on; settings:\n"
      << Settings();
  app_.Click(layout::kAdiante);
  // The same run again, but for what the shadow adds: wait for a change, then for the run's end.
  EXPECT_TRUE(
      WaitUntil([&] { return x_.Shot(app_.Window()).Changed(plain, chart).width > 0; }, 20s))
      << "the second run changed nothing on the chart";
  const Picture shadowed = x_.SettledShot(app_.Window(), 20s);

  // The first orbit's line runs from n = 0 to n = kSteps: its ends give the chart's scale.
  const Box orbit = plain.Bounds(chart, kNavy, 30);
  ASSERT_GT(orbit.width, 100) << "no first orbit drawn";
  const double expected = orbit.left + 49.0 * (orbit.width - 1) / kSteps;
  // The column where the second run added the most navy: the dashed line (its label adds less).
  int column = -1, added = 0;
  for (int x = chart.left; x < chart.left + chart.width; ++x) {
    int count = 0;
    for (int y = chart.top; y < chart.top + chart.height; ++y)
      count += shadowed.At(x, y) == kNavy && !(plain.At(x, y) == kNavy);
    if (count > added) {
      column = x;
      added = count;
    }
  }
  const char* keep = std::getenv("QUENDRA_E2E_OUTPUT");
  if (keep != nullptr) x_.Shot(app_.Window(), std::string(keep) + "/quendra-e2e-shadow.png");
  // Dashes down most of the plot's height, within half a step (about 6 pixels) of n = 49.
  EXPECT_GT(added, chart.height / 3) << app_.ErrorOutput();
  EXPECT_NEAR(column, expected, 3)
      << "the navy line lies at n = " << (column - orbit.left) * kSteps / (orbit.width - 1.0);
}

}  // namespace
