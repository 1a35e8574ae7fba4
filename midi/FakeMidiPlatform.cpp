/*
 * Builds a platform that plays nothing and records calls in a log shared with the caller. A call
 * enters the outer layer, passes through the ordinary device list and ends at a fake device, which
 * records it. If the list turns away a closed handle, the outer layer records the call instead, so
 * no call is recorded twice. Events of both kinds look the same in the log; only the result given
 * to the caller tells them apart.
 */
#include "FakeMidiPlatform.h"

#include <utility>

#include "MidiOutputDevice.h"

// Messages sent to a closed device are included, since they are logged under the same kind.
std::vector<std::uint32_t> FakeMidiLog::ShortMessages() const {
  std::vector<std::uint32_t> messages;
  for (const FakeMidiEvent& event : events) {
    if (event.kind == FakeMidiEvent::ShortMsg) messages.push_back(event.message);
  }
  return messages;
}

namespace {

void Record(FakeMidiLog* log, FakeMidiEvent::Kind kind, unsigned device, std::uint32_t message) {
  // Without a log the devices still answer as usual.
  if (log == nullptr) return;
  const FakeMidiEvent event{kind, device, message, std::chrono::steady_clock::now()};
  log->events.push_back(event);
  // Called after the event is stored, on the thread that made the call, so the callback already
  // finds it in `events`. It gets the local copy, which stays valid even if the callback changes
  // the vector.
  if (log->onEvent) log->onEvent(event);
}

// One fake device behind the same device list as the system's: the list keeps ids, handles and
// open state, the device only records what reaches it.
class FakeOutput final : public MidiOutputDevice {
 public:
  FakeOutput(unsigned id, FakeMidiDevice device, std::shared_ptr<FakeMidiLog> log)
      : id_(id), device_(std::move(device)), log_(std::move(log)) {}

  MidiOutCaps Caps() const override {
    return {device_.voices, "Fake device " + std::to_string(id_)};
  }
  // Overridden because Caps has no way to report an error. On failure `caps` is left as it was.
  unsigned GetCaps(MidiOutCaps& caps) const override {
    if (device_.capsFail) return MidiError;
    caps = Caps();
    return MidiOk;
  }
  unsigned Open() override {
    // The list does not mark a refused device as open, so later calls on its handle are answered
    // there and recorded by the outer layer.
    if (device_.refusesOpen) return MidiError;
    return Logged(FakeMidiEvent::Open, 0);
  }
  unsigned Reset() override { return Logged(FakeMidiEvent::Reset, 0); }
  unsigned ShortMsg(std::uint32_t message) override {
    return Logged(FakeMidiEvent::ShortMsg, message);
  }
  unsigned Close() override { return Logged(FakeMidiEvent::Close, 0); }
  std::string Explain() const override { return device_.explanation; }

 private:
  unsigned Logged(FakeMidiEvent::Kind kind, std::uint32_t message) {
    Record(log_.get(), kind, id_, message);
    return MidiOk;
  }

  unsigned id_;
  FakeMidiDevice device_;
  std::shared_ptr<FakeMidiLog> log_;
};

// The device list answers a call on the handle of a closed device itself, without reaching the
// device; this layer logs such calls too, so that a send after the close or a second close shows.
class MisuseLoggingPlatform final : public MidiPlatform {
 public:
  MisuseLoggingPlatform(std::unique_ptr<MidiPlatform> list, std::shared_ptr<FakeMidiLog> log)
      : list_(std::move(list)), log_(std::move(log)) {}

  unsigned GetNumDevs() override { return list_->GetNumDevs(); }
  unsigned GetDevCaps(unsigned id, MidiOutCaps& caps) override {
    return list_->GetDevCaps(id, caps);
  }
  // Not recorded here: a successful open is recorded by the device itself.
  unsigned Open(unsigned id, MidiHandle& handle) override { return list_->Open(id, handle); }
  unsigned Reset(MidiHandle handle) override {
    return Checked(list_->Reset(handle), FakeMidiEvent::Reset, handle, 0);
  }
  unsigned ShortMsg(MidiHandle handle, std::uint32_t message) override {
    return Checked(list_->ShortMsg(handle, message), FakeMidiEvent::ShortMsg, handle, message);
  }
  unsigned Close(MidiHandle handle) override {
    return Checked(list_->Close(handle), FakeMidiEvent::Close, handle, 0);
  }
  std::string Explain(unsigned id) override { return list_->Explain(id); }

 private:
  // Handle i + 1 is device i (MakeDeviceListPlatform).
  unsigned Checked(unsigned result, FakeMidiEvent::Kind kind, MidiHandle handle,
                   std::uint32_t message) {
    // An open device answers MidiOk and has already recorded the call. What is left is a closed
    // device: with two devices, handle 2 after its close is logged for device 1. Handles 0 and 3
    // name no device and are not logged.
    if (result == MidiInvalidHandle && handle != 0 && handle <= list_->GetNumDevs()) {
      Record(log_.get(), kind, static_cast<unsigned>(handle - 1), message);
    }
    return result;
  }

  std::unique_ptr<MidiPlatform> list_;
  std::shared_ptr<FakeMidiLog> log_;
};

}  // namespace

std::unique_ptr<MidiPlatform> MakeFakeMidiPlatform(std::vector<FakeMidiDevice> devices,
                                                   std::shared_ptr<FakeMidiLog> log) {
  std::vector<std::unique_ptr<MidiOutputDevice>> outputs;
  for (unsigned id = 0; id < devices.size(); ++id) {
    // Each device takes its own share of the log, so a device still open when the platform is
    // destroyed can record the Close that the list sends it.
    outputs.push_back(std::make_unique<FakeOutput>(id, std::move(devices[id]), log));
  }
  return std::make_unique<MisuseLoggingPlatform>(MakeDeviceListPlatform(std::move(outputs)),
                                                 std::move(log));
}
