// The chart's context menu and what its entries do: copy and save the picture, save the values
// and the notes of the last run, mark where the notes part, play the orbits as three voices. The
// two switches are remembered between program starts. It also keeps the notes of the last run and
// watches each step for the parting, through the hooks the run calls.
#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "NoteLog.h"
#include "PartingMarker.h"

class TForm1;
class TOrbitReadoutTip;
class TPartingMarkerView;

class TChartMenu : public QObject {
  Q_OBJECT

 public:
  explicit TChartMenu(TForm1& form);
  ~TChartMenu() override;

  // Fills `menu` with the entries, the built-in ones first, then those added below. A right-button
  // press on the chart pops up a menu filled by this.
  void FillMenu(QMenu& menu);
  // Another part of the window adds entries of its own after the built-in ones.
  void AddMenuEntries(std::function<void(QMenu&)> addEntries);

  QAction* CopyImageAction;
  QAction* SaveImageAction;
  QAction* SaveValuesAction;
  QAction* SaveNotesAction;
  QAction* PartingAction;      // checkable
  QAction* ThreeVoicesAction;  // checkable

  // The desktop's save dialog: shown without holding up a run, it calls `chosen` with the path and
  // the chosen filter when the user accepts, and not at all otherwise. Tests put in their own.
  using SaveDialog = std::function<void(
      const QString& caption, const QString& suggestedPath, const QString& filters,
      std::function<void(const QString& path, const QString& selectedFilter)> chosen)>;
  void SetSaveDialog(SaveDialog dialog);

  // What the entries do once a path is chosen; a failure is shown in the window's error box.
  void SaveImageTo(const QString& path, const QString& selectedFilter = QString());
  void SaveValuesTo(const QString& path);
  void SaveNotesTo(const QString& path);

  // Hooks of the run. At the start of each run (nested ones too); the outermost starts the notes.
  void RunStarted();
  // The channel orbit 0, 1 or 2 plays on now.
  std::uint8_t Channel(int orbit) const;
  // After the note-ons of step n: which orbits sounded and the notes they played.
  void StepSounded(std::int32_t n, const std::array<bool, 3>& sounding,
                   const std::array<std::uint8_t, 3>& notes);

  const TNoteLog& NoteLog() const { return FNoteLog; }
  const TPartingMarker& Marker() const { return FMarker; }
  TPartingMarkerView& MarkerView() { return *FMarkerView; }
  TOrbitReadoutTip& Readout() { return *FReadout; }

 private:
  void PopUp(QPoint global);
  QImage ChartAsShown();
  // The chart as shown with the legend of its formula and orbits below it.
  QImage PictureWithLegend();
  void AskPath(const QString& caption, const QString& fileName, const QString& filters,
               std::function<void(const QString&, const QString&)> save);
  void Report(const QString& path, const QString& failure);
  void SetPartingShown(bool on);
  void SetThreeVoices(bool on);

  TForm1& FForm;
  SaveDialog FSaveDialog;
  QString FFolder;  // where the last file went
  std::vector<std::function<void(QMenu&)>> FExtraEntries;
  TNoteLog FNoteLog;
  TPartingMarker FMarker;
  TPartingMarkerView* FMarkerView;
  TOrbitReadoutTip* FReadout;
  bool FThreeVoices = false;
};
