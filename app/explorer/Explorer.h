// TExplorer: the explorer window beside the main window. For one parameter letter of the main
// window's formula it shows the bifurcation diagram and λ(p) over a range of the letter, the
// cobweb diagram and a readout (λ, period) at the letter's current value, and sets that value in
// the main window's formula, so that a run hears it from its very next step.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "BackgroundWork.h"
#include "BifurcationView.h"
#include "CobwebView.h"
#include "LongSave.h"
#include "LyapunovView.h"
#include "MathEdit.h"
#include "PlotActions.h"
#include "Readout.h"
#include "RunDefaults.h"  // kOrbits, kDefaultSweepFrom
#include "SweepRange.h"
#include "SweepRunner.h"
#include "TermEdit.h"
#include "WrittenNumber.h"

// What the explorer reads of the main window.
struct TExplorerInputs {
  TTermEdit* formula = nullptr;              // its text is followed; its parameters are set
  std::array<QLineEdit*, kOrbits> starts{};  // the three starting values
  std::array<QColor, kOrbits> colours;       // the three orbits' colours
  QLocale locale;                            // the decimal separator of the values
  TLongSave* saving = nullptr;               // the program's saves, one at a time
  const QWidget* keepInSight = nullptr;      // the chart: the window opens covering little of it
};

class TExplorer : public QWidget {
  Q_OBJECT

 public:
  TExplorer(const TExplorerInputs& inputs, QWidget* parent = nullptr);
  ~TExplorer() override;

  // The letters the formula uses, in order; empty when none (or no formula compiled yet).
  QString Letters() const { return FLetters; }
  // The letter shown, or 0 when there is none.
  char Letter() const;
  // The value of the letter shown; setting it sets the main window's formula parameter.
  double Value() const { return FValue; }
  void SetValue(double value);
  // The range of the diagrams; each change can be taken back with "Atrás".
  double From() const { return FView.from; }
  double To() const { return FView.to; }
  void SetRange(double from, double to);
  void Back();
  // A sweep is being computed, or the ranges it needs.
  bool Computing() const { return FRunner.Busy() || FPlanner.Busy(); }
  // Work away from the window's thread whose result the window waits for: the range of a new
  // letter, the range of x of a sweep, the cobweb, the readout.
  bool Working() const { return FPlanner.Busy() || FCobwebWork.Busy() || FReadoutWork.Busy(); }
  // Whether the main window plays a run (the sweeps then leave it a core).
  void SetRunPlaying(bool playing) { FRunner.SetRunPlaying(playing); }
  const TSweepRunner& Sweeps() const { return FRunner; }
  // The formula's current text does not compile: what is shown is from the last one that did.
  bool Stale() const { return FStale; }

  // Lays the range's controls ("Desde", "ata", "Atrás") on a row of their own under the letter's,
  // so that the explorer fits a panel narrower than its window (the main window's presentation).
  void SetNarrow(bool narrow);

  // The controls and plots, for tests.
  QComboBox* LetterBox() const { return FLetterBox; }
  QSlider* ValueSlider() const { return FSlider; }
  QLineEdit* ValueEdit() const { return FValueEdit; }
  QLineEdit* FromEdit() const { return FFromEdit; }
  QLineEdit* ToEdit() const { return FToEdit; }
  QPushButton* BackButton() const { return FBackButton; }
  QLabel* Hint() const { return FHint; }
  QLabel* StaleNote() const { return FStaleNote; }
  // Shown while the range asked for was narrower than doubles can tell apart.
  QLabel* PrecisionNote() const { return FPrecisionNote; }
  QLabel* Readout() const { return FReadout; }
  TBifurcationView* Bifurcation() const { return FBifurcation; }
  TLyapunovView* LyapunovPlot() const { return FLyapunov; }
  TCobwebView* Cobweb() const { return FCobweb; }
  QComboBox* IterateBox() const { return FIterateBox; }
  QPushButton* StepButton() const { return FStepButton; }
  QSpinBox* TransientBox() const { return FTransientBox; }
  TPlotActions* BifurcationActions() const { return FBifurcationActions; }
  TPlotActions* LyapunovActions() const { return FLyapunovActions; }
  TPlotActions* CobwebActions() const { return FCobwebActions; }

