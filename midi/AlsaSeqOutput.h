// The system's synthesizers as the ALSA sequencer shows them: ports of other clients that accept
// notes and have voices. Where the machine has no sequencer there are none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MidiOutputDevice.h"

// What the sequencer tells about one port, as far as the choice of devices needs it.
struct AlsaPortInfo {
  int client = 0;
  int port = 0;
  unsigned capability = 0;  // SND_SEQ_PORT_CAP_* bits
  unsigned type = 0;        // SND_SEQ_PORT_TYPE_* bits
  int synthVoices = 0;
  std::string name;
};

// The voices the port offers, 0 for a port that cannot take part: it must accept writes and write
// subscriptions, be exported, belong to neither our client nor the system client 0, and be a
// synthesizer by its type or by its voice count. The MIDI voice count is ignored: alsa-lib reports
// it for every simple port, bare MIDI interfaces included.
int AlsaPortVoices(const AlsaPortInfo& port, int ourClient);

// The synthesizer ports of the system's sequencer, in the sequencer's order of clients and ports,
// and when there are none, why: "no sequencer device (...)" or "no synthesizer port with voices".
struct AlsaSequencerScan {
  std::vector<std::unique_ptr<MidiOutputDevice>> ports;
  std::string whyNone;
};
AlsaSequencerScan ScanAlsaSequencer();
