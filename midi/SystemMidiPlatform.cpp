#include <utility>

#include "AlsaSeqOutput.h"
#include "FluidSynthOutput.h"
#include "MidiPlatform.h"

// The embedded synthesizer comes last so that a synthesizer the user set up on the system wins,
// and first whenever there is none, which keeps the program audible on a plain desktop.
std::unique_ptr<MidiPlatform> SystemMidiPlatform() {
  AlsaSequencerScan alsa = ScanAlsaSequencer();
  std::vector<std::unique_ptr<MidiOutputDevice>> devices = std::move(alsa.ports);
  if (devices.empty()) devices.push_back(MakeUnavailableDevice("ALSA sequencer", alsa.whyNone));
  devices.push_back(std::make_unique<FluidSynthOutput>());
  return MakeDeviceListPlatform(std::move(devices));
}
