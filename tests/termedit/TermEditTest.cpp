#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "TermEdit.h"

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

QString DialogText(const QString& text, const QString& error) {
  return "\"" + text + "\"\r\nno es una expresión válida\r\n\n" + error;
}

// A shown, active window holding the edit and a second widget that can take the focus. The error
// dialog and the beep are replaced by recorders; `answer` is what the dialog replies.
class TermEditTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    edit = new TTermEdit(&window);
    other = new QPushButton(QStringLiteral("other"), &window);
    other->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(edit);
    layout->addWidget(other);
    edit->SetBeep([this] { events << "beep"; });
    edit->SetErrorDialog([this](TTermEdit* sender, const QString& message) {
      EXPECT_EQ(sender, edit);
      events << "dialog";
      messages << message;
      if (duringDialog) std::exchange(duringDialog, nullptr)();  // once: a nested call shows here
      return answer;
    });
    QObject::connect(edit, &TTermEdit::OnChange, [this] { events << "change"; });
    QObject::connect(edit, &TTermEdit::OnExit, [this] { events << "exit"; });
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Gives the control its text as a window's construction does: not checked, nothing compiled.
  void Load(const QString& text) {
    edit->SetLoading(true);
    edit->setText(text);
    edit->SetLoading(false);
    edit->Formula().Clear();
    events.clear();
  }

  void MoveFocusTo(QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(widget->hasFocus()) << "focus events do not arrive";
  }

  // The recorders come first so that they outlive the window and its last focus events.
  QStringList events;
  QStringList messages;
  QMessageBox::StandardButton answer = QMessageBox::Ok;
  std::function<void()> duringDialog;
  QWidget window;
  TTermEdit* edit = nullptr;
  QPushButton* other = nullptr;
};

struct LeaveCase {
  const char* text;
  QMessageBox::StandardButton answer;
  QStringList events;
  const char* error;  // ErrorMsg afterwards, also the dialog's last line when there is one
  bool focusBack;
  int caret;  // the caret was at 0 before leaving
};

TEST_F(TermEditTest, LeavingChecksAndFiresExitOnlyWhenReady) {
  const QStringList shown{"beep", "dialog"};
  const LeaveCase cases[] = {
      {"3,83*x*(1-x", QMessageBox::Ok, shown, "')' falta !", true, 11},
      {"2X", QMessageBox::Ok, shown, "Error de sintaxis !", true, 1},
      {"(x+ñ", QMessageBox::Ok, shown, "Identificador  !", true, 3},
      {"3,83*x*(1-x", QMessageBox::Cancel, shown, "')' falta !", false, 0},
      {"3,83*x*(1-x", QMessageBox::NoButton, shown, "')' falta !", false, 0},  // closed
      {"3,83*x*(1-x)", QMessageBox::Ok, {"exit"}, "", false, 0},
      {"", QMessageBox::Ok, {}, "", false, 0},
  };
  for (const LeaveCase& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    SCOPED_TRACE(text.toStdString() + " answered " + std::to_string(c.answer));
    Load("");
    MoveFocusTo(other);
    Load(text);
    messages.clear();
    answer = c.answer;
    MoveFocusTo(edit);
    edit->setCursorPosition(0);

    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();

    EXPECT_EQ(events, c.events);
    EXPECT_EQ(edit->ErrorMsg(), QString::fromUtf8(c.error));
    if (c.events.contains("dialog")) {
      EXPECT_EQ(messages, QStringList{DialogText(text, QString::fromUtf8(c.error))});
    }
    EXPECT_EQ(edit->hasFocus(), c.focusBack);
    EXPECT_EQ(other->hasFocus(), !c.focusBack);
    EXPECT_EQ(edit->cursorPosition(), c.caret);
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->text(), text);  // the text stays as typed
  }
}

struct ChangeCase {
  bool typed;  // typed into the focused control, else set by the program while unfocused
  bool loading;
  const char* text;
  QStringList events;
  std::uint8_t status;
};

