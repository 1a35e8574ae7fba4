/*
 * Runs a writer on the calling thread and keeps the windows answering by handling pending messages
 * inside the progress callback. Run marks the save busy and calls the writer, whose progress calls
 * land in Step; Step opens the progress window when due and passes a stop request back as false.
 * Stopping is therefore cooperative: Cancel and StopThen only set a flag.
 */
#include "LongSave.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>
#include <utility>

namespace {

constexpr int kDialogSteps = 1000;

}  // namespace

TLongSave::TLongSave(QWidget* window) : QObject(window), FWindow(window) {}

TLongSave::~TLongSave() {
  // The dialog's parent window may have deleted it already; the QPointer is then null and this
  // does nothing.
  delete FDialog;
}

QString TLongSave::BusyText() {
  return tr("xa se está a gardar outro ficheiro");
}

QString TLongSave::Run(const QString& title, const Writer& write, QWidget* over) {
  // Messages handled in Step can lead back here while the outer Run is still on the stack.
  if (FBusy) return BusyText();
  FBusy = true;
  FStopRequested = false;
  FTitle = title;
  FOver = over != nullptr ? over->window() : FWindow;
  FSinceStart.start();
  FSinceAnswer.start();
  emit BusyChanged(true);

  // Whatever the writer throws, the save is over and the entries come back.
  struct TEnd {
    TLongSave& save;
    ~TEnd() {
      delete save.FDialog;
      // Cleared before the signal, so whoever hears it finds Busy() false.
      save.FBusy = false;
      emit save.BusyChanged(false);
    }
  };
  QString answer;
  {
    TEnd end{*this};
    answer = write([this](std::size_t done, std::size_t total) { return Step(done, total); });
  }
  // FThen is emptied before the call, so a save started by `then` does not run it again.
  if (FThen) std::exchange(FThen, nullptr)();
  return answer;
}

QProgressDialog* TLongSave::ProgressWindow() const {
  return FDialog;
}

void TLongSave::Cancel() {
  if (FBusy) FStopRequested = true;
}

bool TLongSave::StopThen(std::function<void()> then) {
  if (!FBusy) return false;
  FStopRequested = true;
  FThen = std::move(then);
  return true;
}

void TLongSave::ShowProgress() {
  // Not modal: the windows, "&Saír" among the main one's buttons, stay in reach while the file is
  // written.
  FDialog = new QProgressDialog(FTitle, tr("Cancelar"), 0, kDialogSteps, FOver);
  FDialog->setObjectName(QStringLiteral("LongSaveProgress"));
  FDialog->setAccessibleName(FTitle);
  FDialog->setWindowModality(Qt::NonModal);
  FDialog->setMinimumDuration(0);
  // At its maximum the dialog would otherwise reset and hide itself while the writer may still be
  // finishing.
  FDialog->setAutoClose(false);
  FDialog->setAutoReset(false);
  // The button and closing the window cancel; Escape rejects the dialog without a close.
  connect(FDialog, &QProgressDialog::canceled, this, &TLongSave::Cancel);
  connect(FDialog, &QDialog::rejected, this, &TLongSave::Cancel);
  FDialog->show();
}

bool TLongSave::Step(std::size_t done, std::size_t total) {
  if (FPieceDelay.count() > 0) QThread::msleep(static_cast<unsigned long>(FPieceDelay.count()));
  if (FStopRequested) return false;
  if (FSinceAnswer.elapsed() < FAnswerEveryMs) return true;

  if (FDialog == nullptr && FSinceStart.elapsed() >= kShowAfterMs) ShowProgress();
  if (FDialog != nullptr && total > 0) {
    // One of three parts done gives 333 of 1000 steps.
    FDialog->setValue(
        static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * kDialogSteps));
  }
  QCoreApplication::processEvents();
  FSinceAnswer.start();
  // Read again because the messages just handled may have included a cancel.
  return !FStopRequested;
}
