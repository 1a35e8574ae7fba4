// The run of "Adiante!": the three orbits iterated in lock step, recorded, played, drawn, timed on
// the millisecond counter, with the window's messages let through once per step.
#pragma once

#include "RunInputs.h"

class TForm1;

// Performs a whole run on the window's controls and fields. The chart, the point lists and the stop
// flag are taken from the window at each use, so a nested run that replaces the lists leaves this
// one appending to the new ones. Throws EInvalidOp when a note number cannot be rounded; anything
// the chart or the lists throw passes through as well.
void RunIterations(TForm1& form, const TRunInputs& inputs);
