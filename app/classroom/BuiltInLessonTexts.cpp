/*
 * Looks up each paragraph of a lesson's texts in the application's translations and joins the
 * results. A paragraph with no translation comes back unchanged.
 */
#include "BuiltInLessonTexts.h"

#include <QCoreApplication>
#include <QStringList>

std::string ShownLessonText(const std::string& text) {
  const QString separator = QStringLiteral("\n\n");
  QStringList paragraphs = QString::fromStdString(text).split(separator);
  for (QString& paragraph : paragraphs) {
    // Four line breaks in a row give an empty paragraph; it stays in the list so that the join
    // restores the same spacing.
    if (!paragraph.isEmpty())
      paragraph = QCoreApplication::translate("BuiltInLessons", paragraph.toUtf8().constData());
  }
  return paragraphs.join(separator).toStdString();
}

TLesson ShownLesson(TLesson lesson) {
  lesson.title = ShownLessonText(lesson.title);
  lesson.explanation = ShownLessonText(lesson.explanation);
  for (TLessonQuestion& question : lesson.questions) {
    question.text = ShownLessonText(question.text);
    question.answer = ShownLessonText(question.answer);
  }
  lesson.notes = ShownLessonText(lesson.notes);
  return lesson;
}
