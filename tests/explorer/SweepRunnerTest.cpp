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

TEST(SweepRunner, EveryColumnIsSketchedThenSettledWithTheLibrarysNumbers) {
  EnsureApplication();
  TSweepJob job = Logistic(2.5, 4.0, 200);
  job.settle = ExplorerSettleRule(job.sweep, 1.0 / 600);
  const auto sketch = BifurcationSample(job.formula, job.sweep, job.x0, job.sketchSkip,
                                        job.sketchKeep, /*threads=*/1);
  // One worker; two; two while a run plays (one of them waits) until the run ends after the sketch
  // and the second joins in the middle of the sweep.
  for (const auto& [threads, playing] : {std::pair{1, false}, {2, false}, {2, true}}) {
    SCOPED_TRACE(testing::Message() << threads << " threads, run playing " << playing);
    TSweepRunner runner(threads);
    runner.SetRunPlaying(playing);
    EXPECT_EQ(runner.Working(), playing ? threads - 1 : threads);
    Collected got;
    Collect(runner, got);
    int sketched = 0;
    QObject::connect(&runner, &TSweepRunner::SketchFinished, [&] {
      ++sketched;
      // The first picture is complete before the last settled column arrives.
      EXPECT_EQ(got.columns.size(), 200u);
      EXPECT_EQ(got.finished, 0);
      runner.SetRunPlaying(false);
    });
    runner.Start(job);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.finished == 1; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(runner.Busy());
    EXPECT_EQ(got.finished, 1);
    EXPECT_EQ(sketched, 1);
    ASSERT_EQ(got.columns.size(), 200u);
    // One worker hands over the sketch in the coarse-first order, then the settled columns in it.
    std::vector<int> twice = CoarseFirstOrder(200);
    twice.insert(twice.end(), twice.begin(), twice.end());
    if (threads == 1) {
      EXPECT_EQ(got.order, twice);
    } else {
      EXPECT_GE(got.order.size(), 200u);
    }

    TTBaum f("R*X*(1-X)");
    for (int c = 0; c < 200; ++c) {
      ASSERT_TRUE(got.columns[c].settled) << c;
      f.SetParam('R', SweepValue(job.sweep, c));
      TSettledColumn settled = SettledColumn(f, job.x0, *job.settle);
      if (settled.how == TSettled::Stopped) settled.values.clear();
      EXPECT_EQ(got.columns[c].values, settled.values) << c;
      // λ is the readout's, or averaged from where a longer transient of the column ended.
      const int skip =
          static_cast<int>(std::max<std::int64_t>(job.lyapunovSkip, settled.transient));
      const TLyapunov l = Lyapunov(f, job.x0, skip, job.lyapunovSteps);
      EXPECT_EQ(got.columns[c].lyapunov.kind, l.kind) << c;
      if (l.kind == TLyapunovKind::Number) {
        EXPECT_EQ(got.columns[c].lyapunov.value, l.value) << c;
      }
    }
    // λ of the logistic map at r = 4 is ln 2 (the last column).
    EXPECT_NEAR(got.columns[199].lyapunov.value, std::log(2.0), 0.02);
  }
  // The sketch is the library's fixed transient.
  TTBaum f("R*X*(1-X)");
  for (int c : {0, 77, 199}) EXPECT_EQ(ComputeSweepColumn(f, job, c).values, sketch[c]) << c;
}

TEST(SweepRunner, ANewSweepCancelsTheOldOne) {
  EnsureApplication();
  TSweepRunner runner(2);
  Collected got;
  Collect(runner, got);
  TSweepJob old = Logistic(2.5, 4.0, 4000);
  old.skip = 5000;  // long enough to be cancelled half way
  old.settle = ExplorerSettleRule(old.sweep, 1e-12);
  runner.Start(old);
  QTest::qWait(5);
  runner.Start(Logistic(1.5, 2.5, 64));
  got = {};  // what arrived so far was the old sweep's, in its time
  ASSERT_TRUE(QTest::qWaitFor([&] { return got.finished >= 1; }, 120000));
  QTest::qWait(50);  // anything the old sweep still sends would arrive now
  EXPECT_EQ(got.finished, 1);
  EXPECT_EQ(got.columns.size(), 64u);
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

TEST(SweepRunner, ANewSweepEndsTheOldOneInsideALongColumn) {
  EnsureApplication();
  TSweepRunner runner(1);
  Collected got;
  Collect(runner, got);
  // At the doubling R = 1 + sqrt 6 the orbit never settles: each column runs to a cap of 10^7
  // steps, far longer than this test waits.
  TSweepJob old = Logistic(3.449489742783178 - 1e-12, 3.449489742783178 + 1e-12, 64);
  old.settle = ExplorerSettleRule(old.sweep, 1e-15);
  ASSERT_EQ(old.settle->cap, 10'000'000);
  bool sketched = false;
  QObject::connect(&runner, &TSweepRunner::SketchFinished, [&] { sketched = true; });
  runner.Start(old);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sketched; }, 120000));
  QTest::qWait(20);  // the one worker is inside the first settled column now
  got = {};
  runner.Start(Logistic(1.5, 2.5, 64));
  ASSERT_TRUE(QTest::qWaitFor([&] { return got.finished >= 1; }, 120000));
  EXPECT_EQ(got.columns.size(), 64u);
}
