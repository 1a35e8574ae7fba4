// The small window beside the main one that shows an opened lesson's title, explanation and
// questions, for the teacher to read out; the main window's own help text stays as it is. The
// answers and the teacher's notes show only after "Amosar as notas do profesor" (remembered, off
// at first), so that the window can face a class.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QTextBrowser>
#include <QWidget>

#include "Lesson.h"

class TLessonExplanation : public QWidget {
  Q_OBJECT

 public:
  // `keepInSight` (the chart) is covered as little as the screen allows.
  explicit TLessonExplanation(QWidget* mainWindow, const QWidget* keepInSight = nullptr);

  // Shows the lesson's texts beside the main window: a built-in lesson's in the window's language,
  // and again in the new one when the language changes; `lesson` is as its file has it.
  void Show(const TLesson& lesson);

  QLabel* Title() const { return FTitle; }
  QTextBrowser* Text() const { return FText; }  // the texts, Markdown shown rendered
  QCheckBox* TeacherNotes() const { return FTeacherNotes; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // The window's texts in the language installed: at its making and at each change of language.
  void Retranslate();
  void ShowTexts();

  QWidget* FMainWindow;
  const QWidget* FKeepInSight;
  QLabel* FTitle;
  QTextBrowser* FText;
  QCheckBox* FTeacherNotes;
  TLesson FLesson;  // as its file has it
};
