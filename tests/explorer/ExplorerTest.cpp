// The explorer beside the main window: its letters, its value and ranges, the diagrams and the
// readout, checked against the logistic map's published figures.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "ExplorerFixture.h"
#include "Orbit.h"
#include "ParamLetters.h"

namespace {

double ParamR(TForm1& form) {
  return ParamValue(FormControls(form).TermEdit1()->Formula(), 'R');
}

}  // namespace

TEST_F(ExplorerTest, TheLetterListFollowsTheFormula) {
  const struct {
    const char* formula;
    const char* letters;
  } cases[] = {
      {"3,83*x*(1-x)", ""},      {"R*X*(1-X)", "R"},
      {"w*sin(x)+a*x+R", "ARW"},  // in the order A B C D P Q R S T U V W
      {"EXP(X)*E+PI", ""},        // E is Euler's number, EXP and PI are no letters
      {"B*X*(1-X)", "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    SetFormula(QString::fromUtf8(c.formula));
    EXPECT_EQ(explorer->Letters(), QString::fromLatin1(c.letters));
    EXPECT_EQ(explorer->LetterBox()->count(), explorer->Letters().size());
    const bool none = explorer->Letters().isEmpty();
    EXPECT_EQ(explorer->Hint()->isVisibleTo(explorer), none);
    EXPECT_EQ(explorer->ValueSlider()->isEnabled(), !none);
    // The cobweb is drawn with or without a letter.
    EXPECT_GE(explorer->Cobweb()->Cobweb().stairs[0].size(), 3u);
  }
  // The hint says how to add a letter, in the window's own number writing.
  SetFormula(QStringLiteral("3,83*x*(1-x)"));
  EXPECT_TRUE(explorer->Hint()->text().contains(QStringLiteral("«R*X*(1-X)»")));
  EXPECT_TRUE(explorer->Hint()->text().contains(QStringLiteral("«3,83*x*(1-x)»")));
  // Choosing and showing letters sets none of them: they stay 0 until the user sets one.
  for (char letter : std::string("ABCDPQRSTUVW"))
    EXPECT_EQ(ParamValue(FormControls(form).TermEdit1()->Formula(), letter), 0.0) << letter;
}

TEST_F(ExplorerTest, AFormulaThatDoesNotCompileLeavesTheLastDiagramMarkedStale) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  WaitForSweep();
  const int dots = explorer->Bifurcation()->ColumnsWithDots();
  ASSERT_GT(dots, 700);
  EXPECT_FALSE(explorer->StaleNote()->isVisibleTo(explorer));

  SetFormula(QStringLiteral("R*X*(1-X"));  // checked at once: the error dialog answers Cancel
  EXPECT_TRUE(explorer->Stale());
  EXPECT_TRUE(explorer->StaleNote()->isVisibleTo(explorer));
  EXPECT_EQ(explorer->Letters(), QStringLiteral("R"));
  EXPECT_EQ(explorer->Bifurcation()->ColumnsWithDots(), dots);

  SetFormula(QStringLiteral("R*X*(1-X)"));
  EXPECT_FALSE(explorer->Stale());
  EXPECT_FALSE(explorer->StaleNote()->isVisibleTo(explorer));

  // Typed: the note waits for a pause, rather than flicker at every keystroke.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
  FormControls(form).TermEdit1()->setFocus();
  ASSERT_TRUE(FormControls(form).TermEdit1()->hasFocus());
  QTest::keyClick(FormControls(form).TermEdit1(), Qt::Key_Backspace);
  EXPECT_TRUE(explorer->Stale());
  EXPECT_FALSE(explorer->StaleNote()->isVisibleTo(explorer));
  EXPECT_TRUE(QTest::qWaitFor([this] { return explorer->StaleNote()->isVisibleTo(explorer); }));
  QTest::keyClick(FormControls(form).TermEdit1(), ')');
  EXPECT_FALSE(explorer->Stale());
  EXPECT_FALSE(explorer->StaleNote()->isVisibleTo(explorer));
}

