// MidiSound: the program's one MIDI output. Start-up opens the first device with voices and resets
// it; NoteOn, NoteOff, ProgramChange and ControlChange send short messages with running status;
// shut-down closes the device. Without a device the four send nothing (a listener still hears
// them). No Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MidiPlatform.h"  // the six device operations and the system's devices

void NoteOn(std::uint8_t channel, std::uint8_t note, std::uint8_t velocity);
void NoteOff(std::uint8_t channel, std::uint8_t note, std::uint8_t velocity);
// Program change (status 0xC0 + channel, one data byte) and control change (0xB0 + channel), with
// the same masks and the same shared running status as the note messages.
void ProgramChange(std::uint8_t channel, std::uint8_t program);
void ControlChange(std::uint8_t channel, std::uint8_t controller, std::uint8_t value);

namespace MidiSound {
bool DeviceOpened();
std::uint8_t LastStatus();

// Hears every message the four operations above are asked to send, whole (status byte, data bytes
// masked as sent, 0 for the missing second byte of a program change), before it goes to the
// device, and also when there is no device: what the program played can be kept even where it is
// silent. One listener at a time; an empty function removes it. Called on the caller's thread.
using MessageListener =
    std::function<void(std::uint8_t status, std::uint8_t data1, std::uint8_t data2)>;
void SetMessageListener(MessageListener listener);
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
