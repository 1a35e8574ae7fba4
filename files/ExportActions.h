// The entries every picture of the program offers in its context menu: "Copiar imaxe", "Gardar
// imaxe..." (PNG as shown, or SVG drawn anew) and "Gardar valores..." (CSV), and the save dialog
// behind them, which starts in the folder the last file went to. What is copied and how a chosen
// path is written stay with the owner: the chart adds a legend, the explorer's plots none. Both
// save through the program's one TLongSave, and the save entries are off while it is busy.
#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

#include "LongSave.h"
#include "SaveDialog.h"

struct TExportWays {
  QString fileName;               // what the save dialogs suggest, without extension
  std::function<QImage()> image;  // the picture "Copiar imaxe" puts on the clipboard
  TSaveChosen saveImage;          // writes the picture to the chosen path
  TSaveChosen saveValues;         // writes the values to the chosen path
};

// Whether a picture saved to `path` is to be an SVG drawing: the file name's extension decides; a
// name without one follows the filter chosen in the dialog.
bool ChoosesSvg(const QString& path, const QString& selectedFilter);

class TExportActions : public QObject {
  Q_OBJECT

 public:
  // The dialogs open over the window of `anchor`, as it is when they open.
  TExportActions(QWidget& anchor, TExportWays ways, TLongSave& saving, QObject* parent);

  void FillMenu(QMenu& menu);
  void SetSaveDialog(TSaveDialog dialog) { FSaveDialog = std::move(dialog); }
  // Asks for a path, suggesting `fileName` in the last folder used; when the user accepts, calls
  // `save` with the path and the chosen filter (once the dialog has closed) and remembers the
  // folder. A cancelled dialog does nothing.
  void AskPath(const QString& caption, const QString& fileName, const QString& filters,
               TSaveChosen save);
  // What a box says when a save failed: the file and the system's reason.
  static QString FailureText(const QString& path, const QString& reason);

  // The program's saves, one at a time.
  TLongSave& Saving() { return FSaving; }

  QAction* CopyImageAction;
  QAction* SaveImageAction;
  QAction* SaveValuesAction;

 private:
  void Retranslate();

  QWidget& FAnchor;
  TExportWays FWays;
  TLongSave& FSaving;
  TSaveDialog FSaveDialog;
  QString FFolder;  // where the last file went
};
