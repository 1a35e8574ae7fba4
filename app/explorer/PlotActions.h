// What a right click and the pointer offer on one of the explorer's plots: "Copiar imaxe",
// "Gardar imaxe..." (PNG as shown, or SVG drawn anew), "Gardar valores..." (CSV of the plot's
// numbers), and a tooltip that reads the plot under the pointer. The plot takes the focus, and the
// menu key or Shift+F10 opens the same menu from the keyboard. The saves are the program's long
// saves (LongSave.h): one at a time, with a progress window and "Cancelar" when they take long.
#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ExportActions.h"
#include "LongSave.h"
#include "SaveDialog.h"

struct TPlotContents {
  QString fileName;       // the name the save dialogs suggest, without extension
  std::string csvHeader;  // "p,x"
  std::function<std::vector<std::vector<double>>()> rows;  // the plot's numbers, one row per line
  // The tooltip at a point of the widget; empty where there is nothing to read.
  std::function<QString(QPoint)> tipAt;
};

class TPlotActions : public QObject {
  Q_OBJECT

 public:
  // Takes the right clicks and tooltip events of `plot`; saves through `saving`.
  TPlotActions(QWidget& plot, TPlotContents contents, TLongSave& saving);

  void FillMenu(QMenu& menu) { FExports->FillMenu(menu); }
  // The plot's menu over its top left corner, its first entry chosen: the menu key or Shift+F10
  // on the focused plot.
  void PopUpFromKeyboard();
  void SetSaveDialog(TSaveDialog dialog) { FExports->SetSaveDialog(std::move(dialog)); }

  // The plot as shown, at the screen's pixel ratio.
  QImage Image() const;
  // What the entries do once a path is chosen: "" or the system's reason (kSaveCancelled when the
  // user stopped it).
  QString SaveImageTo(const QString& path, const QString& selectedFilter = QString()) const;
  QString SaveValuesTo(const QString& path) const;

  QAction* CopyImageAction;  // the entries, as TExportActions makes them
  QAction* SaveImageAction;
  QAction* SaveValuesAction;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PopUp(QPoint global);
  // A failed save ("" is none) in a box over the plot's window.
  void Report(const QString& path, const QString& failure) const;

  QWidget& FPlot;
  TPlotContents FContents;
  TExportActions* FExports;
};
