#include "Lessons.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "LessonExplanation.h"
#include "LessonSetup.h"
#include "QuendraForm.h"

TLessons::TLessons(TForm1& form) : QObject(&form), FForm(form) {
  FFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (FFolder.isEmpty() || !QDir(FFolder).exists()) FFolder = QDir::homePath();
  FFileDialog = [this](bool save, const QString& caption, const QString& suggestedPath,
                       const QString& filters, std::function<void(const QString&)> chosen) {
    auto* dialog = new QFileDialog(&FForm, caption, suggestedPath, filters);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setDefaultSuffix(QStringLiteral("quendra"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, dialog, std::move(chosen));
    // Window-modal, without a loop of its own: a run goes on playing while the user chooses.
    dialog->open();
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
    FForm.ShowErrorBox(read.error);
    return false;
  }
  FLast = *read.lesson;
  ApplyLesson(FForm, FLast);
  if (FExplanation == nullptr) FExplanation = new TLessonExplanation(&FForm);
  FExplanation->Show(QString::fromStdString(FLast.title),
                     QString::fromStdString(FLast.explanation));
  return true;
}

void TLessons::SaveTo(const QString& path) {
  const TLessonOfWindow taken = LessonOfWindow(FForm, FLast);
  if (!taken.lesson) {
    FForm.ShowErrorBox(taken.error);
    return;
  }
  const QString failure = SaveLessonFile(path, *taken.lesson);
  if (!failure.isEmpty())
    FForm.ShowErrorBox(
        tr("Non se puido gardar %1: %2").arg(QDir::toNativeSeparators(path), failure));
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
  lessons->addAction(tr("Gardar lección..."), this, [this, filters] {
    FFileDialog(true, tr("Gardar lección"),
                QDir(FFolder).filePath(QStringLiteral("leccion.quendra")), filters,
                [this](const QString& path) {
                  if (path.isEmpty()) return;
                  FFolder = QFileInfo(path).absolutePath();
                  SaveTo(path);
                });
  });
}