TEST_F(ExplorerTest, AClickSetsTheValueAndTheFormulasParameter) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  WaitForSweep();
  // The logistic map's orbits stay bounded for -2 <= R <= 4; R, still 0, lies inside.
  EXPECT_EQ(explorer->From(), -2.0);
  EXPECT_EQ(explorer->To(), 4.0);
  EXPECT_EQ(ParamR(*form), 0.0);

  TBifurcationView* view = explorer->Bifurcation();
  const QPoint at = view->ToPixel(3.2, 0.5).toPoint();
  QTest::mouseClick(view, Qt::LeftButton, {}, at);
  Settle();
  const double pixel = (4.0 - -2.0) / view->PlotArea().width();
  EXPECT_NEAR(explorer->Value(), 3.2, pixel);
  EXPECT_EQ(ParamR(*form), explorer->Value());
  EXPECT_DOUBLE_EQ(FormControls(form).TermEdit1()->Evaluate(0.5), explorer->Value() * 0.25);
  EXPECT_EQ(explorer->ValueEdit()->text(),
            QLocale(QLocale::Galician).toString(explorer->Value(), 'g', 8));
  EXPECT_TRUE(explorer->ValueEdit()->text().contains(QLatin1Char(',')));
  EXPECT_NEAR(explorer->ValueSlider()->value(), (3.2 - -2.0) / 6.0 * 1000, 2);

  // The slider and the edit set it too, with the window's decimal separator.
  explorer->ValueSlider()->setValue(1000);
  EXPECT_EQ(ParamR(*form), 4.0);
  explorer->ValueEdit()->setText(QStringLiteral("3,5"));
  emit explorer->ValueEdit()->editingFinished();
  EXPECT_EQ(ParamR(*form), 3.5);
  explorer->ValueEdit()->setText(QStringLiteral("tres"));
  emit explorer->ValueEdit()->editingFinished();
  EXPECT_EQ(ParamR(*form), 3.5);
  EXPECT_EQ(explorer->ValueEdit()->text(), QStringLiteral("3,5"));
}

TEST_F(ExplorerTest, ADraggedBoxZoomsAndBackReturns) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  WaitForSweep();
  TBifurcationView* view = explorer->Bifurcation();
  const double y1 = view->Y1(), y2 = view->Y2();
  const QPoint from = view->ToPixel(3.4, 0.95).toPoint();
  const QPoint to = view->ToPixel(3.6, 0.3).toPoint();
  QTest::mousePress(view, Qt::LeftButton, {}, from);
  QTest::mouseMove(view, (from + to) / 2);
  QTest::mouseMove(view, to);
  QTest::mouseRelease(view, Qt::LeftButton, {}, to);
  Settle();
  const double pixel = (4.0 - -2.0) / view->PlotArea().width();
  EXPECT_NEAR(explorer->From(), 3.4, pixel);
  EXPECT_NEAR(explorer->To(), 3.6, pixel);
  EXPECT_NEAR(view->Y1(), 0.3, 0.01);
  EXPECT_NEAR(view->Y2(), 0.95, 0.01);
  EXPECT_NEAR(view->Sweep().from, explorer->From(), 1e-12);
  EXPECT_TRUE(explorer->BackButton()->isEnabled());
  EXPECT_EQ(ParamR(*form), 0.0) << "a box is no click";
  WaitForSweep();
  EXPECT_GT(view->ColumnsWithDots(), 700);

  // A typed range is one more step back.
  explorer->FromEdit()->setText(QStringLiteral("3,5"));
  explorer->ToEdit()->setText(QStringLiteral("3,7"));
  emit explorer->ToEdit()->editingFinished();
  EXPECT_EQ(explorer->From(), 3.5);
  EXPECT_EQ(explorer->To(), 3.7);

  explorer->BackButton()->click();
  EXPECT_NEAR(explorer->From(), 3.4, pixel);
  explorer->BackButton()->click();
  Settle();  // the range of x is found anew, away from the window's thread
  EXPECT_EQ(explorer->From(), -2.0);
  EXPECT_EQ(explorer->To(), 4.0);
  EXPECT_EQ(view->Y1(), y1);
  EXPECT_EQ(view->Y2(), y2);
  EXPECT_FALSE(explorer->BackButton()->isEnabled());
}

