// "Editar lección...": a window where the teacher writes a lesson's texts (the title, the
// explanation, the questions with their answers and the teacher's notes; Markdown, shown rendered
// beside them). The set-up is not edited here: a save takes the main window's set-up as it is at
// that moment, and the editor says which one that is.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "Lesson.h"

class TLessonEditor : public QWidget {
  Q_OBJECT

 public:
  // `setupInWords` says the main window's set-up now; `save` is "Gardar lección...".
  TLessonEditor(QWidget* mainWindow, std::function<QString()> setupInWords,
                std::function<void()> save);

  // The texts as typed (the set-up fields of the answer are the defaults): the title on one line,
  // each text without blank lines at its ends, the questions in their order without empty rows.
  TLesson Texts() const;
  // Fills the editor with a lesson's texts; an empty lesson empties it ("Nova lección").
  void SetTexts(const TLesson& lesson);
  // Says the main window's set-up again (done whenever the editor shows or gets the focus).
  void ShowSetup();

  QLineEdit* Title() const { return FTitle; }
  QPlainTextEdit* Explanation() const { return FExplanation; }
  QTableWidget* Questions() const { return FQuestions; }  // column 0 question, 1 answer
  QPlainTextEdit* Notes() const { return FNotes; }
  QTextBrowser* View() const { return FView; }  // the whole lesson rendered, notes included
  QLabel* SetupLabel() const { return FSetup; }
  QPushButton* AddQuestionButton() const { return FAdd; }
  QPushButton* NewLessonButton() const { return FNew; }
  QPushButton* SaveButton() const { return FSave; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The window's texts in the language installed: at its making and at each change of language.
  // The lesson's own texts are the teacher's and stay as typed.
  void Retranslate();
  void AddQuestion(const QString& text = {}, const QString& answer = {});
  void RemoveQuestion();
  void ScheduleView();
  void ShowView();

  std::function<QString()> FSetupInWords;
  QLabel* FSetup;
  QLineEdit* FTitle;
  QPlainTextEdit* FExplanation;
  QTableWidget* FQuestions;
  QPushButton* FAdd;
  QPushButton* FRemove;
  QPlainTextEdit* FNotes;
  QTextBrowser* FView;
  QPushButton* FNew;
  QPushButton* FSave;
  QPushButton* FClose;
  QLabel* FTitleLabel;
  QLabel* FExplanationLabel;
  QLabel* FQuestionsLabel;
  QLabel* FNotesLabel;
  QTimer FViewTimer;  // the view follows the typing after a pause, not at every key
};
