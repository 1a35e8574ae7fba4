// TTermEdit: a single-line edit that holds a formula f(x), checks it, reports a bad formula with a
// beep and a modal error dialog that can put the caret at the error, and answers f(x).
#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <functional>

#include "MathEdit.h"

class TTermEdit : public QLineEdit {
  Q_OBJECT

 public:
  // Shows the error dialog (message of four lines) and answers the button chosen.
  using ErrorDialog = std::function<QMessageBox::StandardButton(TTermEdit* edit, const QString& message)>;
  using Beep = std::function<void()>;

  explicit TTermEdit(QWidget* owner = nullptr);
  ~TTermEdit() override;

  QString ErrorMsg() const { return FErrorMsg; }
  TTBaum& Formula() { return FFormula; }
  TAngleMode AngleMode() const { return FFormula.AngleMode(); }
  void SetAngleMode(TAngleMode mode) { FFormula.SetAngleMode(mode); }

  void CheckTerm();
  double Evaluate(double x);

  // The window's "loading" state: while set, changes of the text are not checked. A window that
  // gives the control its stored text sets it around that, as when loading a stored layout.
  void SetLoading(bool loading) { FLoading = loading; }
  bool Loading() const { return FLoading; }

  // Seams for tests; by default a QMessageBox and QApplication::beep.
  void SetErrorDialog(ErrorDialog dialog);
  void SetBeep(Beep beep);

 signals:
  // The edit's exit event, fired when the focus leaves and the formula is ready.
  void OnExit(TTermEdit* sender);

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void TextChanged();

  QString FErrorMsg;
  TTBaum FFormula;
  bool FLoading = false;
  ErrorDialog FErrorDialog;
  Beep FBeep;
};
