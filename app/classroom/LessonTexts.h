// A lesson's title and explanation in the window's language. The built-in lessons are written in
// Galician and their translations are the window's ("BuiltInLessons" in the translations, made from
// the lesson files themselves by translations/lesson_texts.py): the files stay the same in every
// language, and a lesson file of the user's shows as written, unless its words are a built-in
// lesson's. The explanation is translated paragraph by paragraph (paragraphs part at a blank line).
#pragma once

#include <QString>
#include <string>

QString LessonTitleText(const std::string& title);
QString LessonExplanationText(const std::string& explanation);
