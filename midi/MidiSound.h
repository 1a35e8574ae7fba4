// MidiSound: the program's one MIDI output. Start-up opens the first device with voices and resets
// it; NoteOn and NoteOff send short messages with running status; shut-down closes the device.
// Without a device both operations do nothing. No Qt.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MidiPlatform.h"  // the six device operations and the system's devices

void NoteOn(std::uint8_t channel, std::uint8_t note, std::uint8_t velocity);
void NoteOff(std::uint8_t channel, std::uint8_t note, std::uint8_t velocity);

namespace MidiSound {
bool DeviceOpened();
std::uint8_t LastStatus();
}  // namespace MidiSound

// The module's start-up and end-of-program work, in an explicit order: created in main before the
// application object, it opens and resets the device; its end closes it. The close also runs when
// the program ends at once through std::exit, and never twice.
class MidiSoundLifetime {
 public:
  explicit MidiSoundLifetime(std::unique_ptr<MidiPlatform> platform = SystemMidiPlatform());
  ~MidiSoundLifetime();
  MidiSoundLifetime(const MidiSoundLifetime&) = delete;
  MidiSoundLifetime& operator=(const MidiSoundLifetime&) = delete;

  // What the start-up found, for the user who hears nothing: one line naming the device opened, or
  // one line for each device tried with the reason it did not open (see SoundReport.h).
  const std::vector<std::string>& Report() const { return report_; }

 private:
  std::vector<std::string> report_;
};
