// The separation window beside a run: it follows the run step by step, shows the last run when
// opened after it, says in words what the orbits do, and opens with Ctrl+D from inside an edit.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <QAction>
#include <QSettings>
#include <cmath>
#include <set>

#include "ChartMenu.h"
#include "FormFixture.h"
#include "OrbitReadout.h"
#include "PrecisionShadowView.h"
#include "ResetTicksView.h"
#include "SeparationTexts.h"
#include "SeparationWindow.h"

namespace {

class SeparationWindowTest : public FormTest {
 protected:
  // The default window with its second orbit started at 0,4000002.
  void SetUp() override {
    FormTest::SetUp();
    FormControls(form).Edit2()->setText(QStringLiteral("0,4000002"));
  }
  TSeparationWindow& Window() { return *FormControls(form).SeparationWindow(); }
  QStringList ReportLines() { return Window().Report()->text().split(QLatin1Char('\n')); }
  // Pixels of the pair 1-2's curve: maroon, with navy dashes over it.
  int CurvePixels() {
    Window().RefreshNow();
    const QImage image = Window().Plot()->grab().toImage();
    return CountHue(image, Hue::Maroon) + CountHue(image, Hue::Navy);
  }
};

}  // namespace

TEST_F(SeparationWindowTest, FollowsTheRunAsItGoes) {
  int pixelsAt30 = -1, pixelsAt120 = -1;
  QStringList linesAt30;
  DuringStep(*form, 30, [&] {
    FormControls(form).OpenSeparation();
    pixelsAt30 = CurvePixels();
    linesAt30 = ReportLines();
  });
  DuringStep(*form, 120, [&] { pixelsAt120 = CurvePixels(); });
  Run(500);
  ASSERT_NE(FormControls(form).SeparationWindow(), nullptr);
  EXPECT_TRUE(Window().isVisible());
  // Drawn while the run went on, and more of it later.
  EXPECT_GT(pixelsAt30, 50);
  EXPECT_GT(pixelsAt120, pixelsAt30);
  // At step 30 the pair has parted (at step 27): its rate is fitted; both orbits are still in
  // their chaotic transient.
  ASSERT_EQ(linesAt30.size(), 4) << linesAt30.join('|').toStdString();
  EXPECT_TRUE(linesAt30[0].contains(QStringLiteral(" · λ destes 30 pasos = ")))
      << linesAt30[0].toStdString();
  EXPECT_TRUE(linesAt30[1].startsWith(QStringLiteral("λ ≈ 0,"))) << linesAt30[1].toStdString();
  EXPECT_TRUE(linesAt30[1].endsWith(QStringLiteral(" (separación)"))) << linesAt30[1].toStdString();
  EXPECT_EQ(linesAt30[2], QStringLiteral("1º: caos"));
  EXPECT_EQ(linesAt30[3], QStringLiteral("2º: caos"));

  // At the end both orbits are on the 3-cycle in step (orbit 2 from n = 89, orbit 1 from 134, as
  // the dynamics tests work out), and they met there again after parting at n = 27.
  Window().RefreshNow();
  QCoreApplication::processEvents();  // lays the report's lines out
  if (const char* shot = std::getenv("QUENDRA_SEPARATION_SHOT")) {
    EXPECT_TRUE(Window().grab().save(QString::fromLocal8Bit(shot))) << shot;
  }
  const QStringList lines = ReportLines();
  ASSERT_EQ(lines.size(), 5) << lines.join('|').toStdString();
  EXPECT_EQ(lines[2], QStringLiteral("1º: período 3 desde n = 134"));
  EXPECT_EQ(lines[3], QStringLiteral("2º: período 3 desde n = 89, en fase co 1º"));
  EXPECT_EQ(lines[4],
            QStringLiteral("1º e 2º sepáranse en n = 27 e volven ao mesmo ciclo en n = 134."));
  // λ along orbit 1 over the 500 steps: the mean of ln|f'| computed here afresh.
  double sum = 0, x = 0.4;
  for (int n = 0; n < 500; ++n) {
    sum += std::log(std::fabs(3.83 * (1 - 2 * x)));
    x = Logistic(x);
  }
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" · λ destes 500 pasos = %1 (1º)")
                                    .arg(QLocale(QLocale::Galician).toString(sum / 500, 'f', 3))))
      << lines[0].toStdString();
}

