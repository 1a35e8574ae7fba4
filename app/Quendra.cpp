#include "Quendra.h"

#include <QApplication>
#include <optional>

#include "MidiSound.h"
#include "QuendraForm.h"

int QuendraMain(int argc, char** argv, std::unique_ptr<MidiPlatform> platform) {
  std::optional<MidiSoundLifetime> midi;
  midi.emplace(std::move(platform));

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quendra"));
  // Lets Wayland shells match the window to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quendra.Quendra"));
  int result;
  {
    auto form = std::make_unique<TForm1>();
    form->show();
    result = QApplication::exec();
    midi.reset();
  }
  return result;
}
