#include "MidiSound.h"

#include <cstdlib>
#include <utility>

#include "MidiStatus.h"
#include "SoundReport.h"

namespace {

// The module's state: one output for the whole program. Plain values with no destructors, so the
// end-of-program work below never meets an already destroyed object, whatever order the runtime
// tears down in; the platform is deleted by the shut-down itself.
MidiPlatform* platform = nullptr;
MidiHandle MidiOutHandle = 0;
bool deviceOpened = false;
std::uint8_t lastStatus = 0;
bool exitHandlerRegistered = false;
// Not a plain value like the rest: set and cleared by its owner, never used from the exit handler.
MidiSound::MessageListener* listener = nullptr;

// Each device tried is recorded in `trials`, for the start-up report.
bool OpenMidiOutput(std::vector<DeviceTrial>& trials) {
  const unsigned count = platform->GetNumDevs();
  for (unsigned id = 0; id < count; ++id) {
    trials.push_back(TryDevice(*platform, id, MidiOutHandle));
    if (trials.back().Opened()) return true;
  }
  return false;
}

// Runs from the lifetime object's end and again from std::exit; only the first call finds work.
void ShutDown() {
  if (deviceOpened) platform->Close(MidiOutHandle);
  deviceOpened = false;
  MidiOutHandle = 0;
  delete platform;
  platform = nullptr;
}

// A message of one data byte (program change) passes 0 as `second` and leaves it off the wire.
void Send(std::uint8_t kind, std::uint8_t channel, std::uint8_t first, std::uint8_t second) {
  const std::uint8_t status = kind | (channel & MidiStatus::kChannelMask);
  const std::uint32_t data1 = first & MidiStatus::kDataMask;
  const std::uint32_t data2 = second & MidiStatus::kDataMask;
  if (listener != nullptr) (*listener)(status, data1, data2);
  if (!deviceOpened) return;
  std::uint32_t message;
  if (status == lastStatus) {
    message = data1 | data2 << 8;
  } else {
    lastStatus = status;
    message = status | data1 << 8 | data2 << 16;
  }
  platform->ShortMsg(MidiOutHandle, message);
}

}  // namespace

void NoteOn(std::uint8_t channel, std::uint8_t note, std::uint8_t velocity) {
  Send(MidiStatus::kNoteOn, channel, note, velocity);
}

void NoteOff(std::uint8_t channel, std::uint8_t note, std::uint8_t velocity) {
  Send(MidiStatus::kNoteOff, channel, note, velocity);
}

void ProgramChange(std::uint8_t channel, std::uint8_t program) {
  Send(MidiStatus::kProgramChange, channel, program, 0);
}

void ControlChange(std::uint8_t channel, std::uint8_t controller, std::uint8_t value) {
  Send(MidiStatus::kControlChange, channel, controller, value);
}

namespace MidiSound {
bool DeviceOpened() {
  return deviceOpened;
}
std::uint8_t LastStatus() {
  return lastStatus;
}
void SetMessageListener(MessageListener newListener) {
  delete listener;
  listener = newListener ? new MessageListener(std::move(newListener)) : nullptr;
}
}  // namespace MidiSound

MidiSoundLifetime::MidiSoundLifetime(std::unique_ptr<MidiPlatform> newPlatform) {
  // A lifetime that follows an earlier one (tests) starts from a clean module.
  ShutDown();
  lastStatus = 0;
  platform = newPlatform.release();
  if (!exitHandlerRegistered) {
    exitHandlerRegistered = std::atexit(ShutDown) == 0;
  }
  if (platform == nullptr) return;
  std::vector<DeviceTrial> trials;
  deviceOpened = OpenMidiOutput(trials);
  if (deviceOpened) platform->Reset(MidiOutHandle);
  report_ = StartUpReport(trials);
}

MidiSoundLifetime::~MidiSoundLifetime() {
  ShutDown();
}
