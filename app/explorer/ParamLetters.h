// Which parameter letters a compiled formula reads. Plain C++ over the engine.
#pragma once

#include <string>

#include "MathEdit.h"

// The letters among A B C D P Q R S T U V W that the formula's tree reads, each once, in that
// order. E is Euler's number, a constant, and never counted. A formula without a usable tree reads
// none.
std::string UsedParamLetters(const TTBaum& formula);

// The value the formula gives `letter` now (0 for a letter never set).
double ParamValue(const TTBaum& formula, char letter);