TEST_F(SeparationWindowTest, OpenedAfterARunShowsThatRunAndTheOrbitsSwitchedOn) {
  FormControls(form).CheckBox3()->setChecked(true);
  Run(200);
  FormControls(form).OpenSeparation();
  EXPECT_GT(CurvePixels(), 200);
  // Three orbits: a rate line per pair, named, then a line per orbit; orbit 3 (0,4000002 as well)
  // is on the cycle in step with orbit 1.
  QStringList lines = ReportLines();
  ASSERT_GE(lines.size(), 7) << lines.join('|').toStdString();
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1-2: λ ≈ "))) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("1-3: λ ≈ "))) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("2-3: λ"))) << lines[3].toStdString();
  EXPECT_EQ(lines[6], QStringLiteral("3º: período 3 desde n = 89, en fase co 1º"));

  // Switching an orbit off takes it out at once.
  FormControls(form).CheckBox2()->setChecked(false);
  FormControls(form).CheckBox3()->setChecked(false);
  Window().RefreshNow();
  EXPECT_EQ(ReportLines().mid(1), (QStringList{"1º: período 3 desde n = 134"}));
  EXPECT_EQ(CurvePixels(), 0);
}

TEST_F(SeparationWindowTest, ResetsAreCountedAndBreakThePair) {
  // 4,5*x*(1-x) goes above 1 at once (1.08 from 0.4): both orbits are replaced at step 2 by the
  // run's random hundredths, which are not the map's.
  FormControls(form).TermEdit1()->setText(QStringLiteral("4,5*x*(1-x)+0,01"));
  Run(100);
  FormControls(form).OpenSeparation();
  const QStringList lines = ReportLines();
  ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
  // The distance jumped at the reset: it was cut there, not slow to grow.
  EXPECT_EQ(lines[1], QStringLiteral("λ (separación): o reinicio en n = 2 cortou a distancia"));
  int resets = 0, last = 0;
  const TFloatPointlist& points = *FormControls(form).Points1();
  for (std::size_t n = 1; n < points.Count(); ++n) {
    if (points.Points()[n - 1].y <= 1.0) continue;
    ++resets;
    last = static_cast<int>(n);
  }
  EXPECT_GT(resets, 1);
  // The value put in its place: x_(n-1) is the hundredth itself, f of it at step n.
  const QString said = QStringLiteral(" · %1 reinicios, o último a ").arg(resets);
  ASSERT_TRUE(lines[2].contains(said)) << lines[2].toStdString();
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" en n = %1").arg(last))) << lines[2].toStdString();
}

TEST_F(SeparationWindowTest, CtrlDOpensItFromInsideAnEdit) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  FormControls(form).Edit1()->setFocus();
  FormControls(form).Edit1()->setCursorPosition(0);
  const QString before = FormControls(form).Edit1()->text();
  QTest::keyClick(FormControls(form).Edit1(), Qt::Key_D, Qt::ControlModifier);
  QCoreApplication::processEvents();
  ASSERT_NE(FormControls(form).SeparationWindow(), nullptr);
  EXPECT_TRUE(Window().isVisible());
  // Under X11's key bindings Ctrl+D deletes the character after the caret: it went to the window.
  EXPECT_EQ(FormControls(form).Edit1()->text(), before);
}

namespace {

// Navy pixels in the band of orbit 1's ticks (the lowest, just above the plot's bottom edge) at
// the pixel column of step n.
int TickPixels(TMathImage& chart, int n) {
  const QImage image = chart.grab().toImage();
  const double ratio = image.devicePixelRatio();
  const TWorldMapping& m = chart.Mapping();
  const int x = static_cast<int>(std::lround(m.XToPixel(n)) * ratio);
  int count = 0;
  for (int y = m.PlotBottom() - TResetTicksView::kTickLength + 1; y <= m.PlotBottom(); ++y) {
    const QColor c = image.pixelColor(x, static_cast<int>(y * ratio));
    count += c == OrbitColour(0);
  }
  return count;
}

}  // namespace

TEST_F(SeparationWindowTest, ResetTicksStandAtTheStepsTheRunReplacedAValue) {
  FormControls(form).TermEdit1()->setText(QStringLiteral("4,5*x*(1-x)+0,01"));
  QAction& marks = *FormControls(form).MarkResetsAction();
  EXPECT_FALSE(marks.isChecked());
  // The steps whose value to iterate was above 1, from the run's own lists.
  Run(60);
  std::set<int> replaced;
  const std::vector<TFloatPoint>& points = FormControls(form).Points1()->Points();
  for (std::size_t n = 1; n < points.size(); ++n) {
    if (points[n - 1].y > 1.0) replaced.insert(static_cast<int>(n));
  }
  ASSERT_GT(replaced.size(), 3u);
  int quiet = -1;  // a step with no reset within two steps of it
  for (int n = 3; n < 58 && quiet < 0; ++n) {
    if (!replaced.count(n - 1) && !replaced.count(n) && !replaced.count(n + 1)) quiet = n;
  }
  ASSERT_GT(quiet, 0);
  TMathImage& chart = *FormControls(form).Chart();
  const TOrbitReadoutTip& tip = FormControls(form).Readout();
  // Whether the tooltip's line of orbit 1 at step n says it was reset.
  const auto saysReset = [&](int n) {
    const QPoint pixel(static_cast<int>(std::lround(chart.Mapping().XToPixel(n))), 100);
    const QStringList lines = tip.TextAt(pixel).split(QLatin1Char('\n'));
    return lines.size() > 1 && lines[1].startsWith(QStringLiteral("1º")) &&
           lines[1].endsWith(QStringLiteral("  reiniciado"));
  };

  // Off: no tick, and the tooltip reads as ever.
  EXPECT_EQ(TickPixels(chart, *replaced.begin()), 0);
  EXPECT_FALSE(saysReset(*replaced.begin()));

  marks.setChecked(true);
  for (const int n : replaced) {
    EXPECT_GT(TickPixels(chart, n), 3) << n;
    EXPECT_TRUE(saysReset(n)) << n;
  }
  EXPECT_EQ(TickPixels(chart, quiet), 0);
  EXPECT_FALSE(saysReset(quiet));
  // Remembered for the next start.
  EXPECT_TRUE(QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"))
                  .value(QStringLiteral("chart/markResets"))
                  .toBool());
  // An orbit switched off shows no ticks.
  FormControls(form).CheckBox1()->setChecked(false);
  EXPECT_EQ(TickPixels(chart, *replaced.begin()), 0);
}

