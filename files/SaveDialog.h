// The desktop's save dialog, shown without holding up a run: window-modal, without a loop of its
// own.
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

void OpenDesktopDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                       const QString& filters, TSaveChosen chosen);

// Where save dialogs start until the user has chosen a folder: the documents folder, or home.
QString DefaultSaveFolder();
