#include "SaveDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <memory>
#include <optional>
#include <utility>

void OpenDesktopDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                       const QString& filters, TSaveChosen chosen, const TFileDialogKind& kind) {
  auto* dialog = new QFileDialog(parent, caption, suggestedPath, filters);
  dialog->setAcceptMode(kind.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(kind.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!kind.defaultSuffix.isEmpty()) dialog->setDefaultSuffix(kind.defaultSuffix);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // fileSelected comes from inside the dialog's accept(), before it closes: the choice is only
  // noted there, and handed on from the message loop once the dialog has finished.
  auto choice = std::make_shared<std::optional<std::pair<QString, QString>>>();
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                   [dialog, choice](const QString& path) {
                     *choice = std::pair(path, dialog->selectedNameFilter());
                   });
  QObject* const context = parent != nullptr ? static_cast<QObject*>(parent) : qApp;
  QObject::connect(dialog, &QDialog::finished, context,
                   [context, choice, chosen = std::move(chosen)](int result) {
                     if (result != QDialog::Accepted || !*choice) return;
                     QMetaObject::invokeMethod(
                         context, [chosen, path = **choice] { chosen(path.first, path.second); },
                         Qt::QueuedConnection);
                   });
  // Window-modal, without a loop of its own: a run goes on playing while the user chooses.
  dialog->open();
}

QString DefaultSaveFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return folder;
}
