#include "LessonTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Translated(const QString& text) {
  return QCoreApplication::translate("BuiltInLessons", text.toUtf8().constData());
}

}  // namespace

QString LessonTitleText(const std::string& title) {
  return Translated(QString::fromStdString(title));
}

QString LessonExplanationText(const std::string& explanation) {
  const QString separator = QStringLiteral("\n\n");
  QStringList paragraphs = QString::fromStdString(explanation).split(separator);
  for (QString& paragraph : paragraphs) {
    if (!paragraph.isEmpty()) paragraph = Translated(paragraph);
  }
  return paragraphs.join(separator);
}
