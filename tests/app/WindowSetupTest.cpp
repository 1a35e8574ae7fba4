// The window's set-up as one value: what ApplySetup puts into the window, Setup reads back, and
// the window's own defaults are the set-up's.
#include "ChartMenu.h"
#include "Classroom.h"
#include "Explorer.h"
#include "FormFixture.h"
#include "SeparationWindow.h"

namespace {

using WindowSetupTest = FormTest;

TWindowSetup Taken(const TForm1& form) {
  const TSetupTaken taken = form.Setup();
  EXPECT_TRUE(taken.setup) << taken.error.toStdString();
  return taken.setup.value_or(TWindowSetup{});
}

TEST_F(WindowSetupTest, AFreshWindowHasTheDefaultSetUp) {
  EXPECT_EQ(Taken(*form), TWindowSetup{});
}

TEST_F(WindowSetupTest, ASetUpAppliedIsTheSetUpReadBack) {
  // Nearly every value here differs from its neighbours, so that two fields swapped on the way
  // would show. The second start is the double just above 0.3, which needs all 17 digits to come
  // back unchanged.
  TWindowSetup everything;
  everything.formula = "R*x*(1-x)+A/1000";
  everything.params = {{'A', 0.25}, {'R', 3.56}};
  everything.starts = {0.1, 0.30000000000000004, -0.7};
  everything.orbitsOn = {false, true, true};
  everything.iterations = 321;
  everything.noteLength = 17;
  everything.noteRange = -25;
  everything.markParting = everything.threeVoices = everything.markResets = true;
  everything.precisionShadow = everything.thickLines = true;
  everything.explorer = {true, 'R', 3.1, 3.9, 3.56};
  everything.separation = {true, 'A', -1, 1, 0.25};

  // The same window takes this one second, so the switches set by the first have to go off again,
  // not merely stay off. The starts, numbers, explorer and separation stay as copied.
  TWindowSetup switchedOff = everything;
  switchedOff.formula = "3,9*x*(1-x)";
  switchedOff.params.clear();
  switchedOff.orbitsOn = {true, false, false};
  switchedOff.markParting = switchedOff.threeVoices = switchedOff.markResets = false;
  switchedOff.precisionShadow = switchedOff.thickLines = false;

  for (const TWindowSetup& setup : {everything, switchedOff}) {
    form->ApplySetup(setup);
    EXPECT_EQ(Taken(*form), setup);
  }
  // Each part of it reached the window's own controls and windows.
  form->ApplySetup(everything);
  // The text has a decimal comma, though the set-up holds a plain double.
  EXPECT_EQ(FormControls(form).Edit2()->text(), "0,30000000000000004");
  EXPECT_EQ(FormControls(form).Edit7()->text(), "-25");
  // The loop ended with the first orbit on, so this also shows the box being cleared again.
  EXPECT_FALSE(FormControls(form).CheckBox1()->isChecked());
  EXPECT_TRUE(FormControls(form).ChartMenu().PrecisionShadowAction->isChecked());
  EXPECT_TRUE(form->Classroom().ThickLinesAction->isChecked());
  ASSERT_NE(form->Explorer(), nullptr);
  EXPECT_TRUE(form->Explorer()->isVisible());
  EXPECT_EQ(form->Explorer()->Letter(), 'R');
  EXPECT_EQ(form->Explorer()->From(), 3.1);
  ASSERT_NE(FormControls(form).SeparationWindow(), nullptr);
  EXPECT_TRUE(FormControls(form).SeparationWindow()->isVisible());
}

TEST_F(WindowSetupTest, AnEditThatDoesNotConvertGivesTheRunsMessageInsteadOfASetUp) {
  FormControls(form).Edit6()->setText("longo");
  const TSetupTaken taken = form->Setup();
  EXPECT_FALSE(taken.setup);
  EXPECT_EQ(taken.error, "'longo' is not a valid integer value");
}

}  // namespace
