// A lesson's words in the window's language. The built-in lessons are written in Galician and their
// translations are the window's ("BuiltInLessons" in the translations, made from the lesson files
// themselves by translations/translations.py): the files stay the same in every language, and a
// lesson file of the user's shows as written, unless its words are a built-in lesson's. Long texts
// are translated paragraph by paragraph (paragraphs part at a blank line).
#pragma once

#include <QString>
#include <string>

#include "Lesson.h"

// The lesson with its title, explanation, questions, answers and notes as the window shows them;
// its set-up as it was. Only for showing: a lesson saved keeps the words its file had.
TLesson ShownLesson(TLesson lesson);

// One text of a lesson in the window's language, paragraph by paragraph.
std::string ShownLessonText(const std::string& text);