TEST_F(TermEditTest, TextChangesAreCheckedOnlyWhenUnfocusedAndNotLoading) {
  const ChangeCase cases[] = {
      {true, false, "2X", {"change", "change"}, TTBaum::Empty},
      {false, false, "2X", {"change", "beep", "dialog"}, TTBaum::SyntaxError},
      {false, false, "x*2", {"change"}, TTBaum::Ready},
      {false, true, "2X", {"change"}, TTBaum::Empty},
  };
  answer = QMessageBox::Cancel;
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.typed ? " typed" : " set") +
                 (c.loading ? " loading" : ""));
    MoveFocusTo(other);
    Load("");

    edit->SetLoading(c.loading);
    if (c.typed) {
      MoveFocusTo(edit);
      QTest::keyClicks(edit, c.text);
    } else {
      edit->setText(c.text);
    }
    edit->SetLoading(false);

    EXPECT_EQ(events, c.events);
    EXPECT_EQ(edit->Formula().Status(), c.status);
    EXPECT_EQ(edit->text(), c.text);
  }
}

TEST_F(TermEditTest, ProgramSetInvalidTextAnsweredOkTakesFocusAndCaret) {
  MoveFocusTo(other);
  edit->setText("2X");
  EXPECT_EQ(events, (QStringList{"change", "beep", "dialog"}));
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->cursorPosition(), 1);
}

TEST_F(TermEditTest, HiddenControlAnsweredOkKeepsAwayFromFocus) {
  MoveFocusTo(other);
  edit->hide();
  edit->setText("2X");
  EXPECT_EQ(events, (QStringList{"change", "beep", "dialog"}));
  EXPECT_TRUE(other->hasFocus());
  EXPECT_EQ(edit->cursorPosition(), 1);
}

struct EvaluateCase {
  const char* text;
  TAngleMode mode;
  double x;
  double value;
  const char* error;
  int dialogs;
};

TEST_F(TermEditTest, EvaluateCompilesWhenNeededAndReportsOnlySyntaxErrors) {
  const EvaluateCase cases[] = {
      {"", TAngleMode::Rad, 1, 0, "", 0},
      {"3,83*x*(1-x)", TAngleMode::Rad, 0.5, 0.9575, "", 0},
      {"SIN(X)", TAngleMode::Deg, 90, 1, "", 0},
      {"SIN(X)", TAngleMode::Rad, 90, 0.8939966636005579, "", 0},
      {"2X", TAngleMode::Rad, 1, 0, "Error de sintaxis !", 1},
  };
  MoveFocusTo(other);
  for (const EvaluateCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.x));
    Load(QString::fromUtf8(c.text));
    messages.clear();
    edit->SetAngleMode(c.mode);
    EXPECT_NEAR(edit->Evaluate(c.x), c.value, 1e-12);
    EXPECT_EQ(edit->ErrorMsg(), QString::fromUtf8(c.error));
    EXPECT_EQ(messages.size(), c.dialogs);
  }
}

TEST_F(TermEditTest, EvaluateRechecksAnInvalidTextAtEveryCall) {
  answer = QMessageBox::Cancel;
  MoveFocusTo(other);
  Load("2X");
  for (int call = 0; call < 3; ++call) EXPECT_EQ(edit->Evaluate(1), 0.0);
  EXPECT_EQ(events, (QStringList{"beep", "dialog", "beep", "dialog", "beep", "dialog"}));
  EXPECT_EQ(edit->Formula().Status(), TTBaum::SyntaxError);
}

TEST_F(TermEditTest, EvaluationErrorDoesNotStick) {
  MoveFocusTo(other);
  edit->setText("1/X");
  EXPECT_EQ(edit->Evaluate(0), 0.0);
  EXPECT_EQ(edit->ErrorMsg(), QString::fromUtf8("División por cero !"));
  EXPECT_EQ(edit->Evaluate(2), 0.5);
  EXPECT_TRUE(edit->ErrorMsg().isEmpty());
  EXPECT_EQ(events, QStringList{"change"});
}

