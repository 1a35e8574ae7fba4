// What the program says about its sound: at start, the device it opened or, when it stays silent,
// every device it tried and why that one did not open; on request, the whole list. Plain lines of
// text without the program's name, for standard error or standard output.
#pragma once

#include <string>
#include <vector>

#include "MidiPlatform.h"

// How one device fared in the choice of device.
struct DeviceTrial {
  unsigned id = 0;
  unsigned capsResult = MidiOk;
  MidiOutCaps caps;
  bool openTried = false;  // only devices whose capabilities report voices are opened
  unsigned openResult = MidiError;
  std::string explanation;  // the device's own words after the attempt (MidiPlatform::Explain)

  bool Opened() const { return openTried && openResult == MidiOk; }
};

// One step of the choice of device: asks for the capabilities and, when they report voices, opens
// the device into `handle`.
DeviceTrial TryDevice(MidiPlatform& platform, unsigned id, MidiHandle& handle);

// "<device>: <what happened>", for example "built-in FluidSynth: did not open: no SoundFont found
// (looked for ...)".
std::string DescribeTrial(const DeviceTrial& trial);

// The start-up report: "sound: <device line>" for the device that opened (the last trial), else
// "silent: <device line>" for each device tried, or "silent: no MIDI output device" without any.
std::vector<std::string> StartUpReport(const std::vector<DeviceTrial>& trials);

// Every device in the order of the choice, numbered from 1, each opened and closed again at once,
// then which one the program plays through or that it stays silent. Runs the choice on a platform
// of its own; `anyOpened` tells whether one would open.
std::vector<std::string> ListSound(MidiPlatform& platform, bool& anyOpened);
