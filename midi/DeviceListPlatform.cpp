/*
 * Presents a fixed list of output devices as one MIDI platform. An id is a device's index, and a
 * successful Open gives a handle that the later calls turn back into the device through Opened.
 * The list keeps an open flag for each device, so a call on a closed handle is answered here and
 * does not reach the device. A second device class takes the place of one that cannot be used and
 * tells why.
 */
#include <utility>

#include "MidiOutputDevice.h"

namespace {

class DeviceListPlatform final : public MidiPlatform {
 public:
  // devices_ has to stay declared before open_, since the number of flags is read from the member
  // already filled.
  explicit DeviceListPlatform(std::vector<std::unique_ptr<MidiOutputDevice>> devices)
      : devices_(std::move(devices)), open_(devices_.size(), false) {}

  ~DeviceListPlatform() override {
    for (std::size_t i = 0; i < devices_.size(); ++i) {
      if (open_[i]) devices_[i]->Close();
    }
  }

  unsigned GetNumDevs() override { return static_cast<unsigned>(devices_.size()); }

  unsigned GetDevCaps(unsigned id, MidiOutCaps& caps) override {
    if (id >= devices_.size()) return MidiBadDeviceId;
    return devices_[id]->GetCaps(caps);
  }

  unsigned Open(unsigned id, MidiHandle& handle) override {
    if (id >= devices_.size()) return MidiBadDeviceId;
    if (open_[id]) return MidiAllocated;
    const unsigned result = devices_[id]->Open();
    // A refused device keeps its flag and the caller's handle as they were, so it can be tried
    // again.
    if (result != MidiOk) return result;
    open_[id] = true;
    // Device 0 gets handle 1, which leaves 0 free to mean no device.
    handle = id + 1;
    return MidiOk;
  }

  unsigned Reset(MidiHandle handle) override {
    MidiOutputDevice* device = Opened(handle);
    return device ? device->Reset() : MidiInvalidHandle;
  }

  unsigned ShortMsg(MidiHandle handle, std::uint32_t message) override {
    MidiOutputDevice* device = Opened(handle);
    return device ? device->ShortMsg(message) : MidiInvalidHandle;
  }

  std::string Explain(unsigned id) override {
    return id < devices_.size() ? devices_[id]->Explain() : std::string();
  }

  unsigned Close(MidiHandle handle) override {
    MidiOutputDevice* device = Opened(handle);
    if (device == nullptr) return MidiInvalidHandle;
    // Cleared before the device is asked, so the handle is invalid afterwards even if the device's
    // Close fails.
    open_[handle - 1] = false;
    return device->Close();
  }

 private:
  MidiOutputDevice* Opened(MidiHandle handle) const {
    // The range is checked before the flag is read: with three devices, handles 1 to 3 go on to
    // their flags, while 0 and 4 are turned away.
    if (handle == 0 || handle > devices_.size() || !open_[handle - 1]) return nullptr;
    return devices_[handle - 1].get();
  }

  std::vector<std::unique_ptr<MidiOutputDevice>> devices_;
  std::vector<bool> open_;
};

// Shows up in the list with no voices and refuses to open. Its use is Explain, which gives the
// reason it was made with.
class UnavailableDevice final : public MidiOutputDevice {
 public:
  UnavailableDevice(std::string name, std::string why)
      : name_(std::move(name)), why_(std::move(why)) {}
  MidiOutCaps Caps() const override { return {0, name_}; }
  unsigned Open() override { return MidiError; }
  unsigned Reset() override { return MidiInvalidHandle; }
  unsigned ShortMsg(std::uint32_t) override { return MidiInvalidHandle; }
  unsigned Close() override { return MidiInvalidHandle; }
  std::string Explain() const override { return why_; }

 private:
  std::string name_;
  std::string why_;
};

}  // namespace

std::unique_ptr<MidiOutputDevice> MakeUnavailableDevice(std::string name, std::string why) {
  return std::make_unique<UnavailableDevice>(std::move(name), std::move(why));
}

std::unique_ptr<MidiPlatform> MakeDeviceListPlatform(
    std::vector<std::unique_ptr<MidiOutputDevice>> devices) {
  return std::make_unique<DeviceListPlatform>(std::move(devices));
}
