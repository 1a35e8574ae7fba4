#include "TermEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

#include "EngineText.h"

namespace {

// The engine counts positions in code points; a QString indexes UTF-16 units, two for a
// character outside the Basic Multilingual Plane.
qsizetype Utf16Index(const QString& text, qsizetype codePoints) {
  qsizetype index = 0;
  for (qsizetype n = 0; n < codePoints && index < text.size(); ++n) {
    const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size() &&
                      text.at(index + 1).isLowSurrogate();
    index += pair ? 2 : 1;
  }
  return index;
}

// Focus moves that do not leave the control for another control of its window: the window
// losing activation (another window, or the error dialog itself, became active), a popup menu
// opening, the menu bar taking the keyboard. The control keeps its place as the window's focus
// widget through these, so they neither check nor fire OnExit.
bool LeavesControl(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

}  // namespace

TTermEdit::TTermEdit(QWidget* owner)
    : QLineEdit(owner), FErrorDialog(&TTermEdit::ShowErrorDialog), FBeep(&QApplication::beep) {
  // The formula is built with the text the control has now, which is empty: a stored text comes
  // later, while loading, so the first compile happens at the first check.
  connect(this, &QLineEdit::textChanged, this, &TTermEdit::TextChanged);
}

TTermEdit::~TTermEdit() = default;

void TTermEdit::SetErrorDialog(ErrorDialog dialog) {
  FErrorDialog = dialog ? std::move(dialog) : ErrorDialog(&TTermEdit::ShowErrorDialog);
}

void TTermEdit::SetBeep(Beep beep) {
  FBeep = beep ? std::move(beep) : Beep(&QApplication::beep);
}

QMessageBox::StandardButton TTermEdit::ShowErrorDialog(TTermEdit* edit, const QString& message) {
  // Owned through a QPointer: if the window goes away while the dialog runs, it takes the dialog
  // with it.
  QPointer<QMessageBox> box = new QMessageBox(
      QMessageBox::Critical, QCoreApplication::translate("MathEdit", "Error"), message,
      QMessageBox::Ok | QMessageBox::Cancel, edit ? edit->window() : nullptr);
  // A formula such as "<b>" must not be taken for markup.
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Cancel);
  box->exec();
  if (!box) return QMessageBox::Cancel;
  const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
  delete box;
  return answer;
}

void TTermEdit::CheckTerm() {
  // (Widgets here have no design-time state, so there is no designer case to skip.)
  FFormula.Compile(text().toUtf8().toStdString());
  if (FFormula.IsReady() || text().isEmpty()) {
    FErrorMsg.clear();
    return;
  }
  FErrorMsg = QString::fromStdString(FFormula.ErrorText());
  FBeep();

  // The engine's words stay as they are; the window's language shows them (EngineText.h).
  const QString message = QStringLiteral("\"") + text() + QStringLiteral("\"\r\n") +
                          QCoreApplication::translate("MathEdit", "no es una expresión válida") +
                          QStringLiteral("\r\n\n") + EngineText(FErrorMsg);
  QPointer<TTermEdit> self(this);
  const bool outer = !FShowingError;
  FShowingError = true;
  const QMessageBox::StandardButton answer = FErrorDialog(this, message);
  if (!self) return;
  if (outer) FShowingError = false;
  if (answer != QMessageBox::Ok) return;

  if (isVisible()) {
    // Focusing a control of an inactive window activates that window too, as the closed dialog
    // does not hand the activation back by itself on every platform.
    if (!isActiveWindow()) activateWindow();
    setFocus(Qt::OtherFocusReason);
  }
  const std::int32_t errorPos = FFormula.ErrorPos();
  // Just before the character where parsing stopped, or at the end of the text.
  if (errorPos > 0) setCursorPosition(static_cast<int>(Utf16Index(text(), errorPos - 1)));
}

double TTermEdit::Evaluate(double x) {
  // No usable tree: never checked since loading, or the last check failed.
  if (FFormula.Status() == TTBaum::Empty || FFormula.Status() == TTBaum::SyntaxError) CheckTerm();
  const double value = FFormula.Evaluate(x);
  FErrorMsg = FFormula.IsReady() ? QString() : QString::fromStdString(FFormula.ErrorText());
  return value;
}

void TTermEdit::TextChanged() {
  emit OnChange(this);
  if (!hasFocus() && !FLoading) CheckTerm();
}

void TTermEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // While the error dialog is open, the focus moves away and back on its own account; treating that
  // as leaving would open the dialog again from inside itself.
  if (FShowingError || !LeavesControl(event->reason())) return;
  QPointer<TTermEdit> self(this);
  CheckTerm();
  if (self && FFormula.IsReady()) emit OnExit(this);
}
