#include "Lessons.h"

#include <QDir>
#include <QFileInfo>

#include "LessonExplanation.h"
#include "LessonFiles.h"
#include "LongSave.h"
#include "SaveDialog.h"

TLessons::TLessons(TLessonWindow& window, QObject* parent)
    : QObject(parent), FWindow(window), FFolder(DefaultSaveFolder()) {
  FFileDialog = [this](bool save, const QString& caption, const QString& suggestedPath,
                       const QString& filters, std::function<void(const QString&)> chosen) {
    OpenDesktopDialog(
        &FWindow.DialogParent(), caption, suggestedPath, filters,
        [chosen = std::move(chosen)](const QString& path, const QString&) { chosen(path); },
        {save, QStringLiteral("quendra")});
  };
}

// The lessons' resources live in this static library: nothing would pull them into the program
// without a reference.
static void LinkLessonResources() {
  Q_INIT_RESOURCE(lessons);
}

QStringList TLessons::BuiltIn() {
  static const bool linked = (LinkLessonResources(), true);
  (void)linked;
  QStringList paths;
  for (const QString& name : QDir(QStringLiteral(":/lessons")).entryList(QDir::Files, QDir::Name))
    paths << QStringLiteral(":/lessons/") + name;
  return paths;
}

bool TLessons::Open(const QString& path) {
  const TLessonFile read = ReadLessonFile(path);
  if (!read.lesson) {
    FWindow.ShowErrorBox(read.error);
    return false;
  }
  FLast = *read.lesson;
  // The chart clears of the last run, as "Adiante!" clears it: its orbits were another map's.
  FWindow.ForgetRun();
  // Made before the set-up is applied, so that a window laid out for a class (the presentation)
  // finds it there to take into its layout.
  if (FExplanation == nullptr)
    FExplanation = new TLessonExplanation(&FWindow.DialogParent(), FWindow.KeepInSight());
  FWindow.ApplySetup(FLast);
  FExplanation->Show(QString::fromStdString(FLast.title),
                     QString::fromStdString(FLast.explanation));
  return true;
}

void TLessons::SaveTo(const QString& path) {
  const TSetupTaken taken = FWindow.Setup();
  if (!taken.setup) {
    FWindow.ShowErrorBox(taken.error);
    return;
  }
  const TLesson lesson = LessonOfSetup(*taken.setup, FLast);
  const QString name = QDir::toNativeSeparators(path);
  if (const QString refusal = LessonSaveRefusal(lesson); !refusal.isEmpty()) {
    FWindow.ShowErrorBox(RefusalText(name, refusal));
    return;
  }
  const QString failure = FWindow.Saving().Run(
      tr("Gardando a lección..."),
      [&](const TLongSave::Progress& progress) { return SaveLessonFile(path, lesson, progress); });
  if (failure.isEmpty() || failure == kSaveCancelled) return;
  FWindow.ShowErrorBox(tr("Non se puido gardar %1: %2").arg(name, failure));
}

QString TLessons::RefusalText(const QString& name, const QString& reason) {
  return name.isEmpty()
             ? tr("Non se pode gardar a lección, porque non se podería abrir: %1").arg(reason)
             : tr("Non se gardou a lección %1, porque non se podería abrir: %2").arg(name, reason);
}

void TLessons::SetFileDialog(FileDialog dialog) {
  FFileDialog = std::move(dialog);
}

void TLessons::AddMenu(QMenu& menu) {
  QMenu* lessons = menu.addMenu(tr("Leccións"));
  lessons->setObjectName(QStringLiteral("LessonsMenu"));
  for (const QString& path : BuiltIn()) {
    const TLessonFile read = ReadLessonFile(path);
    if (!read.lesson) continue;  // the tests open every built-in lesson
    lessons->addAction(QString::fromStdString(read.lesson->title), this,
                       [this, path] { Open(path); });
  }
  lessons->addSeparator();
  const QString filters = tr("Leccións de Quendra (*.quendra)");
  lessons->addAction(tr("Abrir lección..."), this, [this, filters] {
    FFileDialog(false, tr("Abrir lección"), FFolder, filters, [this](const QString& path) {
      if (path.isEmpty()) return;
      FFolder = QFileInfo(path).absolutePath();
      Open(path);
    });
  });
  QAction* save = lessons->addAction(tr("Gardar lección..."), this, [this, filters] {
    // A window whose lesson would not read back is told so before a name is asked for.
    const TSetupTaken taken = FWindow.Setup();
    if (taken.setup) {
      if (const QString refusal = LessonSaveRefusal(LessonOfSetup(*taken.setup, FLast));
          !refusal.isEmpty()) {
        FWindow.ShowErrorBox(RefusalText({}, refusal));
        return;
      }
    }
    FFileDialog(true, tr("Gardar lección"),
                QDir(FFolder).filePath(QStringLiteral("leccion.quendra")), filters,
                [this](const QString& path) {
                  if (path.isEmpty()) return;
                  FFolder = QFileInfo(path).absolutePath();
                  SaveTo(path);
                });
  });
  // One save at a time in the program.
  save->setEnabled(!FWindow.Saving().Busy());
}
