#include "ExplorerFixture.h"

#include <QCoreApplication>
#include <QTest>

void ExplorerTest::SetUp() {
  FormTest::SetUp();
  FormControls(form).OpenExplorer();
  explorer = form->Explorer();
  ASSERT_NE(explorer, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer));
}

void ExplorerTest::SetFormula(const QString& text) {
  FormControls(form).Button1()->setFocus();
  FormControls(form).TermEdit1()->setText(text);
  Settle();
}

void ExplorerTest::WaitForSweep() {
  ASSERT_TRUE(QTest::qWaitFor([this] { return !explorer->Computing(); }, 180000));
  Settle();
}

void ExplorerTest::Settle() {
  // The ranges and the readout arrive from their own thread; pending events may start such work,
  // and its results more.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !explorer->Working(); }, 60000));
  }
}
