// A save that may take longer than a moment (the notes, values or picture of a long run, the values
// of a dense bifurcation diagram, a lesson on a slow disk). The writer works in pieces and calls
// the progress it is given between them; the progress lets the program's messages through, so the
// windows stay answering, and once the save has lasted kShowAfterMs a small window shows how far it
// is, with "Cancelar".
//
// Contract:
// - One save at a time in the whole program: its windows share one TLongSave. While a save is under
//   way Busy() is true, BusyChanged tells the save entries to switch off, a second Run answers
//   kSaveBusy at once, and no run may start (it would replace the lists or the record being
//   written): the window asks Busy() first.
// - A save starts from the message loop, never under a dialog's accept(): the file dialogs call
// back
//   only once they have closed (SaveDialog.h). Nothing a save needs is destroyed while it lets
//   messages through: what a writer reads is either copied before it starts or kept by its window,
//   which ends only through StopThen().
// - No window is modal during a save: the progress window is not, and it is the only one a save
//   opens.
// - "Cancelar", Escape on the progress window or closing it stop the save at the writer's next
//   piece: the writer, told to stop by its progress, removes what it wrote (SaveAtomically) and
//   answers its own word for a stop; the old file is left as it was.
// - StopThen() is how the program ends during a save: the save is told to stop, and `then` runs
//   once the writer has unwound and cleaned up, right after the pending message handling returns.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>

class QProgressDialog;
class QWidget;

// What a writer answers when its progress told it to stop: no failure, nothing to report.
inline const QString kSaveCancelled = QStringLiteral("cancelled");

class TLongSave : public QObject {
  Q_OBJECT

 public:
  // Long enough that a usual save never shows the window, short enough to explain a wait.
  static constexpr int kShowAfterMs = 400;
  // The window's messages are let through at about a screen's rate while the writer works.
  static constexpr int kAnswerEveryMs = 15;

  // The writer's progress: the part done and the whole, in any unit; answers false to stop.
  using Progress = std::function<bool(std::size_t done, std::size_t total)>;
  using Writer = std::function<QString(const Progress& progress)>;

  // The progress window opens over `window` unless a save names another.
  explicit TLongSave(QWidget* window);
  ~TLongSave() override;

  // Runs `write` to its end and answers its answer (a stopped writer answers its own word for it);
  // `title` names the save in the progress window, which opens over the window of `over` (or the
  // one given at construction).
  QString Run(const QString& title, const Writer& write, QWidget* over = nullptr);

  bool Busy() const { return FBusy; }

  // Stops the save under way, as "Cancelar" does; nothing when none is.
  void Cancel();
  // Stops the save under way and runs `then` after it; false (and `then` not run) when no save is
  // under way.
  bool StopThen(std::function<void()> then);

  // The progress window while it shows, else null.
  QProgressDialog* ProgressWindow() const;

  // How often the window's messages are let through; tests make it every call.
  void SetAnswerEveryMs(int ms) { FAnswerEveryMs = ms; }
  // Each piece of every writer takes at least this long: tests stand in a slow disk with it.
  void SetPieceDelay(std::chrono::milliseconds delay) { FPieceDelay = delay; }

  // What Run answers while another save is under way.
  static QString BusyText();

 signals:
  // A save began (true) or ended (false).
  void BusyChanged(bool busy);

 private:
  bool Step(std::size_t done, std::size_t total);
  void ShowProgress();

  QWidget* FWindow;
  QPointer<QWidget> FOver;  // the window the progress opens over, during a save
  bool FBusy = false;
  bool FStopRequested = false;
  std::function<void()> FThen;
  QElapsedTimer FSinceStart;
  QElapsedTimer FSinceAnswer;
  QPointer<QProgressDialog> FDialog;
  QString FTitle;
  int FAnswerEveryMs = kAnswerEveryMs;
  std::chrono::milliseconds FPieceDelay{0};
};
