// The chart's context menu: copy and save the picture, save the values and the notes of the last
// run, the remembered switches, and the entries other parts of the window add. The menu holds the
// entries only; what they act on comes from its window (TChartMenuTarget), what a switch does from
// whoever added it.
#pragma once

#include <QAction>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ExportActions.h"

#include "LongSave.h"
#include "MidiFile.h"
#include "OrbitExport.h"
#include "RunObserver.h"

class TMathImage;
class TFloatPointlist;

// What the menu's entries act on.
class TChartMenuTarget {
 public:
  virtual ~TChartMenuTarget() = default;
  // The chart as shown, with the repaints a quick run holds back.
  virtual QImage ChartPicture() = 0;
  // The legend a picture of the chart carries below it: none by default.
  virtual TChartLegend PictureLegend() { return {}; }
  // The orbits the chart shows (those switched on), as a redraw draws them.
  virtual std::vector<TChartOrbit> ShownOrbits() = 0;
  virtual TPerOrbit<const TFloatPointlist*> OrbitLists() const = 0;
  // The MIDI messages of the last run.
  virtual const TMidiRecord& RunMessages() const = 0;
  virtual void ShowErrorBox(const QString& message) = 0;
  // The menu covers the chart: the pointer is no longer over it.
  virtual void PointerLeftChart() = 0;
  // The decimal separator of the numbers the window shows.
  virtual const QLocale& NumberLocale() const = 0;
};

class TChartMenu : public QObject {
  Q_OBJECT

 public:
  TChartMenu(QWidget& window, TMathImage& chart, TChartMenuTarget& target);

  // Fills `menu` with the entries: the built-in ones, the switches, then those added below. A
  // right-button press on the chart pops up a menu filled by this.
  void FillMenu(QMenu& menu);
  // Another part of the window adds entries of its own after the built-in ones.
  void AddMenuEntries(std::function<void(QMenu&)> addEntries);

  // The menu over the chart's top left corner with its first entry chosen, as the keyboard opens
  // it: the menu key or Shift+F10 on the focused chart (the chart takes the focus from a click, not
  // from Tab), or the window's own key for it.
  void PopUpFromKeyboard();

  // A checkable entry remembered between program starts in the user's settings under `key` (on
  // Linux ~/.config/Quendra/Quendra.conf), shown after the earlier switches; off until the user
  // switches it on. It starts checked as stored, without calling `toggled`: the caller takes the
  // starting state from the action. Each later toggle stores the state, then calls `toggled`. Its
  // text is the caller's to set, and to set again when the language changes.
  QAction* AddSwitch(const QString& key, std::function<void(bool)> toggled);

  QAction* CopyImageAction;
  QAction* SaveImageAction;
  QAction* SaveValuesAction;
  QAction* SaveNotesAction;
  QAction* PartingAction = nullptr;  // the window's switches, once added
  QAction* ThreeVoicesAction = nullptr;
  QAction* PrecisionShadowAction = nullptr;

  // The desktop's save dialog: shown without holding up a run, it calls `chosen` with the path and
  // the chosen filter when the user accepts, and not at all otherwise. Tests put in their own.
  using SaveDialog = TSaveDialog;
  void SetSaveDialog(SaveDialog dialog);

  // What the entries do once a path is chosen; a failure is shown in the window's error box.
  void SaveImageTo(const QString& path, const QString& selectedFilter = QString());
  void SaveValuesTo(const QString& path);
  void SaveNotesTo(const QString& path);

  // The program's saves, one at a time (the explorer's and the lessons' too): the window starts no
  // run and ends only after the one under way.
  TLongSave& Saving() { return *FSaving; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Retranslate();
  QMenu* PopUp(QPoint global);
  // The chart as shown with the legend of its formula and orbits below it.
  QImage PictureWithLegend();
  void Report(const QString& path, const QString& failure);
  // The notes' save box says when the run was too long for all of its notes to be kept.
  QString NotesCaption() const;

  TMathImage& FChart;
  TChartMenuTarget& FTarget;
  TLongSave* FSaving;        // a child of the window
  TExportActions* FExports;  // the picture's and the values' entries, and the save dialog
  std::vector<QAction*> FSwitches;
  std::vector<std::function<void(QMenu&)>> FExtraEntries;
};
