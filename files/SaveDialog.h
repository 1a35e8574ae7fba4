// The desktop's file dialogs, shown without holding up a run: window-modal, without a loop of their
// own. The choice is handed on only once the dialog has closed and its accept() has returned to
// the message loop, so that what it starts (a long save that lets messages through, a lesson that
// opens windows) never runs inside the dialog, which may then go at any time.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// Calls `chosen` with the path and the chosen filter when the user accepts, and not at all
// otherwise.
using TSaveChosen = std::function<void(const QString& path, const QString& selectedFilter)>;
// The dialog as a value, so that tests can put in their own.
using TSaveDialog = std::function<void(const QString& caption, const QString& suggestedPath,
                                       const QString& filters, TSaveChosen chosen)>;

struct TFileDialogKind {
  bool save = true;       // a name to save to, or an existing file to open
  QString defaultSuffix;  // added to a name typed without one
};

// `chosen` is called from the message loop after the dialog has closed, and not at all when
// `parent` has gone by then.
void OpenDesktopDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                       const QString& filters, TSaveChosen chosen,
                       const TFileDialogKind& kind = {});

// Where file dialogs start until the user has chosen a folder: the documents folder, or home.
QString DefaultSaveFolder();
