// TTermEdit: a single-line edit that holds a formula f(x), checks it, reports a bad formula with a
// beep and a modal error dialog that can put the caret at the error, and answers f(x).
//
// When the formula is checked:
// - a change of the text (typed, or set by the program) checks it at once, unless the control has
//   the focus or is loading; typing therefore checks nothing until the focus leaves;
// - the focus leaving the control for another widget checks it; OnExit then fires only when the
//   formula is ready (not after a failed check, nor for an empty text);
// - Evaluate checks it whenever no usable formula is compiled.
// An empty text is never reported. A bad one beeps and shows the error dialog; OK gives the focus
// back and puts the caret where parsing stopped, Cancel lets the focus go on.
#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <functional>

#include "MathEdit.h"

class TTermEdit : public QLineEdit {
  Q_OBJECT

 public:
  // Shows the error dialog (message of four lines) and answers the button chosen; any answer but
  // QMessageBox::Ok counts as Cancel.
  using ErrorDialog =
      std::function<QMessageBox::StandardButton(TTermEdit* edit, const QString& message)>;
  using Beep = std::function<void()>;

  explicit TTermEdit(QWidget* owner = nullptr);
  ~TTermEdit() override;

  // The last error message: empty after a clean check or a clean evaluation.
  QString ErrorMsg() const { return FErrorMsg; }
  TTBaum& Formula() { return FFormula; }
  const TTBaum& Formula() const { return FFormula; }
  // Writing the angle mode neither checks nor recompiles; it counts from the next evaluation.
  TAngleMode AngleMode() const { return FFormula.AngleMode(); }
  void SetAngleMode(TAngleMode mode) { FFormula.SetAngleMode(mode); }

  void CheckTerm();
  double Evaluate(double x);

  // The window's "loading" state: while set, changes of the text are not checked. A window that
  // gives the control its stored text sets it around that, as when loading a stored layout.
  void SetLoading(bool loading) { FLoading = loading; }
  bool Loading() const { return FLoading; }

  // Seams for tests; by default a modal QMessageBox and QApplication::beep. An empty function
  // restores the default.
  void SetErrorDialog(ErrorDialog dialog);
  void SetBeep(Beep beep);

  // The default error dialog: a modal critical message box with OK and Cancel over the edit's
  // window.
  static QMessageBox::StandardButton ShowErrorDialog(TTermEdit* edit, const QString& message);

 signals:
  // The edit's change event: fires on every change of the text, before the text is checked.
  // (textChanged fires too, but its listeners may run after the check and its dialog.)
  void OnChange(TTermEdit* sender);
  // The edit's exit event, fired when the focus leaves and the formula is ready.
  void OnExit(TTermEdit* sender);

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void TextChanged();

  QString FErrorMsg;
  TTBaum FFormula;
  bool FLoading = false;
  bool FShowingError = false;  // the error dialog is open; focus moves meanwhile are not exits
  ErrorDialog FErrorDialog;
  Beep FBeep;
};
