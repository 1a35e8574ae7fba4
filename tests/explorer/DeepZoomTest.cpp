// The explorer at depth: a range narrower than doubles tell apart is refused with a note, and the
// diagram of a zoom next to a doubling ends up with its settled columns.
#include <QTest>

#include "ExplorerFixture.h"
#include "ZoomLimit.h"

TEST_F(ExplorerTest, ZoomStopsAtThePrecisionOfDoubles) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  EXPECT_FALSE(explorer->PrecisionNote()->isVisibleTo(explorer));

  // 1e-9 wide is still far from the limit at 3.57 (about 3.6e-13).
  explorer->SetRange(3.5699456, 3.5699456 + 1e-9);
  EXPECT_FALSE(explorer->PrecisionNote()->isVisibleTo(explorer));
  EXPECT_EQ(explorer->To() - explorer->From(), (3.5699456 + 1e-9) - 3.5699456);

  // Narrower: the narrowest range about the same middle, said so, one step back.
  const double middle = 3.56994565;
  explorer->SetRange(middle - 1e-14, middle + 1e-14);
  EXPECT_TRUE(explorer->PrecisionNote()->isVisibleTo(explorer));
  EXPECT_NEAR(explorer->To() - explorer->From(), 3.56994565e-13, 1e-15);
  EXPECT_NEAR((explorer->From() + explorer->To()) / 2, middle, 1e-15);
  EXPECT_GT(explorer->Bifurcation()->Sweep().to, explorer->Bifurcation()->Sweep().from);
  const double from = explorer->From();

  // Asking again for less changes nothing and adds no step back.
  explorer->SetRange(middle - 1e-15, middle + 1e-15);
  EXPECT_EQ(explorer->From(), from);
  explorer->BackButton()->click();
  EXPECT_EQ(explorer->From(), 3.5699456);
  EXPECT_FALSE(explorer->PrecisionNote()->isVisibleTo(explorer));
}

TEST(ZoomLimitTest, TheNarrowestRangeFollowsTheSizeOfTheParameter) {
  EXPECT_EQ(LimitZoom(2.5, 4.0).limited, false);
  const TZoom near3 = LimitZoom(3.0, 3.0 + 1e-13);
  EXPECT_TRUE(near3.limited);
  EXPECT_NEAR(near3.to - near3.from, 3e-13, 1e-15);  // the spacing of doubles at 3: 4.4e-16
  // Small parameters allow proportionally deeper zooms; a range about 0 one as deep as doubles go.
  EXPECT_FALSE(LimitZoom(1e-6, 1e-6 + 1e-18).limited);
  const TZoom atZero = LimitZoom(-1e-300, 1e-300);
  EXPECT_FALSE(atZero.limited);
  EXPECT_LT(atZero.from, atZero.to);
}

namespace {

// The fewest and the most separate dark stretches in the pixel columns of the diagram's plot area
// (its frame left out).
std::pair<int, int> BranchesDrawn(TBifurcationView* view) {
  const QImage image = view->grab().toImage();
  const QRect inside = view->PlotArea().adjusted(6, 6, -6, -6);
  int fewest = 1 << 30, most = 0;
  for (int x = inside.left(); x <= inside.right(); ++x) {
    int runs = 0;
    bool dark = false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      const bool now = qGray(image.pixel(x, y)) < 100;
      if (now && !dark) ++runs;
      dark = now;
    }
    fewest = std::min(fewest, runs);
    most = std::max(most, runs);
  }
  return {fewest, most};
}

}  // namespace

TEST_F(ExplorerTest, AZoomNextToADoublingEndsWithSharpBranches) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  WaitForSweep();
  double sketchedAt = -1, finishedAt = -1;
  std::pair<int, int> sketch;
  QObject::connect(explorer, &TExplorer::SweepSketched, [&](double ms) {
    sketchedAt = ms;
    sketch = BranchesDrawn(explorer->Bifurcation());
  });
  QObject::connect(explorer, &TExplorer::SweepFinished, [&](double ms) { finishedAt = ms; });
  // Just below the doubling 4 -> 8 at R = 3.5440903596 the orbit comes to its 4-cycle slowly.
  explorer->SetRange(3.54405, 3.54409);
  WaitForSweep();
  ASSERT_GE(sketchedAt, 0);
  EXPECT_GE(finishedAt, sketchedAt);
  // The sketch shows the approach: each branch still smeared over two bands.
  EXPECT_GT(sketch.second, 4);
  EXPECT_EQ(BranchesDrawn(explorer->Bifurcation()), std::make_pair(4, 4));
}