TEST_F(ExplorerTest, TheCobwebsStaircasesFollowTheOrbits) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  explorer->SetValue(3.83);
  Settle();
  const TCobweb& web = explorer->Cobweb()->Cobweb();
  const double starts[] = {0.4, 0.4000001, 0.4000002};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    TTBaum f("R*X*(1-X)");
    f.SetParam('R', 3.83);
    const TOrbit orbit = Orbit(f, starts[i], 40);
    const auto& stair = web.stairs[i];
    ASSERT_EQ(stair.size(), 2 * orbit.x.size() - 1);
    EXPECT_EQ(stair[0].x, starts[i]);
    EXPECT_EQ(stair[0].y, starts[i]);
    for (std::size_t n = 1; n < orbit.x.size(); ++n) {
      // Up (or down) to the graph, across to the line y = x.
      EXPECT_EQ(stair[2 * n - 1].x, orbit.x[n - 1]);
      EXPECT_EQ(stair[2 * n - 1].y, orbit.x[n]);
      EXPECT_EQ(stair[2 * n].x, orbit.x[n]);
      EXPECT_EQ(stair[2 * n].y, orbit.x[n]);
    }
  }
  EXPECT_NEAR(web.stairs[0][1].y, 0.9192, 1e-12);  // 3.83 * 0.4 * 0.6
  // The graph is f itself, over a square holding 0..1.
  EXPECT_LE(web.lo, 0.0);
  EXPECT_GE(web.hi, 1.0);
  for (const TPlotPoint& p : web.graph) EXPECT_NEAR(p.y, 3.83 * p.x * (1 - p.x), 1e-12);

  // A start that does not convert has no staircase; the others stay.
  FormControls(form).Edit2()->setText(QStringLiteral("x"));
  Settle();
  EXPECT_TRUE(explorer->Cobweb()->Cobweb().stairs[1].empty());
  EXPECT_FALSE(explorer->Cobweb()->Cobweb().stairs[2].empty());
}

TEST_F(ExplorerTest, TheReadoutGivesThePeriodOrChaos) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  // Published values for the logistic map: period 2 after r = 3, period 4 after 1 + sqrt(6) =
  // 3.449, the period-3 window from 1 + sqrt(8) = 3.8284, and at r = 4 chaos with λ = ln 2.
  const struct {
    double r;
    QString says;
  } cases[] = {
      {2.8, QStringLiteral("período 1")}, {3.2, QStringLiteral("período 2")},
      {3.5, QStringLiteral("período 4")}, {3.83, QStringLiteral("período 3")},
      {4.0, QStringLiteral("caos")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r);
    explorer->SetValue(c.r);
    Settle();
    EXPECT_TRUE(explorer->Readout()->text().contains(c.says))
        << explorer->Readout()->text().toStdString();
  }
  EXPECT_TRUE(explorer->Readout()->text().startsWith(QStringLiteral("λ = 0,69")))
      << explorer->Readout()->text().toStdString();
}