  // Columns of a sweep, at least this many and one per pixel of the diagram.
  static constexpr int kMinColumns = 800;
  // The size the window asks for; a smaller screen gets what fits.
  static constexpr QSize kWantedSize{1200, 760};
  // It opens at that size (or what the screen has): its diagrams need it more than the chart
  // needs the room; only its place is chosen to cover as little of the chart as it can.
  static constexpr QSize kSmallestSize = kWantedSize;

 signals:
  // A sweep's last column has arrived, `milliseconds` after it was started.
  void SweepFinished(double milliseconds);
  // Every column of the sweep has been drawn at least once, from its quick sketch.
  void SweepSketched(double milliseconds);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct TView {
    double from = kDefaultSweepFrom, to = kDefaultSweepTo;  // the letter's range
    std::optional<std::pair<double, double>> x;  // the range of x; from the orbits when not set
  };

  void BuildControls();
  // Every text of the window in the language installed: at its making and at each change of
  // language; the readout and the diagram's note are said again from what they were made of.
  void Retranslate();
  void NameControls();
  void ShowReadout();
  void ShowEscapeNote();
  void AttachPlotActions();
  void PlaceOnScreen();
  void StepCobweb();
  void FormulaChanged();
  void StartsChanged();
  void LetterChosen(int index);
  void ShowView(const TView& asked, bool remember);
  void StartSweep();
  void RangeFound(const std::pair<std::string, char>& key, const TStartRange& start);
  void ScheduleRefresh();
  void Refresh();
  void ShowValue();
  void ShowRange();
  void ValueTyped();
  void RangeTyped();
  void SliderMoved(int position);
  std::array<std::optional<double>, kOrbits> Starts() const;
  double FirstStart() const;
  TWrittenNumber FirstStartWritten() const;
  std::pair<std::string, char> RangeKey(char letter) const;
  TFormulaSource FormulaSource() const;
  void SyncLocalParams();
  QString Number(double value) const;

  TExplorerInputs FIn;
  TTBaum FLocal;  // the explorer's own copy of the formula, compiled from the edit's text
  QString FLetters;
  double FValue = 0;
  bool FStale = false;
  // While the formula is being typed the stale note waits for a pause: shown and hidden at each
  // keystroke it would flicker, and every flicker lays the plots out anew.
  QTimer FStaleNoteDelay;
  TView FView;
  std::vector<TView> FHistory;
  // The last range of each letter of each formula.
  std::map<std::pair<std::string, char>, TValueRange> FRanges;
  bool FRefreshPending = false;
  bool FSweepPending = false;  // a sweep asked for while the window was hidden
  TSweepRunner FRunner;
  // The ranges (a new letter's, a sweep's range of x), the cobweb and the readout, each away from
  // the window's thread; a new request cancels the one before, and only the newest request's
  // result is shown. The cobweb has a thread of its own so that it never waits behind a long
  // period search of the readout.
  TBackgroundWork FPlanner;
  TBackgroundWork FCobwebWork;
  TBackgroundWork FReadoutWork;
  bool FRangePending = false;  // the letter's range is being found: no sweep until it is

  QComboBox* FLetterBox;
  QSlider* FSlider;
  QLineEdit* FValueEdit;
  QLineEdit* FFromEdit;
  QLineEdit* FToEdit;
  QGridLayout* FControlRows;  // the letter's row, then the range's beside or under it
  QHBoxLayout* FRangeRow;
  QPushButton* FBackButton;
  QLabel* FHint;
  QLabel* FStaleNote;
  QLabel* FPrecisionNote;
  QLabel* FReadout;
  std::optional<TReadout> FLastReadout;  // what the readout shows
  bool FEscapes = false;                 // the diagram's note: no orbit of the range stays bounded
  QLabel* FLetterLabel;
  QLabel* FFromLabel;
  QLabel* FToLabel;
  QLabel* FSkipLabel;
  TBifurcationView* FBifurcation;
  TLyapunovView* FLyapunov;
  TCobwebView* FCobweb;
  QComboBox* FIterateBox;
  QPushButton* FStepButton;
  QSpinBox* FTransientBox;
  int FCobwebSteps = -1;  // steps of the staircases shown; -1: all of them
  bool FPlaced = false;
  TPlotActions* FBifurcationActions;
  TPlotActions* FLyapunovActions;
  TPlotActions* FCobwebActions;
};
