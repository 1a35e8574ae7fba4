// quendra-map range: the part of a scan window of a parameter letter where the orbits from X0 stay
// bounded, the range the explorer starts that letter's diagrams with.
#pragma once

#include "BoundedRange.h"
#include "MapAnalysis.h"
#include "MathEdit.h"

// One line FROM<TAB>TO (after a header line where asked), or "escapes" where no value of the window
// keeps the orbit bounded (said in words on standard error too). Returns the exit status, 0.
int PrintRange(TTBaum& f, char letter, double x0, const TScanWindow& window,
               const TMapOutput& output);