TEST_F(SeparationWindowTest, TheShadowsDistanceIsDrawnDottedAndItsDepartureSaid) {
  // 4*x*(1-x) from 0,3 leaves its true orbit at n = 49 (the map in 500-digit arithmetic); orbit 1
  // alone, so that no pair's curve shares its colour.
  FormControls(form).TermEdit1()->setText(QStringLiteral("4*x*(1-x)"));
  FormControls(form).Edit1()->setText(QStringLiteral("0,3"));
  FormControls(form).CheckBox2()->setChecked(false);
  FormControls(form).CheckBox3()->setChecked(false);
  const auto navyPixels = [&] {
    Window().RefreshNow();
    return CountHue(Window().Plot()->grab().toImage(), Hue::Navy);
  };
  FormControls(form).OpenSeparation();
  // At the size it asks for: on the test's small screen it opens smaller, clear of the chart.
  Window().resize(560, 540);
  Run(30);
  EXPECT_EQ(navyPixels(), 0);  // the switch is off at first
  EXPECT_EQ(ReportLines().mid(1), (QStringList{"1º: caos"}));

  FormControls(form).ChartMenu().PrecisionShadowAction->setChecked(true);
  int pixelsAt30 = -1;
  QStringList linesAt30;
  DuringStep(*form, 30, [&] {
    pixelsAt30 = navyPixels();
    linesAt30 = ReportLines();
  });
  Run(80);
  EXPECT_GT(pixelsAt30, 20);
  EXPECT_EQ(linesAt30.value(2), QStringLiteral("1º: segue a súa sombra"));
  EXPECT_GT(navyPixels(), pixelsAt30);
  // The same words as the chart's marker.
  EXPECT_EQ(ReportLines().value(2), QStringLiteral("1º: n = 49: redondeo"));
  // From about 1e-16 at the start to beyond 0.01: the plot's range takes the whole climb in.
  EXPECT_LE(Window().Plot()->Y1(), std::log(1e-15));

  FormControls(form).ChartMenu().PrecisionShadowAction->setChecked(false);
  EXPECT_EQ(navyPixels(), 0);
  EXPECT_EQ(ReportLines().mid(1), (QStringList{"1º: caos"}));
}

namespace {

// The first number in `text` after `after`, read with the window's decimal comma.
double NumberAfter(const QString& text, const QString& after) {
  const qsizetype at = text.indexOf(after);
  if (at < 0) return NAN;
  const QRegularExpression number(QStringLiteral("-?[0-9]+(,[0-9]+)?"));
  const QRegularExpressionMatch m = number.match(text, at + after.size());
  return m.hasMatch() ? QLocale(QLocale::Galician).toDouble(m.captured()) : NAN;
}

}  // namespace

TEST_F(SeparationWindowTest, TheFittedLinesSlopeOnThePictureIsTheNumberWrittenBesideIt) {
  Run(120);
  FormControls(form).OpenSeparation();
  Window().RefreshNow();
  const TSeparationFit fit = FormControls(form).SeparationFollower().Run().Fit(0);
  ASSERT_TRUE(fit.Fitted());
  const double said = NumberAfter(ReportLines().value(1), QStringLiteral("λ ≈ "));
  ASSERT_FALSE(std::isnan(said)) << ReportLines().join('|').toStdString();
  const QImage image = Window().Plot()->grab().toImage();
  const double ratio = image.devicePixelRatio();
  const TWorldMapping m = Window().Plot()->Mapping();
  // The line's own pixels: left of where its label begins.
  const double lineEnd = m.XToPixel(static_cast<double>(fit.last) + 5) * ratio;
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x <= static_cast<int>(lineEnd); ++x) {
      if (image.pixelColor(x, y) != TSeparationPlot::kFitColour) continue;
      // Column against row: the line is steep in pixels.
      n += 1, sx += y, sy += x, sxx += double(y) * y, sxy += double(x) * y;
    }
  }
  ASSERT_GT(n, 40);
  const double columnsPerRow = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  // A ruler on the picture: rise in the axis' units over run in steps.
  const double measured = -m.WorldPerPixelY() / (columnsPerRow * m.WorldPerPixelX());
  EXPECT_NEAR(measured, said, 0.05 * said);
  EXPECT_NEAR(said, fit.slope, 0.005);
}

