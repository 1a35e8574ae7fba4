// The small window beside the main one that shows an opened lesson's title and explanation, for
// the teacher to read out; the main window's own help text stays as it is.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

class TLessonExplanation : public QWidget {
  Q_OBJECT

 public:
  // `keepInSight` (the chart) is covered as little as the screen allows.
  explicit TLessonExplanation(QWidget* mainWindow, const QWidget* keepInSight = nullptr);

  // Shows the lesson's title and explanation beside the main window.
  void Show(const QString& title, const QString& explanation);

  QLabel* Title() const { return FTitle; }
  QPlainTextEdit* Text() const { return FText; }

 private:
  QWidget* FMainWindow;
  const QWidget* FKeepInSight;
  QLabel* FTitle;
  QPlainTextEdit* FText;
};
