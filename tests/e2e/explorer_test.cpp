// The explorer from the outside: Ctrl+E with the focus in a line edit of the main window opens it;
// its picture holds the bifurcation diagram of the logistic map; a value clicked in the diagram is
// what the next run in the main window plays, heard through a private sound server. Run under
// tests/support/with-pulse.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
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
  Picture shot = x.Shot(explorer);
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(200ms);
    Picture next = x.Shot(explorer);
    const bool same = next.ToPpm() == shot.ToPpm();
    shot = next;
    if (same) break;
  }
  shot = x.Shot(explorer, png);
  const Plots plots = FindPlots(shot);
  const Box& diagram = plots.diagram;
  ASSERT_GT(diagram.width, 400) << "see " << png;

  // R from 2.5 to 4: dots over most columns of the chaotic band above 3.57 (the periodic windows
  // inside it have only a few), two branches at 3.2, one at 2.9.
  int columns = 0, dotted = 0;
  for (int c = ColumnOf(diagram, 3.58, 2.5, 4.0); c <= ColumnOf(diagram, 4.0, 2.5, 4.0); ++c) {
    ++columns;
    dotted += DotsInColumn(shot, diagram, c) >= 10 ? 1 : 0;
  }
  EXPECT_GT(dotted, columns * 3 / 4) << dotted << " of " << columns << "; see " << png;
  EXPECT_EQ(Branches(shot, diagram, ColumnOf(diagram, 3.2, 2.5, 4.0)), 2) << "see " << png;
  EXPECT_EQ(Branches(shot, diagram, ColumnOf(diagram, 2.9, 2.5, 4.0)), 1) << "see " << png;
  // λ(p) below it: its black zero line across the plot.
  Box lambda = plots.lambda;
  lambda.left = diagram.left;
  lambda.width = diagram.width;
  EXPECT_GT(shot.Count(lambda, colours::kBlack, 40), diagram.width) << "see " << png;

  // R = 3.2 clicked in the diagram; then a run of the main window.
  const int atR = ColumnOf(diagram, 3.2, 2.5, 4.0);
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

}  // namespace