TEST_F(SeparationWindowTest, LambdaOverTheLongRunStandsBesideLambdaOfTheseSteps) {
  Run(200);
  FormControls(form).OpenSeparation();
  const QString line = ReportLines().value(0);
  // The long run: 3,83 lies in the window of period 3, whose λ is the mean of ln|f'| round the
  // cycle, here from the cycle found by iterating the map directly.
  double x = 0.4;
  for (int k = 0; k < 100000; ++k) x = Logistic(x);
  double cycle = 0;
  for (int k = 0; k < 3; ++k, x = Logistic(x)) cycle += std::log(std::fabs(3.83 * (1 - 2 * x)));
  cycle /= 3;
  EXPECT_NEAR(cycle, -0.370, 0.001);  // the value the explorer and quendra-map print
  EXPECT_NEAR(NumberAfter(line, QStringLiteral("λ = ")), cycle, 0.0006) << line.toStdString();
  // This run's 200 steps, most of them in the chaotic transient.
  double sum = 0;
  x = 0.4;
  for (int k = 0; k < 200; ++k, x = Logistic(x)) sum += std::log(std::fabs(3.83 * (1 - 2 * x)));
  const QLocale gl(QLocale::Galician);
  EXPECT_EQ(line, QStringLiteral("λ = %1 (a longo prazo) · λ destes 200 pasos = %2 (1º)")
                      .arg(gl.toString(cycle, 'f', 3), gl.toString(sum / 200, 'f', 3)));
}

TEST_F(SeparationWindowTest, AnOrbitResetOntoAnUnstableFixedPointIsSaidToBeThere) {
  // 4,5*x*(1-x) sends 0,4 to 1,08: the run replaces it by its first random hundredth, 0,00, at
  // step 2, and 0 is a fixed point with f'(0) = 4,5. The map's own orbit from 0,4 escapes.
  FormControls(form).TermEdit1()->setText(QStringLiteral("4,5*x*(1-x)"));
  FormControls(form).CheckBox2()->setChecked(false);
  Run(200);
  FormControls(form).OpenSeparation();
  ASSERT_EQ(FormControls(form).Points1()->Points()[2].y, 0.0);
  const QStringList lines = ReportLines();
  ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
  // λ of these steps is ln 4,5 ≈ 1,504 at 0 and less before it.
  EXPECT_TRUE(lines[0].startsWith(
      QStringLiteral("λ (a longo prazo): a órbita escapa · λ destes 200 pasos = 1,")))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" (1º, no punto fixo inestable 0)")))
      << lines[0].toStdString();
  EXPECT_EQ(
      lines[1],
      QStringLiteral("1º: no punto fixo inestable 0 desde n = 2 · reiniciado a 0,00 en n = 2"));
  // Said again (a refresh, a change of language), after the long run's λ met the escape.
  Window().RefreshNow();
  EXPECT_EQ(ReportLines(), lines);

  // With orbit 2 too: the distance jumped at the reset, and the line says so.
  FormControls(form).CheckBox2()->setChecked(true);
  Window().RefreshNow();
  EXPECT_EQ(ReportLines().value(1),
            QStringLiteral("λ (separación): o reinicio en n = 2 cortou a distancia"));
}

TEST_F(SeparationWindowTest, AShadowThatEndsOnTheSameCycleSaysSo) {
  // The default set-up: orbit 1 from 0,4 leaves its true orbit at n = 64, and then both settle on
  // the 3-cycle, a step or two apart.
  FormControls(form).ChartMenu().PrecisionShadowAction->setChecked(true);
  FormControls(form).CheckBox2()->setChecked(false);
  Run(500);
  FormControls(form).OpenSeparation();
  const QString said = QStringLiteral("n = 64: redondeo; mesmo ciclo de período 3, noutra fase");
  ASSERT_TRUE(FormControls(form).PrecisionShadow().RoundOff(0).has_value());
  EXPECT_EQ(RoundOffLabel(*FormControls(form).PrecisionShadow().RoundOff(0)), said);
  EXPECT_EQ(ReportLines().value(2), QStringLiteral("1º: ") + said);
}
