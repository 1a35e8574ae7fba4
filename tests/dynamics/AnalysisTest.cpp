// The long-run readings with the program's settings: periods approached slowly near bifurcations,
// λ within its own error of 0 there, escapes told from faults, against published values of the
// logistic map.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "Analysis.h"
#include "Logistic.h"
#include "MathEdit.h"

namespace {

// Period doubling of the fixed point at 3, of the 2-cycle at 1 + sqrt(6), of the 4- and 8-cycles;
// the period-3 window opens by a tangent bifurcation at 1 + sqrt(8).
const double kFirstDoubling = 3.0;
const double kSecondDoubling = 1 + std::sqrt(6.0);
const double kThirdDoubling = 3.5440903596;
const double kFourthDoubling = 3.5644072661;
const double kPeriodThreeOpens = 1 + std::sqrt(8.0);

}  // namespace

TEST(AnalysisTest, PeriodsAreSettledNearBifurcationsAndApproachedOnlyAtThem) {
  const struct {
    double r;
    TPeriodKind kind;
    int period;
  } cases[] = {
      {2.8, TPeriodKind::Cycle, 1},
      // At a bifurcation the orbit nears its cycle like a power of the steps and no cap is long
      // enough: the period given is the one approached, not the one the orbit leaves.
      {kFirstDoubling, TPeriodKind::Slow, 1},
      {kSecondDoubling, TPeriodKind::Slow, 2},
      {kThirdDoubling, TPeriodKind::Slow, 4},
      {kFourthDoubling, TPeriodKind::Slow, 8},
      // Within 1e-6 of a doubling the period is that of its own side, settled or (where the cap
      // comes first) approached: the values 2p steps apart of an orbit still settling onto its
      // p-cycle agree long before its turns of p, and the turns of p of one settling onto a
      // 2p-cycle keep their distance.
      {kFirstDoubling - 1e-6, TPeriodKind::Slow, 1},
      {kFirstDoubling + 1e-6, TPeriodKind::Slow, 2},
      {kSecondDoubling - 1e-6, TPeriodKind::Slow, 2},
      {kSecondDoubling + 1e-6, TPeriodKind::Cycle, 4},
      {kFourthDoubling - 1e-6, TPeriodKind::Cycle, 8},
      {kFourthDoubling + 1e-6, TPeriodKind::Cycle, 16},
      {3.5699, TPeriodKind::Cycle, 128},  // between the doublings to 128 and to 256
      {kPeriodThreeOpens + 1e-6, TPeriodKind::Cycle, 3},
      {kPeriodThreeOpens - 1e-6, TPeriodKind::None, 0},  // intermittent chaos
      {3.83, TPeriodKind::Cycle, 3},
      {4.0, TPeriodKind::None, 0},
      {4.5, TPeriodKind::Escape, 0},
  };
  for (const auto& c : cases) {
    const TPeriod p = FindPeriod(*Logistic(c.r), 0.4);
    EXPECT_EQ(p.kind, c.kind) << "R = " << c.r;
    EXPECT_EQ(p.period, c.period) << "R = " << c.r;
  }
  TTBaum reciprocal("1/X");
  const TPeriod fault = FindPeriod(reciprocal, 0.0);
  EXPECT_EQ(fault.kind, TPeriodKind::Fault);
  EXPECT_EQ(fault.reason, "División por cero !");
  EXPECT_EQ(fault.step, 1);
  // A cancelled search says so at its next block.
  const std::atomic<bool> cancel{true};
  EXPECT_EQ(FindPeriod(*Logistic(kSecondDoubling), 0.4, {}, &cancel).kind, TPeriodKind::Cancelled);
}

TEST(AnalysisTest, LyapunovIsPublishedValueWithinItsErrorAndNearZeroAtBifurcations) {
  const struct {
    double r;
    double published;
  } numbers[] = {
      {2.8, std::log(0.8)},         // ln|f'| at the fixed point 1 - 1/R
      {3.2, 0.5 * std::log(0.16)},  // half ln|f'(x1) f'(x2)| = ln|4 + 2R - R^2| / 2
      {4.0, std::log(2.0)},         // the fully chaotic map
  };
  for (const auto& c : numbers) {
    const TLyapunov l = LongRunLyapunov(*Logistic(c.r), 0.4);
    ASSERT_EQ(l.kind, TLyapunovKind::Number) << "R = " << c.r;
    EXPECT_NEAR(l.value, c.published, std::max(l.error, 1e-12)) << "R = " << c.r;
    EXPECT_LT(l.error, 1e-3) << "R = " << c.r;
    EXPECT_FALSE(LyapunovNearZero(l)) << "R = " << c.r;
  }
  for (const double r : {kFirstDoubling, kPeriodThreeOpens}) {
    const TLyapunov l = LongRunLyapunov(*Logistic(r), 0.4);
    ASSERT_EQ(l.kind, TLyapunovKind::Number) << "R = " << r;
    EXPECT_TRUE(LyapunovNearZero(l)) << "R = " << r << ": " << l.value << " +- " << l.error;
  }
  // Too few steps for an error: never said to be near 0.
  EXPECT_TRUE(std::isnan(Lyapunov(*Logistic(3.0), 0.4, 0, 10).error));
  EXPECT_FALSE(LyapunovNearZero(Lyapunov(*Logistic(3.0), 0.4, 0, 10)));
}
