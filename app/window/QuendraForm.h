// TForm1: the main window. It holds the formula, the three starting values with their switches,
// the run's settings, the three buttons, the help text and the chart; a run of the iteration
// happens inside the click of "Adiante!" and lets the window's messages through once per step.
//
// The window wires the parts that follow a run (RunObserver.h): the recorder of its messages, the
// voices, the parting marker, and whatever registers with Observers(). The chart's context menu
// (ChartMenu.h) holds the entries; the window tells it what they act on.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMargins>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ChartMenu.h"
#include "Classroom.h"
#include "IterationRun.h"
#include "MathImage.h"
#include "ResetRandom.h"
#include "RunObserver.h"
#include "RunRecorder.h"
#include "TermEdit.h"
#include "ThreeVoices.h"
#include "WindowSetup.h"

class TExplorer;
class TOrbitReadoutTip;
class TPartingMarkerView;
class QAction;
class TResetTicksView;
class TSeparationFollower;
class TSeparationWindow;
class TSilenceNote;
class TPrecisionShadowView;
class TPresentation;
struct TShadowInputs;

class TForm1 : public QWidget,
               private TRunWindow,
               private TChartMenuTarget,
               private TClassroomWindow {
  Q_OBJECT

 public:
  // `numberLocale` gives the decimal separator of the starting values, the user's by default.
  explicit TForm1(const QLocale& numberLocale = QLocale::system(), QWidget* parent = nullptr);
  ~TForm1() override;

  // The window's set-up as one value (FormSetup.cpp). Setup() fails with the run's message when an
  // edit does not convert; what no window shows (the separation window's letter and range, the
  // explorer's before it first opens) is what the last set-up applied said.
  TSetupTaken Setup() const override;
  void ApplySetup(const TWindowSetup& setup) override;

  // "Adiante!": a whole run (IterationRun.h), as a click on the button starts it.
  void Button1Click();

  // The standard error box: error icon, the application's title as caption, the message with a
  // full stop added. A window nobody watches, and tests, put in their own box.
  using ErrorBox = std::function<void(const QString& caption, const QString& message)>;
  void SetErrorBox(ErrorBox box);
  // The formula edit's beep and error dialog for a bad formula (TermEdit.h); a window nobody
  // watches puts in quiet ones. Empty functions restore the defaults.
  void SetFormulaErrorDialog(TTermEdit::ErrorDialog dialog, TTermEdit::Beep beep);

  // The millisecond counter the note wait spins on; a window nobody listens to, and tests, put in
  // their own.
  using MilliClock = std::function<std::uint32_t()>;
  void SetClock(MilliClock clock);

  // Where no MIDI output opened at start (`opened` false), says so in the chart's corner with the
  // start-up's report in its tooltip (SilenceNote.h); answers the note, or nullptr.
  TSilenceNote* ShowSilenceNote(bool opened, const std::vector<std::string>& report);

  // The extras for a class: the whole series, the wheel's zoom, thick lines, legends, lessons.
  TClassroom& Classroom() { return *FClassroom; }
  // The explorer window (bifurcation diagram, λ and cobweb); nullptr until first opened.
  TExplorer* Explorer() const { return FExplorer; }

 private:
  // Tests and benches reach the controls and the parts of a run through this one friend
  // (tests/support/FormControls.h); the program's own callers use the public functions above and
  // the small interfaces the window implements.
  friend class TForm1Controls;

  // Fixed colours of the help text and the legend; the orbits' own are OrbitColour (Orbits.h).
  static inline const QColor clGreen{0, 128, 0};
  static inline const QColor clWhite{255, 255, 255};

  // The twenty controls, owned by the window.
  QLabel* StaticText1;
  TTermEdit* TermEdit1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLabel* Label6;
  QLineEdit* Edit6;
  QLabel* Label5;
  QLineEdit* Edit5;
  QLabel* Label7;
  QLineEdit* Edit7;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

  // The chart and the orbits' point lists. A run replaces the lists but never leaves one missing.
  TMathImage* Chart = nullptr;
  std::unique_ptr<TFloatPointlist> Points1;
  std::unique_ptr<TFloatPointlist> Points2;
  std::unique_ptr<TFloatPointlist> Points3;

  // The window's own handlers (QuendraForm.cpp); the run itself is RunIterations (IterationRun.h).
  void FormCreate();
  void FormDestroy();
  void FormResize();
  void Button2Click();  // "Para!"
  void Button3Click();  // "&Saír": ends the program at once

  // The chart view (ChartView.cpp): redrawing from the point lists, panning, the hand pointer.
  void ChartMouseEnter(TMathImage* sender);
  void ChartMouseLeave(TMathImage* sender);
  void ChartMouseDown(TMathImage* sender, Qt::MouseButton button, TShiftState shift, int x, int y);
  void ChartMouseMove(TMathImage* sender, TShiftState shift, int x, int y);
  void ChartResize(TMathImage* sender);
  void RedrawChart() override;
  // Forgets the last run, as a new run's start does: its lists, its curves and every marker on the
  // chart and in the windows that follow runs. A run in progress is stopped first.
  void ForgetRun() override;

  // Orbit i (from 0): its check box and its current point list.
  QCheckBox& OrbitSwitch(int i) const;
  TFloatPointlist& OrbitPoints(int i) override;

  void ShowErrorBox(const QString& message) override;
  std::uint32_t ReadClock() const override { return FClock(); }
  // The run's random reset values; their state lasts as long as the window.
  TResetRandom& ResetRandom() override { return FResetRandom; }
  const QLocale& NumberLocale() const override { return FNumberLocale; }
  // How many runs are in progress (nested runs count each).
  int RunDepth() const override { return FRunDepth; }
  // "Para!" was pressed during the current run.
  bool StopRequested() const override { return FStopRequested; }
  // The parts that follow each run. Another one registers with Observers() and removes itself
  // before it goes; it is told after these.
  TRunObservers& Observers() override { return FObservers; }
  const TVoices& Voices() const override { return FVoices; }
  // "Sombra de precisión": the run's orbits in high precision, |double - shadow| per step and the
  // step where rounding parts each orbit from its true one.
  TPrecisionShadowView& PrecisionShadow() { return *FShadowView; }
  // The chart's context menu and the readout under the pointer.
  TChartMenu& ChartMenu() override { return *FChartMenu; }
  TOrbitReadoutTip& Readout() { return *FReadout; }

  // The presentation (F11): the window fills the screen with the chart, the explorer, the
  // separation plot and the lesson's explanation side by side (FormPresentation.cpp).
  void SetPresenting(bool on);
  TPresentation& Presentation() { return *FPresentation; }

 private slots:
  // Opens the explorer window (bifurcation diagram, λ and cobweb of the formula's parameter), or
  // brings it to the front. Ctrl+E anywhere in the window does the same.
  void OpenExplorer();
  // Opens the separation window (how the run's orbits part, step by step), or brings it to the
  // front. Ctrl+D anywhere in the window does the same.
  void OpenSeparation();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  // Sets every text of the window and of its menu's switches in the language installed: at its
  // making and at each change of language.
  void Retranslate();
  void SetTabOrder();
  void NameControls();
  void FitOuterSize();
  void RememberLowerPlaces();
  void LayoutTopAligned();
  // How much taller than its first size the user made the window.
  int GrownHeight() const;
  void WireChartEvents();
  void CreateRunFollowers();
  TShadowInputs ShadowInputs();
  void InstallExplorerShortcut();
  void InstallSeparationShortcut();
  void InstallPresentation();
  void MakeExplorer();
  void MakeSeparationWindow();

  // What a run needs of the window (IterationRun.h).
  QString FormulaText() const override;
  double Evaluate(double x) override;
  bool OrbitOn(int orbit) const override;
  void NewOrbitLists() override;
  TMathImage& ChartImage() override { return *Chart; }
  const QPen& OrbitPen(int orbit) const override;
  bool DashOverEarlier() const override;
  // With no note wait the steps come faster than a screen refreshes: the chart's repaints are then
  // let through at the screen's rate, and all at once when a run ends.
  void PaceChartUpdates(bool fastSteps) override;
  void ReleaseChartUpdates();

  // What the extras for a class and the lessons need (Classroom.h, LessonWindow.h).
  const TTBaum& Formula() const override { return TermEdit1->Formula(); }
  QString OrbitName(int orbit) const override;
  QWidget& DialogParent() override { return *this; }
  const QWidget* KeepInSight() const override { return Chart; }
  TLongSave& Saving() override { return FChartMenu->Saving(); }
  // What a lesson's worksheet shows (FormWorksheet.cpp).
  QImage ChartPictureWithLegend() override;
  std::vector<TWorksheetPlot> OpenPlots() override;

  // What the chart's menu acts on (ChartMenu.h).
  QImage ChartPicture() override;
  TChartLegend PictureLegend() override;
  std::vector<TChartOrbit> ShownOrbits() override;
  TPerOrbit<const TFloatPointlist*> OrbitLists() const override;
  const TMidiRecord& RunMessages() const override;
  void PointerLeftChart() override { ChartMouseLeave(Chart); }

  QLocale FNumberLocale;
  TWindowSetup FSetupBase;  // the last set-up applied, or the defaults
  ErrorBox FErrorBox;
  MilliClock FClock;
  TResetRandom FResetRandom;
  int FRunDepth = 0;
  bool FStopRequested = false;
  bool FFormulaRejected = false;  // in the runs in progress
  double FDragStartX = 0;
  double FDragCurrentX = 0;
  TRunObservers FObservers;
  TRunRecorder FRecorder;
  TVoices FVoices;
  TPartingMarkerView* FMarkerView = nullptr;    // a child of the chart
  TPrecisionShadowView* FShadowView = nullptr;  // a child of the chart
  TChartMenu* FChartMenu = nullptr;             // a child of the window
  TOrbitReadoutTip* FReadout = nullptr;         // a child of the window
  TClassroom* FClassroom = nullptr;             // a child of the window
  bool FQuitRequested = false;
  bool FHandCursor = false;
  // The window manager's frame that the client size was last fitted to, and that client size.
  QMargins FFittedFrame;
  QSize FFittedSize;
  // The stored places of the controls below the help text; they move down as the window grows.
  std::vector<std::pair<QWidget*, QRect>> FLowerPlaces;
  bool FPresenting = false;                // the presentation's layout holds the window
  TPresentation* FPresentation = nullptr;  // a child of the window
  QRect FNormalGeometry;                   // the window's place before the presentation
  Qt::WindowStates FNormalState;
  bool FLeavingFullScreen = false;  // until the manager has framed the window again
  bool FChartHeld = false;
  std::chrono::steady_clock::time_point FChartShownAt{};
  TExplorer* FExplorer = nullptr;                   // a window of its own, owned by this one
  std::unique_ptr<TRunObserver> FExplorerObserver;  // tells the explorer when a run plays
  std::unique_ptr<TSeparationFollower> FSeparation;
  std::unique_ptr<TRunObserver> FSeparationObserver;  // tells the follower of each run
  TSeparationWindow* FSeparationWindow = nullptr;     // a window of its own, owned by this one
  TResetTicksView* FResetTicks = nullptr;             // a child of the chart
  QAction* FMarkResetsAction = nullptr;
};
