#include "FakeMidiPlatform.h"

#include <utility>

std::vector<std::uint32_t> FakeMidiLog::ShortMessages() const {
  std::vector<std::uint32_t> messages;
  for (const FakeMidiEvent& event : events) {
    if (event.kind == FakeMidiEvent::ShortMsg) messages.push_back(event.message);
  }
  return messages;
}

namespace {

class FakeMidiPlatform final : public MidiPlatform {
 public:
  FakeMidiPlatform(std::vector<FakeMidiDevice> devices, std::shared_ptr<FakeMidiLog> log)
      : devices_(std::move(devices)), open_(devices_.size(), false), log_(std::move(log)) {}

  unsigned GetNumDevs() override { return static_cast<unsigned>(devices_.size()); }

  unsigned GetDevCaps(unsigned id, MidiOutCaps& caps) override {
    if (id >= devices_.size()) return MidiBadDeviceId;
    if (devices_[id].capsFail) return MidiError;
    caps.voices = devices_[id].voices;
    caps.name = "Fake device " + std::to_string(id);
    return MidiOk;
  }

  unsigned Open(unsigned id, MidiHandle& handle) override {
    if (id >= devices_.size()) return MidiBadDeviceId;
    if (devices_[id].refusesOpen) return MidiError;
    if (open_[id]) return MidiAllocated;
    open_[id] = true;
    handle = id + 1;
    Record(FakeMidiEvent::Open, id, 0);
    return MidiOk;
  }

  unsigned Reset(MidiHandle handle) override { return RecordCall(FakeMidiEvent::Reset, handle, 0); }

  unsigned ShortMsg(MidiHandle handle, std::uint32_t message) override {
    return RecordCall(FakeMidiEvent::ShortMsg, handle, message);
  }

  std::string Explain(unsigned id) override {
    return id < devices_.size() ? devices_[id].explanation : std::string();
  }

  unsigned Close(MidiHandle handle) override {
    const unsigned result = RecordCall(FakeMidiEvent::Close, handle, 0);
    if (result == MidiOk) open_[IdOf(handle)] = false;
    return result;
  }

 private:
  static unsigned IdOf(MidiHandle handle) { return static_cast<unsigned>(handle - 1); }

  // A call with a handle of one of the devices is logged even when that device is closed, so that
  // a send after the close or a second close shows in the log; it still answers an error.
  unsigned RecordCall(FakeMidiEvent::Kind kind, MidiHandle handle, std::uint32_t message) {
    if (handle == 0 || handle > devices_.size()) return MidiInvalidHandle;
    Record(kind, IdOf(handle), message);
    return open_[IdOf(handle)] ? MidiOk : MidiInvalidHandle;
  }

  void Record(FakeMidiEvent::Kind kind, unsigned device, std::uint32_t message) {
    if (!log_) return;
    const FakeMidiEvent event{kind, device, message, std::chrono::steady_clock::now()};
    log_->events.push_back(event);
    if (log_->onEvent) log_->onEvent(event);
  }

  std::vector<FakeMidiDevice> devices_;
  std::vector<bool> open_;
  std::shared_ptr<FakeMidiLog> log_;
};

}  // namespace

std::unique_ptr<MidiPlatform> MakeFakeMidiPlatform(std::vector<FakeMidiDevice> devices,
                                                   std::shared_ptr<FakeMidiLog> log) {
  return std::make_unique<FakeMidiPlatform>(std::move(devices), std::move(log));
}
