// The window's lessons: the built-in ones and lesson files, opened from the chart's menu
// ("Leccións") or the command line, the window's set-up saved as a lesson with the texts of the
// lesson editor, and the lesson's worksheet as a PDF. An opened lesson sets the window, opens what
// it names, shows its explanation beside the window and fills the editor.
#pragma once

#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "Lesson.h"
#include "LessonWindow.h"

class TLessonEditor;
class TLessonExplanation;

class TLessons : public QObject {
  Q_OBJECT

 public:
  // `parent` owns it.
  TLessons(TLessonWindow& window, QObject* parent);

  // The built-in lessons, as resource paths in their order.
  static QStringList BuiltIn();

  // Opens a lesson file or resource. A file that does not read is refused in the window's error
  // box, naming the file, the line and the reason, and nothing in the window changes.
  bool Open(const QString& path);
  // Writes the window's set-up, with the texts of Texts(), through the program's long saves; a
  // failure goes to the error box. A set-up that would not read back (a formula that does not
  // compile, a text too long) is refused with the reason and nothing is written.
  void SaveTo(const QString& path);
  // Writes the worksheet of the window's set-up and Texts() (Worksheet.h) as a PDF through the
  // long saves, with the answers and notes as a key when asked; answers whether it was written
  // (a failure goes to the error box, a cancelled save writes nothing).
  bool SaveWorksheetTo(const QString& path, bool answers);

  // The texts a save carries: the editor's, which an opened lesson fills and "Nova lección"
  // empties; before the editor first opens, those of the lesson last opened (none at first).
  TLesson Texts() const;
  // "Editar lección...": opens the editor (or brings it to the front).
  void OpenEditor();
  TLessonEditor* Editor() const { return FEditor; }  // nullptr until first opened

  // Adds the "Leccións" submenu.
  void AddMenu(QMenu& menu);
  // The keys of "Editar lección...", which work anywhere in the window.
  static QKeySequence EditorKeys();

  // The desktop's file dialog, to open (`save` false) or to save: shown without holding up a run,
  // it calls `chosen` with the path when the user accepts, once it has closed. Tests put in their
  // own.
  using FileDialog =
      std::function<void(bool save, const QString& caption, const QString& suggestedPath,
                         const QString& filters, std::function<void(const QString&)> chosen)>;
  void SetFileDialog(FileDialog dialog);

  // The last lesson opened (or the window's defaults).
  const TLesson& Last() const { return FLast; }
  TLessonExplanation* Explanation() const { return FExplanation; }

 private:
  // The error box's words for a lesson refused at saving (`name` empty: before a name was asked).
  static QString RefusalText(const QString& name, const QString& reason);
  // Asks for a name, then saves there (SaveTo or SaveWorksheetTo).
  void AskLessonPath();
  void AskWorksheetPath(bool answers);

  TLessonWindow& FWindow;
  TLesson FLast;
  TLessonExplanation* FExplanation = nullptr;
  TLessonEditor* FEditor = nullptr;
  FileDialog FFileDialog;
  QString FFolder;  // where the last lesson came from or went
};
