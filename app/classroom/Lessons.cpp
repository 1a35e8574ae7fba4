/*
 * Runs the lessons from the menu and the shortcut. Opening a lesson sends it to the window, the
 * explanation and the editor; saving joins the window's present set-up with the present texts.
 * FLast holds the lesson opened last, and Texts() prefers the editor once there is one, so edited
 * words are what gets saved. The explanation and the editor are made at first need and kept. Paths
 * are asked for through FFileDialog, and both kinds of save run through FWindow.Saving().
 */
#include "Lessons.h"

#include <QDir>
#include <QFileInfo>

#include "BuiltInLessonTexts.h"
#include "LessonEditor.h"
#include "LessonExplanation.h"
#include "LessonFiles.h"
#include "LessonTexts.h"
#include "LongSave.h"
#include "SaveDialog.h"
#include "WindowShortcut.h"
#include "Worksheet.h"

TLessons::TLessons(TLessonWindow& window, QObject* parent)
    : QObject(parent), FWindow(window), FFolder(DefaultSaveFolder()) {
  // The usual file dialog, until SetFileDialog puts another in its place. `chosen` is called with
  // the path, and the callers in this class take an empty one to mean that nothing was chosen.
  FFileDialog = [this](bool save, const QString& caption, const QString& suggestedPath,
                       const QString& filters, std::function<void(const QString&)> chosen) {
    OpenDesktopDialog(
        &FWindow.DialogParent(), caption, suggestedPath, filters,
        [chosen = std::move(chosen)](const QString& path, const QString&) { chosen(path); },
        {save, QStringLiteral("quendra")});
  };
  new TWindowShortcut(EditorKeys(), &FWindow.DialogParent(), [this] { OpenEditor(); });
}

QKeySequence TLessons::EditorKeys() {
  return QKeySequence(Qt::CTRL | Qt::Key_L);
}

// The lessons' resources live in this static library: nothing would pull them into the program
// without a reference.
static void LinkLessonResources() {
  // The macro declares a function of the global namespace, so this helper has to stay outside any
  // namespace.
  Q_INIT_RESOURCE(lessons);
}

QStringList TLessons::BuiltIn() {
  // A static's initial value is worked out once, so the resources are registered at the first call
  // and before the folder below is listed.
  static const bool linked = (LinkLessonResources(), true);
  (void)linked;
  QStringList paths;
  // Sorted by file name, which therefore decides the order of the lessons in the menu.
  for (const QString& name : QDir(QStringLiteral(":/lessons")).entryList(QDir::Files, QDir::Name))
    paths << QStringLiteral(":/lessons/") + name;
  return paths;
}

// The file is read completely before anything changes, so a refused lesson leaves the window, the
// explanation and the editor as they were.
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
  // Shown in the window's language; the editor and a save keep the words the file has.
  FExplanation->Show(FLast);
  // Replaces whatever words the editor held. Without an editor nothing is lost: OpenEditor fills a
  // new one from FLast through Texts().
  if (FEditor != nullptr) FEditor->SetTexts(FLast);
  return true;
}

// Only the texts of the answer are meant to be used. From FLast just those are copied, so the
// opened lesson's set-up cannot pass for the window's present one.
TLesson TLessons::Texts() const {
  if (FEditor != nullptr) return FEditor->Texts();
  TLesson texts;
  texts.title = FLast.title;
  texts.explanation = FLast.explanation;
  texts.questions = FLast.questions;
  texts.notes = FLast.notes;
  return texts;
}

void TLessons::OpenEditor() {
  if (FEditor == nullptr) {
    // Taken before FEditor is set: afterwards Texts() would ask the new editor, still empty,
    // instead of FLast.
    const TLesson texts = Texts();
    FEditor = new TLessonEditor(
        &FWindow.DialogParent(),
        [this] {
          // The set-up is taken anew at each call, so the editor gets the window's present state.
          // When an edit does not convert, its error message stands in place of the words.
          const TSetupTaken taken = FWindow.Setup();
          return taken.setup ? SetupInWords(*taken.setup, FWindow.NumberLocale()) : taken.error;
        },
        [this] { AskLessonPath(); });
    FEditor->SetTexts(texts);
  }
  // Also serves an editor that is already open behind other windows: raising and activating bring
  // it to the front.
  FEditor->show();
  FEditor->raise();
  FEditor->activateWindow();
}

// Errors are shown here, so callers have nothing to check.
void TLessons::SaveTo(const QString& path) {
  const TSetupTaken taken = FWindow.Setup();
  if (!taken.setup) {
    FWindow.ShowErrorBox(taken.error);
    return;
  }
  const TLesson lesson = LessonOfSetup(*taken.setup, Texts());
  const QString name = QDir::toNativeSeparators(path);
  // SaveLessonFile makes the same check, but its answer would be worded below as a failed save.
  // Asking first lets the message say that the lesson would not open again.
  if (const QString refusal = LessonSaveRefusal(lesson); !refusal.isEmpty()) {
    FWindow.ShowErrorBox(RefusalText(name, refusal));
    return;
  }
  const QString failure = FWindow.Saving().Run(
      tr("Gardando a lección..."),
      [&](const TLongSave::Progress& progress) { return SaveLessonFile(path, lesson, progress); });
  // A save the user stopped is no error and gets no box.
  if (failure.isEmpty() || failure == kSaveCancelled) return;
  FWindow.ShowErrorBox(tr("Non se puido gardar %1: %2").arg(name, failure));
}

