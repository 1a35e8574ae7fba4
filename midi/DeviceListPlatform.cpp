#include <utility>

#include "MidiOutputDevice.h"

namespace {

class DeviceListPlatform final : public MidiPlatform {
 public:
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
    caps = devices_[id]->Caps();
    return MidiOk;
  }

  unsigned Open(unsigned id, MidiHandle& handle) override {
    if (id >= devices_.size()) return MidiBadDeviceId;
    if (open_[id]) return MidiAllocated;
    const unsigned result = devices_[id]->Open();
    if (result != MidiOk) return result;
    open_[id] = true;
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

  unsigned Close(MidiHandle handle) override {
    MidiOutputDevice* device = Opened(handle);
    if (device == nullptr) return MidiInvalidHandle;
    open_[handle - 1] = false;
    return device->Close();
  }

 private:
  MidiOutputDevice* Opened(MidiHandle handle) const {
    if (handle == 0 || handle > devices_.size() || !open_[handle - 1]) return nullptr;
    return devices_[handle - 1].get();
  }

  std::vector<std::unique_ptr<MidiOutputDevice>> devices_;
  std::vector<bool> open_;
};

}  // namespace

std::unique_ptr<MidiPlatform> MakeDeviceListPlatform(
    std::vector<std::unique_ptr<MidiOutputDevice>> devices) {
  return std::make_unique<DeviceListPlatform>(std::move(devices));
}
