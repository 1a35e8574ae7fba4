// A lesson's texts as the program shows them: the set-up in words (in the editor and on the
// worksheet) and the lesson as one Markdown text (in its explanation window, the editor's view and
// the worksheet), so that every place says the same.
#pragma once

#include <QLocale>
#include <QString>

#include "Lesson.h"

// "f(x) = R*x*(1-x); R = 4; 1º x₀ = 0,4; 2º x₀ = 0,4000001; 60 pasos; ...": the formula, its
// parameters, the switched-on orbits' starts, the steps, the notes, and the explorer's letter and
// range when it opens. Numbers as the window writes them in `locale`.
QString SetupInWords(const TWindowSetup& setup, const QLocale& locale);

// The explanation, then the questions as a numbered list; with `teacher`, each answer under its
// question and the teacher's notes at the end. Without the title.
QString LessonMarkdown(const TLesson& lesson, bool teacher);

// The heading of the questions and the word before each answer, as every view writes them.
QString QuestionsHeading();
QString AnswerWord();
QString NotesHeading();