// True only when the sheet was written; a set-up that does not convert, a failure and a cancelled
// save all give false, the last without a message.
bool TLessons::SaveWorksheetTo(const QString& path, bool answers) {
  const TSetupTaken taken = FWindow.Setup();
  if (!taken.setup) {
    FWindow.ShowErrorBox(taken.error);
    return false;
  }
  // Words, chart and plots are all gathered before the save starts, so the sheet shows the window
  // at one moment.
  TWorksheet sheet;
  // On paper as on the screen: a built-in lesson's words in the window's language.
  sheet.lesson = LessonOfSetup(*taken.setup, ShownLesson(Texts()));
  sheet.setupInWords = SetupInWords(*taken.setup, FWindow.NumberLocale());
  sheet.chart = FWindow.ChartPictureWithLegend();
  sheet.plots = FWindow.OpenPlots();
  sheet.answers = answers;
  sheet.paper = PaperOfLocale(FWindow.NumberLocale());
  const QString failure = FWindow.Saving().Run(
      tr("Gardando a folla de traballo..."),
      [&](const TLongSave::Progress& progress) { return SaveWorksheetPdf(path, sheet, progress); });
  if (failure.isEmpty()) return true;
  if (failure != kSaveCancelled)
    FWindow.ShowErrorBox(
        tr("Non se puido gardar %1: %2").arg(QDir::toNativeSeparators(path), failure));
  return false;
}

// An empty name is the case before a file has been chosen, when there is no name to put in the
// message.
QString TLessons::RefusalText(const QString& name, const QString& reason) {
  return name.isEmpty()
             ? tr("Non se pode gardar a lección, porque non se podería abrir: %1").arg(reason)
             : tr("Non se gardou a lección %1, porque non se podería abrir: %2").arg(name, reason);
}

void TLessons::SetFileDialog(FileDialog dialog) {
  FFileDialog = std::move(dialog);
}

void TLessons::AskLessonPath() {
  // A window whose lesson would not read back is told so before a name is asked for.
  const TSetupTaken taken = FWindow.Setup();
  // A set-up that does not convert is let through here: SaveTo takes it again once a path is
  // chosen and shows the error then.
  if (taken.setup) {
    if (const QString refusal = LessonSaveRefusal(LessonOfSetup(*taken.setup, Texts()));
        !refusal.isEmpty()) {
      FWindow.ShowErrorBox(RefusalText({}, refusal));
      return;
    }
  }
  FFileDialog(true, tr("Gardar lección"), QDir(FFolder).filePath(QStringLiteral("leccion.quendra")),
              tr("Leccións de Quendra (*.quendra)"), [this](const QString& path) {
                if (path.isEmpty()) return;
                // The folder is shared by opening, saving and worksheets, so the next dialog
                // starts where the last file was chosen, even if that file then failed.
                FFolder = QFileInfo(path).absolutePath();
                SaveTo(path);
              });
}

void TLessons::AskWorksheetPath(bool answers) {
  // The two versions get different names, so that saving one after the other does not suggest
  // overwriting the first.
  const QString name =
      answers ? QStringLiteral("folla-con-respostas.pdf") : QStringLiteral("folla-de-traballo.pdf");
  FFileDialog(
      true, answers ? tr("Gardar folla de traballo con respostas") : tr("Gardar folla de traballo"),
      QDir(FFolder).filePath(name), tr("PDF (*.pdf)"), [this, answers](const QString& path) {
        if (path.isEmpty()) return;
        FFolder = QFileInfo(path).absolutePath();
        SaveWorksheetTo(path, answers);
      });
}

void TLessons::AddMenu(QMenu& menu) {
  QMenu* lessons = menu.addMenu(tr("Leccións"));
  lessons->setObjectName(QStringLiteral("LessonsMenu"));
  for (const QString& path : BuiltIn()) {
    // Each built-in lesson is read here just for its title, and read again by Open when it is
    // chosen.
    const TLessonFile read = ReadLessonFile(path);
    if (!read.lesson) continue;  // the tests open every built-in lesson
    // The path is captured by value, because the action outlives the loop's variable.
    lessons->addAction(QString::fromStdString(ShownLessonText(read.lesson->title)), this,
                       [this, path] { Open(path); });
  }
  lessons->addSeparator();
  lessons->addAction(tr("Abrir lección..."), this, [this] {
    FFileDialog(false, tr("Abrir lección"), FFolder, tr("Leccións de Quendra (*.quendra)"),
                [this](const QString& path) {
                  if (path.isEmpty()) return;
                  FFolder = QFileInfo(path).absolutePath();
                  Open(path);
                });
  });
  // The key is only shown beside the entry: the window's own shortcut does the work.
  lessons->addAction(
      tr("Editar lección...") + QLatin1Char('\t') + EditorKeys().toString(QKeySequence::NativeText),
      this, [this] { OpenEditor(); });
  // The three entries that write a file are kept by name so that they can be switched off together
  // below while a save is running; opening and editing stay available. Busy() is asked once, while
  // the menu is being filled.
  QAction* save = lessons->addAction(tr("Gardar lección..."), this, [this] { AskLessonPath(); });
  QAction* sheet = lessons->addAction(tr("Gardar folla de traballo..."), this,
                                      [this] { AskWorksheetPath(false); });
  QAction* key = lessons->addAction(tr("Gardar folla de traballo con respostas..."), this,
                                    [this] { AskWorksheetPath(true); });
  // One save at a time in the program.
  for (QAction* action : {save, sheet, key}) action->setEnabled(!FWindow.Saving().Busy());
}
