// The small window beside the main one that shows an opened lesson's title and explanation, for
// the teacher to read out; the main window's own help text stays as it is.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

class TLessonExplanation : public QWidget {
  Q_OBJECT

 public:
  explicit TLessonExplanation(QWidget* mainWindow);

  // Shows the lesson's title and explanation beside the main window.
  void Show(const QString& title, const QString& explanation);

  QLabel* Title() const { return FTitle; }
  QPlainTextEdit* Text() const { return FText; }

 private:
  QWidget* FMainWindow;
  QLabel* FTitle;
  QPlainTextEdit* FText;
};
