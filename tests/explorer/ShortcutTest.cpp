// Ctrl+E opens the explorer from anywhere in the main window, above all from inside its line
// edits, which take Ctrl+E for "end of line" under X11's key bindings.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "ChartMenu.h"
#include "Explorer.h"
#include "FormFixture.h"

namespace {

// Line edits claim Ctrl+E for "end of line" where the platform's key bindings say so (X11). Where
// they do not (Qt's offscreen platform), this claims it for them, the same way: by accepting the
// shortcut override that comes before the key.
class ClaimCtrlE : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_E)) return false;
    event->accept();
    return true;
  }
};

void LikeX11(TForm1& form) {
  const QKeySequence ctrlE(Qt::CTRL | Qt::Key_E);
  if (QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine).contains(ctrlE)) return;
  auto* claim = new ClaimCtrlE(&form);
  for (QLineEdit* edit : form.findChildren<QLineEdit*>()) edit->installEventFilter(claim);
}

void PressCtrlE(QWidget* focused) {
  QTest::keyClick(focused, Qt::Key_E, Qt::ControlModifier);
  QCoreApplication::processEvents();
}

}  // namespace

TEST_F(FormTest, CtrlEOpensTheExplorerWhereverTheFocusIs) {
  LikeX11(*form);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QWidget* const places[] = {FormControls(form).Edit1(),     FormControls(form).Edit2(),
                             FormControls(form).Edit3(),     FormControls(form).Edit5(),
                             FormControls(form).Edit6(),     FormControls(form).Edit7(),
                             FormControls(form).TermEdit1(), FormControls(form).Button1(),
                             FormControls(form).CheckBox3(), FormControls(form).Button3()};
  for (QWidget* place : places) {
    SCOPED_TRACE(place->objectName().toStdString());
    if (form->Explorer() != nullptr) form->Explorer()->hide();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                         : "none");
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
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  FormControls(form).Edit1()->setFocus();
  PressCtrlE(FormControls(form).Edit1());
  EXPECT_EQ(form->Explorer(), first);
  EXPECT_EQ(form->findChildren<TExplorer*>().size(), 1);
}

TEST_F(FormTest, OtherKeysStillReachTheEdits) {
  LikeX11(*form);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  FormControls(form).Edit5()->setFocus();
  FormControls(form).Edit5()->setCursorPosition(0);
  QTest::keyClick(FormControls(form).Edit5(), Qt::Key_End);
  QTest::keyClicks(FormControls(form).Edit5(), "1");
  EXPECT_EQ(FormControls(form).Edit5()->text(), QStringLiteral("5001"));
  EXPECT_EQ(form->Explorer(), nullptr);
}

TEST_F(FormTest, TheChartMenuOpensTheExplorer) {
  QMenu menu;
  FormControls(form).ChartMenu().FillMenu(menu);
  auto* explore = menu.findChild<QAction*>(QStringLiteral("ExploreAction"));
  ASSERT_NE(explore, nullptr);
  EXPECT_TRUE(explore->text().startsWith(QStringLiteral("Explorar...")));
  // After the built-in entries and switches; other windows' entries may follow.
  EXPECT_GT(menu.actions().indexOf(explore),
            menu.actions().indexOf(FormControls(form).ChartMenu().ThreeVoicesAction));
  explore->trigger();
  ASSERT_NE(form->Explorer(), nullptr);
  EXPECT_TRUE(form->Explorer()->isVisible());
}
