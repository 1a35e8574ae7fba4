/*
 * Puts a lesson into words: its set-up as one line of parts joined by "; ", and its texts as one
 * Markdown document. LessonMarkdown gathers blocks and joins them with blank lines, while ListItem
 * and Indented keep texts of several lines or paragraphs inside their numbered question.
 */
#include "LessonTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include "RunInputs.h"

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("Lesson", text);
}

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

// `text` as the body of the list item that begins with `marker`: its later lines indented to the
// item's text, so that Markdown keeps them in the item.
QString ListItem(const QString& marker, const QString& text) {
  // The indent follows the marker's width: three spaces after "1. ", four after "10. ". A fixed
  // width would put later lines outside the item from the tenth question on.
  const QString indent(marker.size(), QLatin1Char(' '));
  QStringList lines = text.split(QLatin1Char('\n'));
  // Begins at 1 because the first line stands right after the marker. Blank lines get no spaces.
  for (int i = 1; i < lines.size(); ++i)
    if (!lines[i].trimmed().isEmpty()) lines[i].prepend(indent);
  return marker + lines.join(QLatin1Char('\n'));
}

// Lets ListItem do the indenting, then puts spaces in the marker's place: "2. " with "a\nb" gives
// "   a\n   b".
QString Indented(const QString& marker, const QString& text) {
  return ListItem(marker, text).mid(marker.size()).prepend(QString(marker.size(), ' '));
}

}  // namespace

QString QuestionsHeading() {
  return Tr("Preguntas");
}

QString AnswerWord() {
  return Tr("Resposta:");
}

QString NotesHeading() {
  return Tr("Notas do profesor");
}

QString SetupInWords(const TWindowSetup& setup, const QLocale& locale) {
  const auto number = [&](double value) { return StartValueText(locale, value); };
  QStringList parts;
  parts << QStringLiteral("f(x) = ") + FromUtf8(setup.formula);
  for (const auto& [letter, value] : setup.params)
    parts << QString(QLatin1Char(letter)) + QStringLiteral(" = ") + number(value);
  // An orbit keeps its own number when others are off: with the second off, the line names 1º and
  // 3º.
  for (int i = 0; i < kOrbits; ++i)
    if (setup.orbitsOn[i]) parts << Tr("%1º x₀ = %2").arg(i + 1).arg(number(setup.starts[i]));
  parts << Tr("%1 pasos").arg(setup.iterations);
  parts << Tr("notas de %1 ms en %2 semitons").arg(setup.noteLength).arg(setup.noteRange);
  if (setup.explorer.open)
    parts << Tr("explorador: %1 de %2 a %3, en %4")
                 .arg(QLatin1Char(setup.explorer.letter))
                 .arg(number(setup.explorer.from), number(setup.explorer.to),
                      number(setup.explorer.value));
  return parts.join(QStringLiteral("; "));
}

QString LessonMarkdown(const TLesson& lesson, bool teacher) {
  QStringList blocks;
  if (!lesson.explanation.empty()) blocks << FromUtf8(lesson.explanation);
  if (!lesson.questions.empty()) {
    blocks << QStringLiteral("## ") + QuestionsHeading();
    for (std::size_t i = 0; i < lesson.questions.size(); ++i) {
      const TLessonQuestion& question = lesson.questions[i];
      const QString marker = QString::number(i + 1) + QStringLiteral(". ");
      QString item = ListItem(marker, FromUtf8(question.text));
      // The blank line makes the answer a paragraph of its own, and the indent keeps it in the
      // question's item; at the margin it would end the list. Without `teacher` the answer is not
      // in the text at all, rather than hidden.
      if (teacher && !question.answer.empty())
        item += QStringLiteral("\n\n") +
                Indented(marker, QStringLiteral("*") + AnswerWord() + QStringLiteral("* ") +
                                     FromUtf8(question.answer));
      blocks << item;
    }
  }
  if (teacher && !lesson.notes.empty())
    blocks << QStringLiteral("## ") + NotesHeading() << FromUtf8(lesson.notes);
  return blocks.join(QStringLiteral("\n\n"));
}
