// The window's lessons: the built-in ones and lesson files, opened from the chart's menu
// ("Leccións") or the command line, and the window's set-up saved as a lesson. An opened lesson
// sets the window, opens what it names and shows its explanation beside the window.
#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "Lesson.h"

class TForm1;
class TLessonExplanation;

class TLessons : public QObject {
  Q_OBJECT

 public:
  explicit TLessons(TForm1& form);

  // The built-in lessons, as resource paths in their order.
  static QStringList BuiltIn();

  // Opens a lesson file or resource. A file that does not read is refused in the window's error
  // box, naming the file, the line and the reason, and nothing in the window changes.
  bool Open(const QString& path);
  // Writes the window's set-up, with the title and explanation of the lesson last opened, through
  // the program's long saves; a failure goes to the error box. A set-up that would not read back
  // (a formula that does not compile) is refused with the reason and nothing is written.
  void SaveTo(const QString& path);

  // Adds the "Leccións" submenu.
  void AddMenu(QMenu& menu);

  // The desktop's file dialog, to open (`save` false) or to save: shown without holding up a run,
  // it calls `chosen` with the path when the user accepts, once it has closed. Tests put in their
  // own.
  using FileDialog =
      std::function<void(bool save, const QString& caption, const QString& suggestedPath,
                         const QString& filters, std::function<void(const QString&)> chosen)>;
  void SetFileDialog(FileDialog dialog);

  // The last lesson opened (or the window's defaults): its title, explanation and the fields that
  // no window of the program shows yet.
  const TLesson& Last() const { return FLast; }
  TLessonExplanation* Explanation() const { return FExplanation; }

 private:
  // The error box's words for a lesson refused at saving (`name` empty: before a name was asked).
  static QString RefusalText(const QString& name, const QString& reason);

  TForm1& FForm;
  TLesson FLast;
  TLessonExplanation* FExplanation = nullptr;
  FileDialog FFileDialog;
  QString FFolder;  // where the last lesson came from or went
};
