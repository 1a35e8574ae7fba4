/*
 * Runs a writer on the calling thread and keeps the window answering by handling its messages
 * inside the writer's own progress calls. Run() sets up the state of one save and Step() answers
 * each progress call. The cancel button and StopThen() only raise a flag, so a stop takes effect
 * at the writer's next progress call, not at once.
 */
#include "LongSave.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>
#include <utility>

namespace {

constexpr int kDialogSteps = 1000;

}  // namespace

TLongSave::TLongSave(QWidget* window) : QObject(window), FWindow(window) {}

TLongSave::~TLongSave() {
  delete FDialog;
}

QString TLongSave::Run(const QString& title, const Writer& write) {
  // Messages handled in Step() can lead back here while the first writer is still on the stack.
  if (FBusy) return tr("xa se está a gardar outro ficheiro");
  FBusy = true;
  FStopRequested = false;
  FTitle = title;
  FSinceStart.start();
  FSinceAnswer.start();

  const QString answer =
      write([this](std::size_t done, std::size_t total) { return Step(done, total); });

  delete FDialog;
  FBusy = false;
  // The dialog is gone and Busy() is false by now, so `then` may start another save. FThen is
  // emptied before the call, so a StopThen() made from inside it is kept.
  if (FThen) std::exchange(FThen, nullptr)();
  return answer;
}

bool TLongSave::StopThen(std::function<void()> then) {
  if (!FBusy) return false;
  FStopRequested = true;
  FThen = std::move(then);
  return true;
}

bool TLongSave::Step(std::size_t done, std::size_t total) {
  if (FStopRequested) return false;
  if (FSinceAnswer.elapsed() < FAnswerEveryMs) return true;

  if (FDialog == nullptr && FSinceStart.elapsed() >= kShowAfterMs) {
    // Not modal: the window, "&Saír" among its buttons, stays in reach while the file is written.
    FDialog = new QProgressDialog(FTitle, tr("Cancelar"), 0, kDialogSteps, FWindow);
    FDialog->setObjectName(QStringLiteral("LongSaveProgress"));
    FDialog->setWindowModality(Qt::NonModal);
    FDialog->setMinimumDuration(0);
    FDialog->setAutoClose(false);
    FDialog->setAutoReset(false);
    connect(FDialog, &QProgressDialog::canceled, this, [this] { FStopRequested = true; });
    FDialog->show();
  }
  if (FDialog != nullptr && total > 0) {
    // Computed in double and scaled to the bar's own range, so a total too large for int still
    // fits: 3000 of 12000 gives 250.
    FDialog->setValue(
        static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * kDialogSteps));
  }
  QCoreApplication::processEvents();
  FSinceAnswer.start();
  // Read again, because the messages just handled may have raised the flag.
  return !FStopRequested;
}
