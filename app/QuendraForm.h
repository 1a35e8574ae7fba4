// TForm1: the program's one window. It holds the formula, the three starting values with their
// switches, the run's settings, the three buttons, the help text and the chart; a run of the
// iteration happens inside the click of "Adiante!" and lets the window's messages through once per
// step.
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

#include "MathImage.h"
#include "ResetRandom.h"
#include "TermEdit.h"

class TChartMenu;
class TExplorer;
class TSeparationFollower;
class TSeparationWindow;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Fixed colours of the orbits and the legend.
  static inline const QColor clNavy{0, 0, 128};
  static inline const QColor clMaroon{128, 0, 0};
  static inline const QColor clTeal{0, 128, 128};
  static inline const QColor clGreen{0, 128, 0};
  static inline const QColor clWhite{255, 255, 255};
  static inline const QColor clGray{128, 128, 128};

  // `numberLocale` gives the decimal separator of the starting values, the user's by default.
  explicit TForm1(const QLocale& numberLocale = QLocale::system(), QWidget* parent = nullptr);
  ~TForm1() override;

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

  // The window's own fields. A run replaces the point lists but never leaves one missing.
  bool StopRequested = false;
  TMathImage* Chart = nullptr;
  std::unique_ptr<TFloatPointlist> Points1;
  std::unique_ptr<TFloatPointlist> Points2;
  std::unique_ptr<TFloatPointlist> Points3;
  double DragStartX = 0;
  double DragCurrentX = 0;

  // The window's own handlers (QuendraForm.cpp); the run itself is RunIterations (IterationRun.h).
  void FormCreate();
  void FormDestroy();
  void FormResize();
  void Button1Click();  // "Adiante!": a whole run
  void Button2Click();  // "Para!"
  void Button3Click();  // "&Saír": ends the program at once

  // The chart view (ChartView.cpp): redrawing from the point lists, panning, the hand pointer.
  void ChartMouseEnter(TMathImage* sender);
  void ChartMouseLeave(TMathImage* sender);
  void ChartMouseDown(TMathImage* sender, Qt::MouseButton button, TShiftState shift, int x, int y);
  void ChartMouseMove(TMathImage* sender, TShiftState shift, int x, int y);
  void ChartResize(TMathImage* sender);
  void RedrawChart();

  // The standard error box: error icon, the application's title as caption, the message with a
  // full stop added. Tests put in their own box.
  using ErrorBox = std::function<void(const QString& caption, const QString& message)>;
  void SetErrorBox(ErrorBox box);
  void ShowErrorBox(const QString& message);

  // The millisecond counter the note wait spins on; tests put in their own.
  using MilliClock = std::function<std::uint32_t()>;
  void SetClock(MilliClock clock);
  std::uint32_t ReadClock() const { return FClock(); }

  // The run's random reset values; their state lasts as long as the window.
  TResetRandom& ResetRandom() { return FResetRandom; }

  const QLocale& NumberLocale() const { return FNumberLocale; }

  // The chart's context menu, the parting marker, the readout and the notes of the last run.
  TChartMenu& ChartMenu() { return *FChartMenu; }

  // How many runs are in progress (nested runs count each).
  int RunDepth() const { return FRunDepth; }

  // With no note wait the steps come faster than a screen refreshes: the chart's repaints are then
  // let through at the screen's rate, and all at once when a run ends.
  void PaceChartUpdates(bool fastSteps);
  void ReleaseChartUpdates();

 public slots:
  // Opens the explorer window (bifurcation diagram, λ and cobweb of the formula's parameter), or
  // brings it to the front. Ctrl+E anywhere in the window does the same.
  void OpenExplorer();

 public:
  TExplorer* Explorer() const { return FExplorer; }  // nullptr until first opened

 public slots:
  // Opens the separation window (how the run's orbits part, step by step), or brings it to the
  // front. Ctrl+D anywhere in the window does the same.
  void OpenSeparation();

 public:
  TSeparationWindow* SeparationWindow() const { return FSeparationWindow; }  // nullptr until opened
  // Follows every run for the separation window, open or not.
  TSeparationFollower& SeparationFollower() { return *FSeparation; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void FitOuterSize();
  void LayoutTopAligned();
  void WireChartEvents();
  void InstallExplorerShortcut();
  void InstallSeparationShortcut();

  QLocale FNumberLocale;
  ErrorBox FErrorBox;
  MilliClock FClock;
  TResetRandom FResetRandom;
  int FRunDepth = 0;
  TChartMenu* FChartMenu = nullptr;  // a child of the window
  bool FQuitRequested = false;
  bool FHandCursor = false;
  // The window manager's frame that the client size was last fitted to, and that client size.
  QMargins FFittedFrame;
  QSize FFittedSize;
  bool FChartHeld = false;
  std::chrono::steady_clock::time_point FChartShownAt{};
  TExplorer* FExplorer = nullptr;  // a window of its own, owned by this one
  std::unique_ptr<TSeparationFollower> FSeparation;
  TSeparationWindow* FSeparationWindow = nullptr;  // a window of its own, owned by this one
};
