#include "SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

void OpenDesktopDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                       const QString& filters, TSaveChosen chosen) {
  auto* dialog = new QFileDialog(parent, caption, suggestedPath, filters);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(
      dialog, &QFileDialog::fileSelected, dialog,
      [dialog, chosen](const QString& path) { chosen(path, dialog->selectedNameFilter()); });
  // Window-modal, without a loop of its own: a run goes on playing while the user chooses.
  dialog->open();
}

QString DefaultSaveFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return folder;
}
