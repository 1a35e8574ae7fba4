#pragma once
// Qt's own texts (the file dialog's labels and buttons, message boxes' buttons, the line edits'
// right-click menu, the progress window's "Cancelar") in the window's language.
//
// Debian's Qt ships no Galician, so the project keeps its own translation of the texts the
// program shows (qt_gl.ts, compiled by lrelease into the program's resources). For any other
// language the translation that Qt itself ships (qtbase_LANG.qm in Qt's translations folder) is
// used where it exists.
//
// InstallQtTexts must run after the QApplication is made and before the first window opens; the
// translator it installs lives as long as the application. It returns false, and installs nothing,
// when no translation for the language can be loaded (the texts then stay Qt's English).

#include <QString>

bool InstallQtTexts(const QString& language);
