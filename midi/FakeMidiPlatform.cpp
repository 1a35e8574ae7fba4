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

  unsigned Reset(MidiHandle handle) override {
    if (!IsOpen(handle)) return MidiInvalidHandle;
    Record(FakeMidiEvent::Reset, IdOf(handle), 0);
    return MidiOk;
  }

  unsigned ShortMsg(MidiHandle handle, std::uint32_t message) override {
    if (!IsOpen(handle)) return MidiInvalidHandle;
    Record(FakeMidiEvent::ShortMsg, IdOf(handle), message);
    return MidiOk;
  }

  unsigned Close(MidiHandle handle) override {
    if (!IsOpen(handle)) return MidiInvalidHandle;
    open_[IdOf(handle)] = false;
    Record(FakeMidiEvent::Close, IdOf(handle), 0);
    return MidiOk;
  }

 private:
  static unsigned IdOf(MidiHandle handle) { return static_cast<unsigned>(handle - 1); }
  bool IsOpen(MidiHandle handle) const {
    return handle != 0 && handle <= devices_.size() && open_[IdOf(handle)];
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