TEST_F(TermEditTest, AngleModeTakesEffectWithoutANewCheck) {
  EXPECT_EQ(edit->AngleMode(), TAngleMode::Rad);
  MoveFocusTo(other);
  edit->setText("SIN(X)");
  MoveFocusTo(edit);
  edit->setText("2X");  // focused: the compiled SIN(X) stays
  events.clear();

  edit->SetAngleMode(TAngleMode::Deg);
  EXPECT_EQ(edit->AngleMode(), TAngleMode::Deg);
  EXPECT_EQ(edit->Formula().Source(), "SIN(X)");
  EXPECT_NEAR(edit->Evaluate(90), 1.0, 1e-15);
  EXPECT_TRUE(events.isEmpty());
}

// The real dialog takes the focus from the window while it is open. That must not count as leaving
// the control, or the dialog would open again from inside itself.
TEST_F(TermEditTest, FocusTakenByTheDialogIsNotAnExit) {
  MoveFocusTo(edit);
  QTest::keyClicks(edit, "2X");
  duringDialog = [this] {
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &out);
    other->setFocus(Qt::TabFocusReason);
  };
  events.clear();
  EXPECT_EQ(edit->Evaluate(1), 0.0);
  EXPECT_EQ(events, (QStringList{"beep", "dialog"}));
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->cursorPosition(), 1);
}

TEST_F(TermEditTest, SwitchingToAnotherWindowIsNotLeaving) {
  MoveFocusTo(edit);
  QTest::keyClicks(edit, "2X");
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  EXPECT_EQ(events, (QStringList{"change", "change"}));

  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  answer = QMessageBox::Cancel;
  MoveFocusTo(other);
  EXPECT_EQ(events, (QStringList{"change", "change", "beep", "dialog"}));
}

// With the default dialog: a modal critical message box, answered here by clicking its buttons
// from a timer while it runs.
class DefaultDialogTest : public TermEditTest {
 protected:
  void SetUp() override {
    TermEditTest::SetUp();
    edit->SetErrorDialog(nullptr);
    QObject::connect(&poller, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      boxes << box->text();
      EXPECT_EQ(box->icon(), QMessageBox::Critical);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
      // Only the first box gets OK: should the control open it again and again, Cancel ends that.
      const bool ok = clickOk && boxes.size() == 1;
      box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    poller.start(10);
  }

  // No real dialog may outlive the poller that answers it.
  void TearDown() override {
    edit->SetErrorDialog([this](TTermEdit*, const QString& message) {
      ADD_FAILURE() << "late dialog: " << message.toStdString();
      return QMessageBox::Cancel;
    });
  }

  QTimer poller;
  QStringList boxes;
  bool clickOk = true;
};

TEST_F(DefaultDialogTest, OkOnLeavingReturnsFocusOnce) {
  MoveFocusTo(edit);
  edit->setText("3,83*x*(1-x");
  edit->setCursorPosition(0);
  other->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(QTest::qWaitFor([this] { return edit->hasFocus(); }, 2000));
  QTest::qWait(100);  // room for a second dialog, should one open
  EXPECT_EQ(boxes, QStringList{DialogText("3,83*x*(1-x", "')' falta !")});
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->cursorPosition(), 11);
  EXPECT_FALSE(events.contains("exit"));
}

TEST_F(DefaultDialogTest, CancelOnLeavingLetsTheFocusGo) {
  clickOk = false;
  MoveFocusTo(edit);
  edit->setText("2X");
  other->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(QTest::qWaitFor([this] { return boxes.size() == 1; }, 2000));
  // The offscreen platform has no window manager to hand the activation back once the dialog
  // closes; do it as one would.
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([this] { return other->hasFocus(); }, 2000));
  QTest::qWait(100);
  EXPECT_EQ(boxes, QStringList{DialogText("2X", "Error de sintaxis !")});
  EXPECT_TRUE(other->hasFocus());
  EXPECT_FALSE(events.contains("exit"));
}

TEST_F(DefaultDialogTest, EvaluateWhileFocusedShowsOneDialog) {
  MoveFocusTo(edit);
  QTest::keyClicks(edit, "2X");
  EXPECT_EQ(edit->Evaluate(1), 0.0);
  EXPECT_TRUE(QTest::qWaitFor([this] { return edit->hasFocus(); }, 2000));
  QTest::qWait(100);
  EXPECT_EQ(boxes.size(), 1);
  EXPECT_EQ(edit->cursorPosition(), 1);
}

}  // namespace
