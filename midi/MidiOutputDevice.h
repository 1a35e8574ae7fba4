// One output device of the system platform, as a back end provides it. The platform keeps the list
// in its order and maps ids and handles onto it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MidiPlatform.h"

class MidiOutputDevice {
 public:
  virtual ~MidiOutputDevice() = default;
  virtual MidiOutCaps Caps() const = 0;
  // The capabilities as the platform hands them out, with a MidiResult: a device that can fail to
  // tell them overrides this.
  virtual unsigned GetCaps(MidiOutCaps& caps) const {
    caps = Caps();
    return MidiOk;
  }
  // Each answers a MidiResult; Open is called only while closed, the rest only while open.
  virtual unsigned Open() = 0;
  virtual unsigned Reset() = 0;
  virtual unsigned ShortMsg(std::uint32_t message) = 0;
  virtual unsigned Close() = 0;
  // What plays while open (back end, SoundFont, sound server); after a failed Open, or for a
  // device that can never open, why not. Empty when there is nothing to add.
  virtual std::string Explain() const = 0;
};

// A stand-in for a back end that offers no device, so that the list still says why: no voices,
// never opens, and its explanation is `why`.
std::unique_ptr<MidiOutputDevice> MakeUnavailableDevice(std::string name, std::string why);

// A platform over a fixed list of devices: device id i is devices[i], its handle i + 1.
std::unique_ptr<MidiPlatform> MakeDeviceListPlatform(
    std::vector<std::unique_ptr<MidiOutputDevice>> devices);
