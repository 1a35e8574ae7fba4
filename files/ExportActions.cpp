/*
 * Builds the copy and save actions for a picture and routes each to the functions its owner
 * supplied. A save action goes through AskPath, which opens the replaceable save dialog, and the
 * dialog's answer updates the remembered folder before the owner's writer runs. The busy signal of
 * the shared TLongSave switches both save actions off and on; copying stays available.
 */
#include "ExportActions.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "Language.h"

bool ChoosesSvg(const QString& path, const QString& selectedFilter) {
  // "a.SVG" is an SVG and "a.png" a PNG whatever the filter; "a" or "a.v2" is an SVG only under
  // the SVG filter.
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("svg") ||
         (suffix != QLatin1String("png") &&
          selectedFilter.contains(QLatin1String("*.svg"), Qt::CaseInsensitive));
}

TExportActions::TExportActions(QWidget& anchor, TExportWays ways, TLongSave& saving,
                               QObject* parent)
    : QObject(parent),
      FAnchor(anchor),
      FWays(std::move(ways)),
      FSaving(saving),
      FFolder(DefaultSaveFolder()) {
  FSaveDialog = [this](const QString& caption, const QString& suggestedPath, const QString& filters,
                       TSaveChosen chosen) {
    OpenDesktopDialog(FAnchor.window(), caption, suggestedPath, filters, std::move(chosen));
  };
  CopyImageAction = new QAction(this);
  SaveImageAction = new QAction(this);
  SaveValuesAction = new QAction(this);
  Retranslate();
  FollowLanguage(anchor, *this, [this] { Retranslate(); });
  connect(CopyImageAction, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setImage(FWays.image()); });
  connect(SaveImageAction, &QAction::triggered, this, [this] {
    AskPath(tr("Gardar imaxe"), FWays.fileName + QStringLiteral(".png"),
            tr("Imaxe PNG (*.png);;Imaxe SVG (*.svg)"), FWays.saveImage);
  });
  connect(SaveValuesAction, &QAction::triggered, this, [this] {
    AskPath(tr("Gardar valores"), FWays.fileName + QStringLiteral(".csv"),
            tr("Valores CSV (*.csv)"), FWays.saveValues);
  });
  // One save at a time: a second is not offered while one is under way.
  const auto offer = [this](bool busy) {
    SaveImageAction->setEnabled(!busy);
    SaveValuesAction->setEnabled(!busy);
  };
  // BusyChanged reports only changes, so the state at construction is read here: these actions may
  // be created while a save is already running.
  offer(FSaving.Busy());
  connect(&FSaving, &TLongSave::BusyChanged, this, offer);
}

void TExportActions::Retranslate() {
  CopyImageAction->setText(tr("Copiar imaxe"));
  SaveImageAction->setText(tr("Gardar imaxe..."));
  SaveValuesAction->setText(tr("Gardar valores..."));
}

void TExportActions::FillMenu(QMenu& menu) {
  menu.addAction(CopyImageAction);
  menu.addAction(SaveImageAction);
  menu.addAction(SaveValuesAction);
}

void TExportActions::AskPath(const QString& caption, const QString& fileName,
                             const QString& filters, TSaveChosen save) {
  FSaveDialog(caption, QDir(FFolder).filePath(fileName), filters,
              [this, save = std::move(save)](const QString& path, const QString& filter) {
                if (path.isEmpty()) return;
                // Remembered before the writer runs, so the folder is kept even when the save then
                // fails or is cancelled.
                FFolder = QFileInfo(path).absolutePath();
                save(path, filter);
              });
}

QString TExportActions::FailureText(const QString& path, const QString& reason) {
  // Both values go into one arg() call, so a "%2" inside the path is not taken for a placeholder.
  return tr("Non se puido gardar %1: %2").arg(QDir::toNativeSeparators(path), reason);
}
