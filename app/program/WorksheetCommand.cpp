#include "WorksheetCommand.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMessageBox>
#include <QThread>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "Classroom.h"
#include "Explorer.h"
#include "Language.h"
#include "Lessons.h"
#include "QuendraForm.h"

namespace {

// The explorer's diagrams of a wide range take seconds on a slow machine; a sheet without them is
// still written after this.
constexpr int kExplorerWaitMs = 120000;

void Say(const QString& message) {
  std::fprintf(stderr, "quendra: %s\n", message.toLocal8Bit().constData());
}

void WaitForExplorer(const TExplorer& explorer) {
  const QDeadlineTimer deadline(kExplorerWaitMs);
  while ((explorer.Computing() || explorer.Working()) && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  QCoreApplication::processEvents();
  if (explorer.Computing() || explorer.Working())
    Say(QStringLiteral("the explorer's diagrams were not done after %1 s; the sheet shows them "
                       "as far as they got")
            .arg(kExplorerWaitMs / 1000));
}

}  // namespace

int WorksheetCommand(int argc, char** argv, const CommandLine& line) {
  // Off screen whatever the session has: no display is needed, and none is touched. The offscreen
  // platform's notes about what it cannot do for a window would only hide the program's own word.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) Say(message);
  });
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quendra"));
  // The sheet speaks the language of the windows: the one given with --lang or the remembered one.
  InstallLanguage(line.language.empty() ? StoredLanguage() : QString::fromStdString(line.language));

  auto form = std::make_unique<TForm1>();
  bool failed = false;
  form->SetErrorBox([&](const QString&, const QString& message) {
    Say(message);
    failed = true;
  });
  form->SetFormulaErrorDialog([](TTermEdit*, const QString&) { return QMessageBox::Cancel; },
                              [] {});
  // Each reading of the clock is a second later: the run's note waits end at once.
  std::uint32_t now = 0;
  form->SetClock([&now] { return now += 1000; });
  form->show();

  TLessons& lessons = form->Classroom().Lessons();
  if (!lessons.Open(QFile::decodeName(line.lesson.c_str()))) return 2;
  form->Button1Click();
  // Nobody chose what the chart shows: it shows the whole run, not only its last hundred steps.
  form->Classroom().Zoom().ShowWholeSeries();
  failed = false;  // the run's own errors are said, and the sheet shows the run as it ended
  if (const TExplorer* explorer = form->Explorer(); explorer != nullptr && explorer->isVisible())
    WaitForExplorer(*explorer);
  return lessons.SaveWorksheetTo(QFile::decodeName(line.worksheet.c_str()), line.answers) && !failed
             ? 0
             : 2;
}
