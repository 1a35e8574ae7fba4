// The program's start and end.
#pragma once

#include <memory>

#include "MidiPlatform.h"

// Opens the MIDI output on `platform` before anything else, then runs the application with its one
// window until the window closes; the MIDI device is closed after the loop, before the window is
// destroyed. "&Saír" ends the program from inside and never returns here.
int QuendraMain(int argc, char** argv, std::unique_ptr<MidiPlatform> platform);
