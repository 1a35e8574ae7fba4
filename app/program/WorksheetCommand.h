// `quendra --worksheet LESSON.quendra OUT.pdf [--answers]`: a lesson's worksheet without a window
// on any screen and without sound.
#pragma once

#include "CommandLine.h"

// Opens the lesson in a window drawn off screen (Qt's offscreen platform), runs its set-up at once
// (the note waits end at once, no note is sent), waits for the explorer's diagrams when the lesson
// opens the explorer, and writes the worksheet (Worksheet.h). Answers 0, or 2 with the reason on
// standard error: a lesson that does not read (its file, line and reason) or a PDF that cannot be
// written. What the run's error box would say goes to standard error too, and the sheet is written.
int WorksheetCommand(int argc, char** argv, const CommandLine& line);
