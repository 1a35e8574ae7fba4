// The program's start and end.
#pragma once

#include <memory>
#include <string>

#include "MidiPlatform.h"

// Opens the MIDI output on `platform` before anything else and says on standard error which device
// it opened or why none did, then runs the application with its main window until that window
// closes; the MIDI device is closed after the loop, before the window is destroyed. "&Saír" ends
// the program from inside and never returns here. A `lesson` file is opened once the window shows;
// one that does not read is refused in an error box and the window keeps its defaults.
int QuendraMain(int argc, char** argv, std::unique_ptr<MidiPlatform> platform,
                const std::string& lesson = {});

// The program as started from a shell: reads the command line (CommandLine.h), answers --help,
// --version and --list-sound without a window, writes a worksheet off screen for --worksheet
// (WorksheetCommand.h), rejects a wrong line with the usage and status 2, and otherwise runs
// QuendraMain on the system's devices.
int QuendraCommand(int argc, char** argv);
