// The sweep's worker threads: every column arrives once, coarse ones first, with the same numbers
// the dynamics library gives; a new sweep cancels the old one, whose columns never arrive.
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <numeric>

#include "FormFixture.h"
#include "SweepRunner.h"

namespace {

TSweepJob Logistic(double from, double to, int count, const char* text = "R*X*(1-X)") {
  TSweepJob job;
  job.formula.text = text;
  job.sweep = {'R', from, to, count};
  job.x0 = 0.4;
  return job;
}

struct Collected {
  std::vector<int> order;
  std::map<int, TSweepColumn> columns;
  int finished = 0;
};

void Collect(TSweepRunner& runner, Collected& into) {
  QObject::connect(&runner, &TSweepRunner::ColumnsArrived,
                   [&into](const std::vector<TSweepColumn>& columns) {
                     for (const TSweepColumn& c : columns) {
                       into.order.push_back(c.column);
                       into.columns[c.column] = c;
                     }
                   });
  QObject::connect(&runner, &TSweepRunner::Finished, [&into](double) { ++into.finished; });
}

}  // namespace

TEST(SweepOrder, CoarseFirstVisitsEveryColumnOnce) {
  for (int count : {1, 2, 31, 33, 800, 1001}) {
    std::vector<int> order = CoarseFirstOrder(count);
    ASSERT_EQ(static_cast<int>(order.size()), count);
    const int coarse = (count + 31) / 32;
    for (int i = 0; i < coarse; ++i) EXPECT_EQ(order[i] % 32, 0);
    std::sort(order.begin(), order.end());
    std::vector<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(order, all);
  }
}

TEST(SweepRunner, ColumnsArriveOnceWithTheLibrarysNumbers) {
  EnsureApplication();
  const TSweepJob job = Logistic(2.5, 4.0, 200);
  const auto sample =
      BifurcationSample(job.formula, job.sweep, job.x0, job.skip, job.keep, /*threads=*/1);
  for (int threads : {1, 2}) {
    SCOPED_TRACE(threads);
    TSweepRunner runner(threads);
    Collected got;
    Collect(runner, got);
    runner.Start(job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.finished == 1; }, 20000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(runner.Busy());
    EXPECT_EQ(got.finished, 1);
    ASSERT_EQ(got.order.size(), 200u);
    ASSERT_EQ(got.columns.size(), 200u);
    // One worker hands them over in the coarse-first order; several interleave their batches.
    if (threads == 1) {
      EXPECT_EQ(got.order, CoarseFirstOrder(200));
    }

    TTBaum f("R*X*(1-X)");
    for (int c = 0; c < 200; ++c) {
      EXPECT_EQ(got.columns[c].values, sample[c]) << c;
      f.SetParam('R', SweepValue(job.sweep, c));
      const TLyapunov l = Lyapunov(f, job.x0, job.lyapunovSkip, job.lyapunovSteps);
      EXPECT_EQ(got.columns[c].lyapunov.kind, l.kind) << c;
      if (l.kind == TLyapunovKind::Number) {
        EXPECT_EQ(got.columns[c].lyapunov.value, l.value) << c;
      }
    }
    // λ of the logistic map at r = 4 is ln 2 (the last column).
    EXPECT_NEAR(got.columns[199].lyapunov.value, std::log(2.0), 0.02);
  }
}

TEST(SweepRunner, ANewSweepCancelsTheOldOne) {
  EnsureApplication();
  TSweepRunner runner(2);
  Collected got;
  Collect(runner, got);
  TSweepJob old = Logistic(2.5, 4.0, 4000);
  old.skip = 5000;  // long enough to be cancelled half way
  runner.Start(old);
  QTest::qWait(5);
  runner.Start(Logistic(1.5, 2.5, 64));
  got = {};  // what arrived so far was the old sweep's, in its time
  ASSERT_TRUE(QTest::qWaitFor([&] { return got.finished >= 1; }, 20000));
  QTest::qWait(50);  // anything the old sweep still sends would arrive now
  EXPECT_EQ(got.finished, 1);
  EXPECT_EQ(got.order.size(), 64u);
  // Below r = 3 every orbit settles on the fixed point 1 - 1/r: these are the new sweep's columns.
  for (const auto& [c, column] : got.columns) {
    const double r = 1.5 + c / 63.0;
    ASSERT_FALSE(column.values.empty()) << c;
    EXPECT_NEAR(column.values.back(), 1 - 1 / r, 1e-9) << c;
  }

  // Cancel alone: nothing more arrives.
  got = {};
  runner.Start(old);
  runner.Cancel();
  QTest::qWait(50);
  EXPECT_FALSE(runner.Busy());
  EXPECT_EQ(got.finished, 0);
  EXPECT_TRUE(got.order.empty());
}
