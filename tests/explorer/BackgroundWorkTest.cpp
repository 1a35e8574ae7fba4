// The explorer's background work hands the window only the newest request's result: an older job
// that finishes late, before or after the newer one was started, never shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "BackgroundWork.h"

TEST(BackgroundWorkTest, ASlowOlderResultNeverOverwritesANewerOne) {
  for (const bool olderDoneFirst : {false, true}) {
    SCOPED_TRACE(olderDoneFirst ? "older done before the newer starts" : "older done after");
    TBackgroundWork work;
    std::vector<int> shown;
    std::promise<void> started, release;
    std::atomic<bool> olderDone{false};
    // The older job ignores its cancel flag, as a long computation between two polls does.
    work.Start([&, wait = release.get_future().share()](const std::atomic<bool>&) {
      started.set_value();
      wait.wait();
      olderDone = true;
      return std::function<void()>([&] { shown.push_back(1); });
    });
    started.get_future().wait();
    if (olderDoneFirst) {
      release.set_value();
      // Its result waits for the window's thread, which has not run since.
      while (!olderDone) std::this_thread::yield();
    }
    work.Start([&](const std::atomic<bool>&) {
      return std::function<void()>([&] { shown.push_back(2); });
    });
    if (!olderDoneFirst) release.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !work.Busy(); }, 10000));
    // Later turns of the event loop bring nothing more.
    for (int i = 0; i < 3; ++i) {
      QTest::qWait(20);
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(shown, std::vector<int>{2});
  }
}
