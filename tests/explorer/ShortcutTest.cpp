// Ctrl+E opens the explorer from anywhere in the main window, above all from inside its line
// edits, which take Ctrl+E for "end of line" under X11's key bindings.
#include <QLineEdit>
#include <QTest>

#include "Explorer.h"
#include "FormFixture.h"

namespace {

void PressCtrlE(QWidget* focused) {
  QTest::keyClick(focused, Qt::Key_E, Qt::ControlModifier);
  QCoreApplication::processEvents();
}

}  // namespace

TEST_F(FormTest, CtrlEOpensTheExplorerWhereverTheFocusIs) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QWidget* const places[] = {form->Edit1,     form->Edit2,  form->Edit3,     form->Edit5,
                             form->Edit6,     form->Edit7,  form->TermEdit1, form->Button1,
                             form->CheckBox3, form->Button3};
  for (QWidget* place : places) {
    SCOPED_TRACE(place->objectName().toStdString());
    if (form->Explorer() != nullptr) form->Explorer()->hide();
    form->activateWindow();
    place->setFocus();
    ASSERT_TRUE(place->hasFocus());
    auto* edit = qobject_cast<QLineEdit*>(place);
    if (edit != nullptr) edit->setCursorPosition(0);
    const QString textBefore = edit != nullptr ? edit->text() : QString();

    PressCtrlE(place);
    ASSERT_NE(form->Explorer(), nullptr);
    EXPECT_TRUE(form->Explorer()->isVisible());
    if (edit != nullptr) {
      // The key went to the shortcut, not to the edit: neither its text nor its caret moved.
      EXPECT_EQ(edit->text(), textBefore);
      EXPECT_EQ(edit->cursorPosition(), 0);
    }
  }
  // Ctrl+E opens the one explorer again; it does not make a second.
  TExplorer* first = form->Explorer();
  form->activateWindow();
  PressCtrlE(form->Edit1);
  EXPECT_EQ(form->Explorer(), first);
  EXPECT_EQ(form->findChildren<TExplorer*>().size(), 1);
}

TEST_F(FormTest, OtherKeysStillReachTheEdits) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Edit5->setFocus();
  form->Edit5->setCursorPosition(0);
  QTest::keyClick(form->Edit5, Qt::Key_End);
  QTest::keyClicks(form->Edit5, "1");
  EXPECT_EQ(form->Edit5->text(), QStringLiteral("5001"));
  EXPECT_EQ(form->Explorer(), nullptr);
}