TEST_F(ExplorerTest, FaultsAndEscapesDrawNothingAndShowNoError) {
  // Below R = 3 the square root of a negative number faults; above 4 the orbit escapes.
  SetFormula(QStringLiteral("SQRT(R-3)*(R-1)*X*(1-X)"));
  explorer->SetRange(2.0, 5.0);
  WaitForSweep();
  TBifurcationView* view = explorer->Bifurcation();
  const TSweep& sweep = view->Sweep();
  int faulting = 0, drawn = 0, escaping = 0;
  for (int c = 0; c < sweep.count; ++c) {
    const double r = SweepValue(sweep, c);
    const double lambda = explorer->LyapunovPlot()->Lambda(c);
    if (r < 2.999) {
      ++faulting;
      EXPECT_TRUE(std::isnan(lambda)) << r;
    } else if (r > 3.01 && r < 3.5) {
      ++drawn;
      EXPECT_FALSE(std::isnan(lambda)) << r;
    } else if (r > 4.6) {
      ++escaping;
      EXPECT_TRUE(std::isnan(lambda)) << r;
    }
  }
  ASSERT_GT(faulting, 200);
  ASSERT_GT(drawn, 100);
  ASSERT_GT(escaping, 50);
  // Dots only where an orbit exists.
  EXPECT_LE(view->ColumnsWithDots(), sweep.count - faulting - escaping);
  EXPECT_GE(view->ColumnsWithDots(), drawn);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ExplorerTest, EachLetterStartsWhereItsOrbitsStayBounded) {
  const struct {
    const char* formula;
    double from, to;
    double value;  // where the explorer starts: the letter's own value (0) where it lies inside
  } cases[] = {
      {"R*X*(1-X)", -2.0, 4.0, 0},  // the logistic map
      {"X*X+C", -2.0, 0.25, 0},     // the quadratic map: beyond 1/4 every orbit escapes
      // Past A = 1/e = 0,36788 the orbit runs away.
      {"EXP(A*X)", -10.0, 0.367, 0},
      // The tent map of slope |U| up to 2; U = 0 lies inside.
      {"U*(0,5-ABS(X-0,5))", -2.0, 2.0, 0},
      // Orbits that stay bounded only for |B - 2| <= 1: B = 0 is not inside, so the explorer
      // starts in the middle.
      {"(B-2)*X", 1.0, 3.0, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    SetFormula(QString::fromUtf8(c.formula));
    EXPECT_EQ(explorer->From(), c.from);
    EXPECT_EQ(explorer->To(), c.to);
    EXPECT_EQ(explorer->Value(), c.value);
    EXPECT_EQ(ParamValue(FormControls(form).TermEdit1()->Formula(), explorer->Letter()), c.value);
    EXPECT_TRUE(explorer->Bifurcation()->Note().isEmpty());
  }
  // Where every orbit escapes, the plot says so and its axis keeps to ordinary numbers.
  SetFormula(QStringLiteral("X*X+A*A+1"));
  WaitForSweep();
  EXPECT_EQ(explorer->Bifurcation()->Note(), QStringLiteral("escapa"));
  EXPECT_EQ(explorer->Bifurcation()->ColumnsWithDots(), 0);
  EXPECT_LE(std::fabs(explorer->Bifurcation()->Y1()) + std::fabs(explorer->Bifurcation()->Y2()),
            2.0);
}

TEST_F(ExplorerTest, AWiderDiagramGetsAColumnPerPixel) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  WaitForSweep();
  EXPECT_EQ(explorer->Bifurcation()->Sweep().count, TExplorer::kMinColumns);
  explorer->resize(2400, 800);
  Settle();
  const int width = explorer->Bifurcation()->PlotArea().width();
  ASSERT_GT(width, TExplorer::kMinColumns);
  EXPECT_GE(explorer->Bifurcation()->Sweep().count, width);
  WaitForSweep();
  EXPECT_GT(explorer->Bifurcation()->ColumnsWithDots(), width * 9 / 10);
  // λ(p) lies under the diagram on the same p axis: same columns, same margins.
  const QRect diagram = explorer->Bifurcation()->geometry();
  const QRect lambda = explorer->LyapunovPlot()->geometry();
  EXPECT_EQ(lambda.left(), diagram.left());
  EXPECT_EQ(lambda.width(), diagram.width());
  EXPECT_GT(lambda.top(), diagram.bottom());
}

TEST_F(ExplorerTest, AHiddenExplorerSweepsOnlyOnceShownAgain) {
  explorer->hide();
  SetFormula(QStringLiteral("R*X*(1-X)"));
  EXPECT_FALSE(explorer->Computing());
  EXPECT_EQ(explorer->Bifurcation()->ColumnsWithDots(), 0);
  explorer->SetValue(3.83);  // the value still reaches the formula
  EXPECT_EQ(ParamR(*form), 3.83);

  FormControls(form).OpenExplorer();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
  WaitForSweep();
  EXPECT_GT(explorer->Bifurcation()->ColumnsWithDots(), 700);
}
