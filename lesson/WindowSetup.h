// The window's set-up as one value: the formula and its parameter letters, the three starting
// values and their switches, the run's settings, the chart's switches, and what the explorer and
// the separation window show. The window gives its own (TForm1::Setup) and takes one
// (TForm1::ApplySetup); a lesson (Lesson.h) is one with a title and an explanation. The defaults
// are the window's own, from RunDefaults.h. Plain C++: no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "RunDefaults.h"

// A window that looks at one parameter letter over a range of it, at one value of it. The
// defaults are what the explorer opens at over the default formula.
struct TLetterWindowSetup {
  bool open = false;
  char letter = kDefaultSweepLetter;
  double from = kDefaultSweepFrom, to = kDefaultSweepTo;
  double value = kDefaultSweepValue;
  bool operator==(const TLetterWindowSetup&) const = default;
};

struct TWindowSetup {
  std::string formula = kDefaultFormula;  // as typed, UTF-8
  std::map<char, double> params;          // letters of kParamLetters (MathEdit.h) the formula uses
  std::array<double, kOrbits> starts = kDefaultStarts;
  std::array<bool, kOrbits> orbitsOn = kDefaultOrbitsOn;
  std::int32_t iterations = kDefaultSteps;
  std::int32_t noteLength = kDefaultNoteLength;  // milliseconds
  std::int32_t noteRange = kDefaultRange;        // semitones
  // The chart's switches (its context menu).
  bool markParting = false;
  bool threeVoices = false;
  bool markResets = false;
  bool precisionShadow = false;
  bool thickLines = false;
  // The window laid out for a class ("Presentación"): a lesson may ask for it; one without it
  // leaves the window as it is.
  bool presentation = false;
  TLetterWindowSetup explorer;
  TLetterWindowSetup separation;  // only `open` is shown: it follows the run's orbits
  bool operator==(const TWindowSetup&) const = default;
};
