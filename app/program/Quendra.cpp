/*
 * Turns the parsed command line into an exit status. QuendraCommand answers help, version, the
 * sound list and a wrong line itself, hands a worksheet to WorksheetCommand and leaves a normal
 * start to QuendraMain. There the sound output comes up before the application object and the
 * window, and goes down after the event loop while the window still exists.
 */
#include "Quendra.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <optional>

#include "Classroom.h"
#include "CommandLine.h"
#include "Language.h"
#include "Lessons.h"
#include "MidiSound.h"
#include "QuendraForm.h"
#include "SoundReport.h"
#include "WorksheetCommand.h"

int QuendraMain(int argc, char** argv, std::unique_ptr<MidiPlatform> platform,
                const std::string& lesson, const std::string& language) {
  // Optional so that the device can be closed by reset() at a chosen moment instead of at the end
  // of the function.
  std::optional<MidiSoundLifetime> midi;
  midi.emplace(std::move(platform));
  for (const std::string& line : midi->Report())
    std::fprintf(stderr, "quendra: %s\n", line.c_str());

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quendra"));
  // Lets Wayland shells match the window to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quendra.Quendra"));
  // The window speaks Galician, and so do Qt's own dialogs and menus inside it, unless the
  // command line or the remembered choice says English or Spanish.
  if (!language.empty()) StoreLanguage(QString::fromStdString(language));
  InstallLanguage(language.empty() ? StoredLanguage() : QString::fromStdString(language));
  int result;
  {
    // The inner scope destroys the window before the application object, which Qt widgets need for
    // as long as they live.
    auto form = std::make_unique<TForm1>();
    form->ShowSilenceNote(MidiSound::DeviceOpened(), midi->Report());
    form->show();
    if (!lesson.empty()) form->Classroom().Lessons().Open(QFile::decodeName(lesson.c_str()));
    result = QApplication::exec();
    midi.reset();
  }
  return result;
}

int QuendraCommand(int argc, char** argv) {
  const CommandLine line = ReadCommandLine(argc, argv);
  switch (line.action) {
    case CommandLine::Help:
      std::fputs(Usage().c_str(), stdout);
      return 0;
    case CommandLine::Version:
      std::printf("quendra %s\n", QUENDRA_VERSION);
      return 0;
    case CommandLine::ListSound: {
      bool anyOpened = false;
      // ListSound reports through anyOpened whether a device opened; the exit status below depends
      // on it.
      for (const std::string& text : ListSound(*SystemMidiPlatform(), anyOpened)) {
        std::printf("%s\n", text.c_str());
      }
      return anyOpened ? 0 : 1;
    }
    case CommandLine::Worksheet:
      return WorksheetCommand(argc, argv, line);
    case CommandLine::Wrong:
      std::fprintf(stderr, "quendra: %s\n%s", line.wrong.c_str(), Usage().c_str());
      return 2;
    case CommandLine::Run:
      break;
  }
  return QuendraMain(argc, argv, SystemMidiPlatform(), line.lesson, line.language);
}
