// The explorer from the outside: Ctrl+E with the focus in a line edit of the main window opens it;
// its picture holds the bifurcation diagram of the logistic map; a value clicked in the diagram is
// what the next run in the main window plays, heard through a private sound server. On a classroom
// laptop's 1366 x 768 screen it fits, and its λ(p) saved through the file dialog reads back with
// Python's csv. Run under tests/support/with-pulse.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "AudioAnalysis.h"
#include "QuendraUnderTest.h"
#include "SinkRecording.h"

namespace {

// A dot of the diagram: any pixel a dot has darkened; a branch: where dots pile up to near black.
bool Dotted(Rgb c) {
  return std::max({c.r, c.g, c.b}) < 200 && std::abs(c.r - c.b) < 20;
}
bool Dark(Rgb c) {
  return std::max({c.r, c.g, c.b}) < 110;
}

// The white plots down the explorer's left side: the bifurcation diagram, the tallest, and λ(p).
struct Plots {
  Box diagram;  // the widget's rows and the plot's columns (where the dots reach)
  Box lambda;
};

Plots FindPlots(const Picture& p) {
  const int x = 20;                       // inside the left margin of both plots
  std::vector<std::pair<int, int>> runs;  // white runs down that column
  for (int y = 0; y < p.Height();) {
    if (p.At(x, y) != colours::kWhite) {
      ++y;
      continue;
    }
    const int top = y;
    while (y < p.Height() && p.At(x, y) == colours::kWhite) ++y;
    if (y - top > 40) runs.emplace_back(top, y - top);
  }
  if (runs.size() < 2) throw std::runtime_error("no two white plots down the explorer's left side");
  std::sort(runs.begin(), runs.end(),
            [](const auto& a, const auto& b) { return a.second > b.second; });
  Plots plots;
  plots.diagram = {0, runs[0].first, p.Width() * 3 / 4, runs[0].second};
  plots.lambda = {0, runs[1].first, p.Width() * 3 / 4, runs[1].second};
  // The dots of the first and the last column mark the plot's left and right edges.
  int left = p.Width(), right = -1;
  for (int y = plots.diagram.top; y < plots.diagram.top + plots.diagram.height; ++y) {
    for (int xx = 0; xx < plots.diagram.width; ++xx) {
      if (!Dark(p.At(xx, y))) continue;
      left = std::min(left, xx);
      right = std::max(right, xx);
    }
  }
  if (right <= left) throw std::runtime_error("no dots in the bifurcation diagram");
  plots.diagram.left = left;
  plots.diagram.width = right - left + 1;
  return plots;
}

// The logistic map's range in the explorer: where its orbits from 0,4 stay bounded.
constexpr double kFrom = -2.0, kTo = 4.0;

int ColumnOf(const Box& plot, double r, double from, double to) {
  return plot.left + static_cast<int>(std::lround((r - from) / (to - from) * (plot.width - 1)));
}

// Runs of dark pixels down one column of the diagram: one per branch.
int Branches(const Picture& p, const Box& plot, int x) {
  int runs = 0;
  bool in = false;
  for (int y = plot.top; y < plot.top + plot.height; ++y) {
    const bool dark = Dark(p.At(x, y));
    if (dark && !in) ++runs;
    in = dark;
  }
  return runs;
}

int DotsInColumn(const Picture& p, const Box& plot, int x) {
  int dots = 0;
  for (int y = plot.top; y < plot.top + plot.height; ++y) dots += Dotted(p.At(x, y)) ? 1 : 0;
  return dots;
}

std::vector<int> LogisticNotes(double r, int count) {
  std::vector<int> notes;
  double x = 0.4;
  for (int i = 0; i < count; ++i) {
    x = r * x * (1 - x);
    notes.push_back(static_cast<int>(std::nearbyint(24 * x)) - 12 + 60);
  }
  return notes;
}

// The white box of one plot around its white pixel (seedX, seedY): its rows are the white run down
// that column, its columns the longest white run along one of those rows (the plot's margins,
// where no dot or line lies).
Box WhiteBox(const Picture& p, int seedX, int seedY) {
  const auto white = [&p](int x, int y) { return p.At(x, y) == colours::kWhite; };
  int top = seedY, bottom = seedY;
  while (top > 0 && white(seedX, top - 1)) --top;
  while (bottom + 1 < p.Height() && white(seedX, bottom + 1)) ++bottom;
  Box box{seedX, top, 1, bottom - top + 1};
  for (int y = top; y <= bottom; ++y) {
    int left = seedX, right = seedX;
    while (left > 0 && white(left - 1, y)) --left;
    while (right + 1 < p.Width() && white(right + 1, y)) ++right;
    if (right - left + 1 > box.width) {
      box.left = left;
      box.width = right - left + 1;
    }
  }
  return box;
}

// The tallest plot down column `x` of the picture; height 0 if none.
Box TallestWhiteBox(const Picture& p, int x) {
  Box best;
  for (int y = 0; y < p.Height(); ++y) {
    if (p.At(x, y) != colours::kWhite) continue;
    const Box box = WhiteBox(p, x, y);
    if (box.height > best.height) best = box;
    y = box.top + box.height;
  }
  return best;
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

std::string Describe(const Box& b) {
  return std::to_string(b.width) + "x" + std::to_string(b.height) + "+" + std::to_string(b.left) +
         "+" + std::to_string(b.top);
}

// The lesson "O mapa da tenda", then Ctrl+E, on a classroom laptop's screen: the letter starts on
// the range where the tent's orbits from 0,3 stay bounded (-2 to 2) with the lesson's R = 2 inside,
// and the diagram shows dots over most of the range on an axis that fits them (the orbits cover
// -1 to 2), not a line squeezed by the astronomical values of escaping orbits.
TEST(Explorer, TheTentLessonShowsItsDiagramOnTheRangeWhereItsOrbitsStayBounded) {
  XServer x(1366, 768);
  ScratchDir scratch;
  QuendraUnderTest app(x,
                       {"PULSE_SERVER=unix:" + scratch.Path() + "/no-server",
                        "HOME=" + scratch.Path(), "XDG_CONFIG_HOME=" + scratch.Path() + "/config"},
                       {QUENDRA_TENT_LESSON});
  x.Keys(app.Window(), {"ctrl+e"});
  const std::string explorer =
      x.WaitForWindowNamed(app.Process().Pid(), "Quendra: explorador", 10s);
  ASSERT_FALSE(explorer.empty()) << "Ctrl+E opened no explorer";
  const char* keep = std::getenv("QUENDRA_E2E_OUTPUT");
  const std::string dir = keep != nullptr ? keep : scratch.Path();
  const std::string png = dir + "/quendra-explorer-tent.png";
  x.SettledShot(explorer, 20s, 500ms);
  const Picture shot = x.Shot(explorer, png);
  Plots plots;
  ASSERT_NO_THROW(plots = FindPlots(shot)) << "see " << png;
  const Box& diagram = plots.diagram;
  // Dots over most columns: R from -2 to 2, every column bounded.
  int dotted = 0, top = diagram.top + diagram.height, bottom = diagram.top;
  for (int c = diagram.left; c < diagram.left + diagram.width; ++c) {
    if (DotsInColumn(shot, diagram, c) > 0) ++dotted;
    for (int y = diagram.top; y < diagram.top + diagram.height; ++y) {
      if (!Dotted(shot.At(c, y))) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GT(dotted, diagram.width * 3 / 4) << "see " << png;
  // The axis fits the orbits: their dots reach over most of the plot's height.
  EXPECT_GT(bottom - top, diagram.height * 3 / 4) << "see " << png;
}

TEST(Explorer, CtrlEOpensTheDiagramsAndARunPlaysTheValueClickedThere) {
  const std::string sink = RequiredEnv("QUENDRA_TEST_SINK");
  RequiredEnv("PULSE_SERVER");
  XServer x;
  ScratchDir scratch;
  // The sink's monitor is recorded from before the program starts.
  SinkRecording recording(sink);
  QuendraUnderTest app(x);

  // The formula with a letter, checked when the focus goes on into the first starting value.
  app.SetText(layout::kFormula, "R*X*(1-X)");
  app.Click(layout::kStart1);
  x.Keys(app.Window(), {"ctrl+e"});
  std::string explorer;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (const std::string& w : x.VisibleWindows(app.Process().Pid()))
          if (w != app.Window()) explorer = w;
        return !explorer.empty();
      },
      10s))
      << "Ctrl+E in the first starting value opened no explorer";

  // The picture once the diagrams are complete and have stopped changing.
  const char* keep = std::getenv("QUENDRA_E2E_OUTPUT");
  const std::string dir = keep != nullptr ? keep : scratch.Path();
  const std::string png = dir + "/quendra-explorer-diagram.png";
  x.SettledShot(explorer, 10s, 200ms);
  const Picture shot = x.Shot(explorer, png);
  const Plots plots = FindPlots(shot);
  const Box& diagram = plots.diagram;
  ASSERT_GT(diagram.width, 400) << "see " << png;

  // R from -2 to 4, where the orbits from 0,4 stay bounded: dots over most columns of the chaotic
  // band above 3.57 (the periodic windows inside it have only a few), two branches at 3.2, one at
  // 2.9.
  int columns = 0, dotted = 0;
  for (int c = ColumnOf(diagram, 3.58, kFrom, kTo); c <= ColumnOf(diagram, 4.0, kFrom, kTo); ++c) {
    ++columns;
    dotted += DotsInColumn(shot, diagram, c) >= 10 ? 1 : 0;
  }
  EXPECT_GT(dotted, columns * 3 / 4) << dotted << " of " << columns << "; see " << png;
  EXPECT_EQ(Branches(shot, diagram, ColumnOf(diagram, 3.2, kFrom, kTo)), 2) << "see " << png;
  EXPECT_EQ(Branches(shot, diagram, ColumnOf(diagram, 2.9, kFrom, kTo)), 1) << "see " << png;
  // λ(p) below it: its black zero line across the plot.
  Box lambda = plots.lambda;
  lambda.left = diagram.left;
  lambda.width = diagram.width;
  EXPECT_GT(shot.Count(lambda, colours::kBlack, 40), diagram.width) << "see " << png;

  // R = 3.2 clicked in the diagram; then a run of the main window.
  const int atR = ColumnOf(diagram, 3.2, kFrom, kTo);
  x.Click(explorer, atR, diagram.top + diagram.height / 2);
  // The picture of the README: the value's line, the cobweb and the readout at R = 3.2.
  std::this_thread::sleep_for(500ms);
  const Picture clicked = x.Shot(explorer, dir + "/quendra-explorer.png");
  EXPECT_GT(clicked.Count(diagram, Rgb{200, 0, 0}, 30), diagram.height / 2)
      << "no line at the clicked value";

  // Without a window manager the explorer lies over the main window until that is raised.
  x.Xdo({"windowraise", app.Window()});
  app.Click(layout::kAdiante);
  std::this_thread::sleep_for(3500ms);
  x.Keys(app.Window(), {"alt+s"});
  const ExitStatus end = app.WaitForEnd();
  EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app.ErrorOutput();
  std::this_thread::sleep_for(300ms);
  const Recording sound = recording.Finish();
  const auto onset = FirstOnset(sound, 0.005);
  ASSERT_TRUE(onset.has_value()) << "the recording of the sink is silent";
  // R = 3.2 and the default 3.83 part at once: 66, 62, 67, ... against 70, ...
  const std::vector<int> expected = LogisticNotes(3.2, 6);
  ASSERT_NE(expected, LogisticNotes(3.83, 6));
  std::vector<int> heard = NoteSequence(sound, *onset, std::min(sound.Seconds(), *onset + 3.0));
  std::cout << "heard " << ::testing::PrintToString(heard) << "\n";
  // The period-2 orbit repeats its two notes, which the sequence merges only when equal; the first
  // notes before it settles are distinct.
  ASSERT_GE(heard.size(), 4u) << ::testing::PrintToString(heard);
  std::vector<int> first(expected.begin(), expected.begin() + 4);
  heard.resize(4);
  EXPECT_EQ(heard, first);
}

// The screen's area that the window manager gives to windows (all of it with openbox alone).
Box WorkArea(const XServer& x) {
  const CommandResult r =
      RunCommand({"xprop", "-root", "_NET_WORKAREA"}, {"DISPLAY=" + x.Display()});
  // "_NET_WORKAREA(CARDINAL) = 0, 0, 1366, 768"
  Box area;
  char comma;
  std::istringstream in(r.out.substr(std::min(r.out.find('='), r.out.size() - 1) + 1));
  if (!r.status.Success() ||
      !(in >> area.left >> comma >> area.top >> comma >> area.width >> comma >> area.height))
    throw std::runtime_error("xprop gave no work area: " + r.out + r.err);
  return area;
}

TEST(Explorer, OnAClassroomLaptopItFitsAndSavesLambdaThroughTheFileDialog) {
  XServer x(1366, 768);
  WindowManager manager(x);
  ScratchDir scratch;
  // No sound; settings (the explorer's ranges) in a home of the test's own.
  QuendraUnderTest app(
      x, {"PULSE_SERVER=unix:" + scratch.Path() + "/no-server", "HOME=" + scratch.Path(),
          "XDG_CONFIG_HOME=" + scratch.Path() + "/config"});
  app.SetText(layout::kFormula, "R*X*(1-X)");
  app.Click(layout::kStart1);
  x.Keys(app.Window(), {"ctrl+e"});
  const std::string explorer =
      x.WaitForWindowNamed(app.Process().Pid(), "Quendra: explorador", 10s);
  ASSERT_FALSE(explorer.empty()) << "Ctrl+E opened no explorer";

  // The window, its frame included, within the work area.
  const Box area = WorkArea(x);
  const Box outer = x.OuterGeometry(explorer);
  EXPECT_GE(outer.left, area.left) << Describe(outer);
  EXPECT_GE(outer.top, area.top) << Describe(outer);
  EXPECT_LE(outer.left + outer.width, area.left + area.width) << Describe(outer);
  EXPECT_LE(outer.top + outer.height, area.top + area.height) << Describe(outer);

  // Its parts once the sweep is complete: two white plots down the left side, the bifurcation
  // diagram above λ(p), and the cobweb's on the right, each large enough to read in a class.
  const char* keep = std::getenv("QUENDRA_E2E_OUTPUT");
  const std::string dir = keep != nullptr ? keep : scratch.Path();
  const std::string png = dir + "/quendra-explorer-1366x768.png";
  // λ > 0 filled in pink over the chaotic band from 3.57: the sweep has come that far.
  ASSERT_TRUE(WaitUntil(
      [&] {
        const Picture p = x.Shot(explorer);
        return p.Count({0, 0, p.Width(), p.Height()}, Rgb{230, 150, 150}, 10) > 1000;
      },
      30s))
      << "no λ > 0 drawn";
  x.SettledShot(explorer, 30s, 1000ms);
  const Picture before = x.Shot(explorer, png);
  const Box diagram = TallestWhiteBox(before, 20);
  ASSERT_GT(diagram.height, 0) << "no plot down the left side; see " << png;
  Box lambda;
  for (int y = diagram.top + diagram.height; y < before.Height() && lambda.height == 0; ++y)
    if (before.At(20, y) == colours::kWhite) lambda = WhiteBox(before, 20, y);
  const Box cobweb = TallestWhiteBox(before, before.Width() - 20);
  const std::string parts = "bifurcation " + Describe(diagram) + ", λ " + Describe(lambda) +
                            ", cobweb " + Describe(cobweb) + "; see " + png;
  EXPECT_GE(diagram.width, 500) << parts;
  EXPECT_GE(diagram.height, 300) << parts;
  EXPECT_GE(lambda.width, 500) << parts;
  EXPECT_GE(lambda.height, 100) << parts;
  EXPECT_GE(cobweb.width, 240) << parts;
  EXPECT_GE(cobweb.height, 240) << parts;
  EXPECT_FALSE(Overlap(diagram, lambda) || Overlap(diagram, cobweb) || Overlap(lambda, cobweb))
      << parts;

  // R = 3.83 clicked in the diagram: the slider's handle travels along its groove above the plots
  // (to near its right end from its left one) and the readout below the cobweb says so.
  const Plots plots = FindPlots(before);
  x.Click(explorer, ColumnOf(plots.diagram, 3.83, kFrom, kTo), diagram.top + diagram.height / 2);
  std::this_thread::sleep_for(300ms);
  const Picture after = x.SettledShot(explorer, 10s);
  const Box controls = before.Changed(after, {0, 0, after.Width(), diagram.top});
  EXPECT_GE(controls.width, 300) << "the slider did not move visibly: " << Describe(controls);
  const int right = diagram.left + diagram.width;
  const int below = cobweb.top + cobweb.height;
  const Box readout =
      before.Changed(after, {right, below, after.Width() - right, after.Height() - below});
  ASSERT_GT(readout.width, 0) << "no readout below the cobweb; " << parts;
  // Whole, with room to spare at the window's edges.
  EXPECT_LT(readout.left + readout.width, after.Width() - 2) << Describe(readout);
  EXPECT_LT(readout.top + readout.height, after.Height() - 2) << Describe(readout);

  // "Gardar valores..." in the λ plot's menu, the third entry, and the dialog.
  x.Xdo({"mousemove", "--window", explorer, std::to_string(lambda.left + lambda.width / 2),
         std::to_string(lambda.top + lambda.height / 2), "sleep", "0.05", "click", "3"});
  ASSERT_EQ(app.WaitForOtherWindows(1, 3s, {explorer}).size(), 1u) << "no menu on the λ plot";
  x.Xdo({"key", "--delay", "60", "Down", "Down", "Down", "Return"});
  const std::string csv = scratch.Path() + "/lambda.csv";
  ASSERT_EQ(app.SaveInDialog("Gardar valores", csv, {explorer}), "");
  const CommandResult read = ReadSaved({"lambda", csv, "-2", "4"});
  EXPECT_TRUE(read.status.Success()) << read.out << read.err;
}

}  // namespace
