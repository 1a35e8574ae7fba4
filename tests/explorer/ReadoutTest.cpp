// The explorer's readout: the same λ and period as quendra-map at every value of a lesson on the
// logistic map, and the words it uses where it is unsure.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <sstream>
#include <string>

#include "ExplorerFixture.h"
#include "Readout.h"
#include "ShellCommand.h"

namespace {

std::unique_ptr<TTBaum> LogisticMap(double r) {
  auto f = std::make_unique<TTBaum>();
  f->SetParam('R', r);
  f->Compile("R*X*(1-X)");
  return f;
}

std::string MapOutput(const std::string& command, double r) {
  std::ostringstream line;
  line.precision(17);
  line << QUENDRA_MAP << ' ' << command << " --param R=" << r << " 'R*X*(1-X)' 0.4 2>/dev/null";
  return RunShell(line.str()).out;
}

const QLocale kGalician(QLocale::Galician, QLocale::Spain);

}  // namespace

TEST(ReadoutTest, AgreesWithQuendraMapThroughALesson) {
  for (const double r : {2.8, 3.2, 3.449, 3.5, 3.5699, 3.8284, 3.83, 4.0}) {
    SCOPED_TRACE(r);
    const TOrbitAnalysis shown = ComputeReadout(*LogisticMap(r), {0.4, "0,4"}).analysis;
    ASSERT_EQ(shown.lyapunov.kind, TLyapunovKind::Number);
    EXPECT_NEAR(std::stod(MapOutput("lyapunov", r)), shown.lyapunov.value, 1e-9);
    const std::string period = MapOutput("period", r);
    EXPECT_EQ(std::stoi(period), shown.period.period) << period;
  }
}

TEST(ReadoutTest, ThePeriodDoublesOneStepPastEachDoublingAsInQuendraMap) {
  // Published: the doublings at 3, 1 + sqrt(6), 3.544090 and 3.564407, and the period-3 window
  // born out of chaos at 1 + sqrt(8).
  const struct {
    double r;
    const char* period;
  } cases[] = {
      {3.0 - 1e-4, "período 1"},
      {3.0 + 1e-4, "período 2"},
      {1 + std::sqrt(6.0) - 1e-4, "período 2"},
      {1 + std::sqrt(6.0) + 1e-4, "período 4"},
      {3.5440903596 - 1e-4, "período 4"},
      {3.5440903596 + 1e-4, "período 8"},
      {3.5644072661 - 1e-4, "período 8"},
      {3.5644072661 + 1e-4, "período 16"},
      {1 + std::sqrt(8.0) - 1e-4, "caos"},
      {1 + std::sqrt(8.0) + 1e-4, "período 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "R = " << c.r);
    const TReadout readout = ComputeReadout(*LogisticMap(c.r), {0.4, "0,4"});
    const QString text = ReadoutText(readout, kGalician);
    EXPECT_TRUE(text.endsWith(QStringLiteral(" · ") + QString::fromUtf8(c.period)))
        << text.toStdString();
    const std::string period = MapOutput("period", c.r);
    EXPECT_EQ(std::stoi(period), readout.analysis.period.period) << period;
  }
}

TEST(ReadoutTest, SaysWhereItIsUnsure) {
  const struct {
    double r;
    const char* text;
  } cases[] = {
      {3.2, "λ = -0,916 · período 2"},
      {4.0, "λ = 0,693 · caos"},
      // At a bifurcation λ is 0 and the cycle is approached like 1/sqrt(n): no cap is long
      // enough, and the period given is the one approached.
      {3.0, "λ ≈ 0 (bifurcación) · período 1 (converxe lentamente)"},
      {1 + std::sqrt(6.0), "λ ≈ 0 (bifurcación) · período 2 (converxe lentamente)"},
      {4.5, "escapa"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadoutText(ComputeReadout(*LogisticMap(c.r), {0.4, "0,4"}), kGalician).toStdString(),
              c.text)
        << "R = " << c.r;
  }
  // The tent map of slope 2 loses a bit of x a step: its double orbit ends on 0, where the true
  // orbit of 4/10 cycles through 0,8 and 0,4 for ever.
  TTBaum tent("U/2*(1-ABS(1-2*X))");
  tent.SetParam('U', 2);
  EXPECT_EQ(ReadoutText(ComputeReadout(tent, {0.4, "0,4"}), kGalician).toStdString(),
            "λ = 0,693 · o redondeo levou a órbita a 0 en n = 54");
  TTBaum reciprocal("1/X");
  EXPECT_EQ(ReadoutText(ComputeReadout(reciprocal, {0, "0"}), kGalician).toStdString(),
            "A órbita falla: División por cero !");
}

TEST_F(ExplorerTest, TheReadoutIsTheOneComputedForItsValue) {
  SetFormula(QStringLiteral("R*X*(1-X)"));
  explorer->SetValue(3.449);
  Settle();
  EXPECT_EQ(explorer->Readout()->text(),
            ReadoutText(ComputeReadout(*LogisticMap(3.449), {0.4, "0,4"}), kGalician));
}
