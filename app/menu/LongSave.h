// A save that may take longer than a moment (the notes, values or picture of a long run). The
// writer works in pieces and calls the progress it is given between them; the progress lets the
// window's messages through, so the program stays answering, and once the save has lasted
// kShowAfterMs a small window shows how far it is, with a button that cancels it.
//
// Contract:
// - One save at a time; while one is under way no run may start (the run would replace the lists
//   or the record being written): the window asks Busy() first.
// - A cancelled save leaves nothing: the writer, told to stop by its progress, removes what it
// wrote.
// - StopThen() is how the program ends during a save: the save is told to stop, and `then` runs
//   once the writer has unwound and cleaned up, right after the pending message handling returns.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <functional>

class QProgressDialog;
class QWidget;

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

  explicit TLongSave(QWidget* window);
  ~TLongSave() override;

  // Runs `write` to its end and answers its answer (a stopped writer answers its own word for it);
  // `title` names the save in the progress window.
  QString Run(const QString& title, const Writer& write);

  bool Busy() const { return FBusy; }

  // How often the window's messages are let through; tests make it every call.
  void SetAnswerEveryMs(int ms) { FAnswerEveryMs = ms; }

  // Stops the save under way and runs `then` after it; false (and `then` not run) when no save is
  // under way.
  bool StopThen(std::function<void()> then);

 private:
  bool Step(std::size_t done, std::size_t total);

  QWidget* FWindow;
  bool FBusy = false;
  bool FStopRequested = false;
  std::function<void()> FThen;
  QElapsedTimer FSinceStart;
  QElapsedTimer FSinceAnswer;
  QPointer<QProgressDialog> FDialog;
  QString FTitle;
  int FAnswerEveryMs = kAnswerEveryMs;
};
