// What tests and benches reach inside the main window: its twenty controls, the chart and the
// orbits' point lists, and the parts of a run that only a test looks into. The window keeps all of
// it private and names this class its one friend; the program itself goes through the window's
// public functions and the small interfaces it implements.
//
//   FormControls(form).Edit5->setText(QStringLiteral("200"));
//   FormControls(form).Button1->click();
#pragma once

#include <QAction>
#include <memory>

#include "QuendraForm.h"

class TForm1Controls {
 public:
  explicit TForm1Controls(TForm1& form) : FForm(form) {}

  QLabel* StaticText1() const { return FForm.StaticText1; }
  TTermEdit* TermEdit1() const { return FForm.TermEdit1; }
  QCheckBox* CheckBox1() const { return FForm.CheckBox1; }
  QCheckBox* CheckBox2() const { return FForm.CheckBox2; }
  QCheckBox* CheckBox3() const { return FForm.CheckBox3; }
  QLabel* Label1() const { return FForm.Label1; }
  QLabel* Label2() const { return FForm.Label2; }
  QLabel* Label3() const { return FForm.Label3; }
  QLineEdit* Edit1() const { return FForm.Edit1; }
  QLineEdit* Edit2() const { return FForm.Edit2; }
  QLineEdit* Edit3() const { return FForm.Edit3; }
  QLabel* Label6() const { return FForm.Label6; }
  QLineEdit* Edit6() const { return FForm.Edit6; }
  QLabel* Label5() const { return FForm.Label5; }
  QLineEdit* Edit5() const { return FForm.Edit5; }
  QLabel* Label7() const { return FForm.Label7; }
  QLineEdit* Edit7() const { return FForm.Edit7; }
  QPushButton* Button1() const { return FForm.Button1; }
  QPushButton* Button2() const { return FForm.Button2; }
  QPushButton* Button3() const { return FForm.Button3; }

  TMathImage* Chart() const { return FForm.Chart; }
  std::unique_ptr<TFloatPointlist>& Points1() const { return FForm.Points1; }
  std::unique_ptr<TFloatPointlist>& Points2() const { return FForm.Points2; }
  std::unique_ptr<TFloatPointlist>& Points3() const { return FForm.Points3; }

  // Orbit i (from 0): its check box and its current point list.
  QCheckBox& OrbitSwitch(int i) const { return FForm.OrbitSwitch(i); }
  TFloatPointlist& OrbitPoints(int i) const { return FForm.OrbitPoints(i); }

  void RedrawChart() const { FForm.RedrawChart(); }
  // The window's standard error box, through what SetErrorBox put in.
  void ShowErrorBox(const QString& message) const { FForm.ShowErrorBox(message); }
  void ForgetRun() const { FForm.ForgetRun(); }
  // The world x grabbed by the last press on the chart, and where the pointer dragged it since.
  double DragStartX() const { return FForm.FDragStartX; }
  double DragCurrentX() const { return FForm.FDragCurrentX; }

  TResetRandom& ResetRandom() const { return FForm.FResetRandom; }
  const QLocale& NumberLocale() const { return FForm.FNumberLocale; }
  int RunDepth() const { return FForm.FRunDepth; }
  bool StopRequested() const { return FForm.FStopRequested; }
  TRunObservers& Observers() const { return FForm.FObservers; }
  TRunRecorder& Recorder() const { return FForm.FRecorder; }
  TPartingMarkerView& MarkerView() const { return *FForm.FMarkerView; }
  TPrecisionShadowView& PrecisionShadow() const { return *FForm.FShadowView; }
  TChartMenu& ChartMenu() const { return *FForm.FChartMenu; }
  TOrbitReadoutTip& Readout() const { return *FForm.FReadout; }
  // The chart menu's switch "Marcar os reinicios" (remembered), and the ticks it shows.
  QAction* MarkResetsAction() const { return FForm.FMarkResetsAction; }
  TResetTicksView* ResetTicks() const { return FForm.FResetTicks; }

  void OpenExplorer() const { FForm.OpenExplorer(); }
  void OpenSeparation() const { FForm.OpenSeparation(); }
  TSeparationWindow* SeparationWindow() const { return FForm.FSeparationWindow; }
  // Follows every run for the separation window, open or not.
  TSeparationFollower& SeparationFollower() const { return *FForm.FSeparation; }

  void SetPresenting(bool on) const { FForm.SetPresenting(on); }
  bool Presenting() const { return FForm.FPresenting; }
  TPresentation& Presentation() const { return *FForm.FPresentation; }

 private:
  TForm1& FForm;
};

inline TForm1Controls FormControls(TForm1& form) {
  return TForm1Controls(form);
}
inline TForm1Controls FormControls(TForm1* form) {
  return TForm1Controls(*form);
}
inline TForm1Controls FormControls(const std::unique_ptr<TForm1>& form) {
  return TForm1Controls(*form);
}
