// The program's command line: its own long options, Qt's options passed on to Qt, nothing else.
// Read before anything starts, so that help, version and the sound list need neither a sound
// device nor a display. No Qt.
#pragma once

#include <string>

struct CommandLine {
  enum Action { Run, Help, Version, ListSound, Worksheet, Wrong } action = Run;
  std::string wrong;      // for Wrong: what was wrong, for example "unknown option '--foo'"
  std::string lesson;     // for Run: a lesson file to open at start, or empty; for Worksheet: its
                          // lesson file
  std::string worksheet;  // for Worksheet: the PDF to write
  bool answers = false;   // for Worksheet: with the answers and the teacher's notes
};

// Qt's own options (-platform offscreen, -style=fusion, ...) are accepted and left in argv for the
// application object, which takes them out itself. The first of --help, --version, --list-sound
// and --worksheet LESSON OUT decides; an unknown option makes the line Wrong, and so does
// --answers without --worksheet. One argument that is no option names a lesson file; a second one
// (or one beside --worksheet) makes the line Wrong.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// The usage text, ending in a newline.
std::string Usage();
