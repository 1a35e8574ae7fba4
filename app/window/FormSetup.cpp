// The window's set-up as one value (WindowSetup.h): taken from the controls, the chart menu's
// switches and the two windows of their own, and put back into them.
#include <QCheckBox>
#include <QComboBox>

#include "Classroom.h"
#include "Explorer.h"
#include "ParamLetters.h"
#include "Presentation.h"
#include "QuendraForm.h"
#include "RunInputs.h"
#include "SeparationWindow.h"

// Reads the set-up from the controls without changing them. If the number fields do not convert,
// the result carries the error and no set-up at all.
TSetupTaken TForm1::Setup() const {
  const TRunInputsResult converted = ConvertRunInputs(
      FNumberLocale,
      {Edit1->text(), Edit2->text(), Edit3->text(), Edit5->text(), Edit6->text(), Edit7->text()});
  if (!converted.inputs) return {std::nullopt, converted.error};
  const TRunInputs& in = *converted.inputs;
  // What no window shows stays as the last set-up applied left it.
  TWindowSetup setup = FSetupBase;
  setup.formula = TermEdit1->text().toUtf8().toStdString();
  // The base may hold letters of an earlier formula: with a and b there and only a in use now, b
  // must not survive.
  setup.params.clear();
  const TTBaum& formula = TermEdit1->Formula();
  for (const char letter : UsedParamLetters(formula))
    setup.params[letter] = ParamValue(formula, letter);
  setup.starts = in.starts;
  for (int i = 0; i < kOrbits; ++i) setup.orbitsOn[i] = OrbitOn(i);
  setup.iterations = in.steps;
  setup.noteLength = in.length;
  setup.noteRange = in.range;
  setup.markParting = FChartMenu->PartingAction->isChecked();
  setup.threeVoices = FChartMenu->ThreeVoicesAction->isChecked();
  setup.thickLines = FClassroom->ThickLinesAction->isChecked();
  setup.presentation = FPresenting;
  setup.markResets = FMarkResetsAction->isChecked();
  setup.precisionShadow = FChartMenu->PrecisionShadowAction->isChecked();
  // A window held in a visible presentation panel counts as open too.
  setup.separation.open = FSeparationWindow != nullptr && FSeparationWindow->isVisible();
  setup.explorer.open = FExplorer != nullptr && FExplorer->isVisible();
  // Taken even while the explorer is hidden. With no letter chosen, the base's letter, range and
  // value stay.
  if (FExplorer != nullptr && FExplorer->Letter() != '\0') {
    setup.explorer.letter = FExplorer->Letter();
    setup.explorer.from = FExplorer->From();
    setup.explorer.to = FExplorer->To();
    setup.explorer.value = FExplorer->Value();
  }
  return {setup, {}};
}

// Puts a set-up into the controls, keeping it as the base from which Setup starts.
void TForm1::ApplySetup(const TWindowSetup& setup) {
  FSetupBase = setup;
  TermEdit1->setText(QString::fromStdString(setup.formula));
  // The text is set and checked before the values are written, since they go into the formula the
  // edit holds at that moment.
  TermEdit1->CheckTerm();
  for (const auto& [letter, value] : setup.params) TermEdit1->Formula().SetParam(letter, value);
  QLineEdit* const starts[kOrbits] = {Edit1, Edit2, Edit3};
  for (int i = 0; i < kOrbits; ++i) {
    // Written in the same locale that Setup uses to read the field back.
    starts[i]->setText(StartValueText(FNumberLocale, setup.starts[i]));
    OrbitSwitch(i).setChecked(setup.orbitsOn[i]);
  }
  Edit5->setText(QString::number(setup.iterations));
  Edit6->setText(QString::number(setup.noteLength));
  Edit7->setText(QString::number(setup.noteRange));
  FChartMenu->PartingAction->setChecked(setup.markParting);
  FChartMenu->ThreeVoicesAction->setChecked(setup.threeVoices);
  FClassroom->ThickLinesAction->setChecked(setup.thickLines);
  // If this changes the switch, its toggled handler also saves the choice in the user's settings.
  FMarkResetsAction->setChecked(setup.markResets);
  FChartMenu->PrecisionShadowAction->setChecked(setup.precisionShadow);
  // A set-up without the window does not close one already open.
  if (setup.separation.open) OpenSeparation();
  if (setup.explorer.open) {
    OpenExplorer();
    // OpenExplorer has made the explorer by now, directly or through its presentation panel. A
    // letter it does not list gives -1, and its letter, range and value stay untouched.
    const int index = FExplorer->Letters().indexOf(QLatin1Char(setup.explorer.letter));
    if (index >= 0) {
      // The letter comes first because the range and value belong to it.
      FExplorer->LetterBox()->setCurrentIndex(index);
      FExplorer->SetRange(setup.explorer.from, setup.explorer.to);
      FExplorer->SetValue(setup.explorer.value);
    }
  }
  // Asked for, the presentation starts; a set-up without it leaves the window as it is.
  if (setup.presentation) SetPresenting(true);
  if (FPresenting) Presentation().Refresh();
  RedrawChart();
}
