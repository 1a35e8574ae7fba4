// MidiPlatform: the six device operations the MIDI module needs from the system, and the system's
// devices behind them. Every operation answers an unsigned result, 0 for success; ids run from 0 to
// GetNumDevs() - 1. A short message is one 32-bit value whose low byte is the first byte on the
// wire; a low byte below 0x80 continues the running status of the device. No Qt.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Results other than 0, in the spirit of a multimedia API's error codes.
enum MidiResult : unsigned {
  MidiOk = 0,
  MidiError = 1,          // the device could not do what was asked
  MidiBadDeviceId = 2,    // no device with that id
  MidiAllocated = 4,      // the device is already open
  MidiInvalidHandle = 5,  // not a handle this platform handed out, or closed already
};

// Identifies an opened device; the platform decides what it means. 0 is never a valid handle.
using MidiHandle = std::uintptr_t;

struct MidiOutCaps {
  std::uint16_t voices = 0;  // 0 for a bare port that only drives outside equipment
  std::string name;
};

class MidiPlatform {
 public:
  virtual ~MidiPlatform() = default;

  virtual unsigned GetNumDevs() = 0;
  virtual unsigned GetDevCaps(unsigned id, MidiOutCaps& caps) = 0;
  virtual unsigned Open(unsigned id, MidiHandle& handle) = 0;
  // Switches off all notes on all channels.
  virtual unsigned Reset(MidiHandle handle) = 0;
  // Sends the packed message at once.
  virtual unsigned ShortMsg(MidiHandle handle, std::uint32_t message) = 0;
  virtual unsigned Close(MidiHandle handle) = 0;
  // Not one of the system's six: the device's own words for the sound report. Open, what it plays
  // through; after a failed open, or for a stand-in that never opens, why not; else empty.
  virtual std::string Explain(unsigned id) = 0;
};

// The system's devices, in this order: the ALSA sequencer's synthesizer ports of other clients,
// then the embedded FluidSynth synthesizer with a General MIDI SoundFont, sounding through
// PulseAudio or ALSA. Where the sequencer offers no synthesizer, a stand-in without voices takes
// its place and says why (see MidiOutputDevice.h).
std::unique_ptr<MidiPlatform> SystemMidiPlatform();
