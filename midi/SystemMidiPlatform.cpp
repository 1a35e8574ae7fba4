#include <utility>

#include "AlsaSeqOutput.h"
#include "FluidSynthOutput.h"
#include "MidiPlatform.h"

// The embedded synthesizer comes last so that a synthesizer the user set up on the system wins,
// and first whenever there is none, which keeps the program audible on a plain desktop.
std::unique_ptr<MidiPlatform> SystemMidiPlatform() {
  std::vector<std::unique_ptr<MidiOutputDevice>> devices = AlsaSynthesizerPorts();
  devices.push_back(std::make_unique<FluidSynthOutput>());
  return MakeDeviceListPlatform(std::move(devices));
}
