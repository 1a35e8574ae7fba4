// A recording fake of the MIDI platform for tests: devices with chosen voices that can fail their
// capabilities or refuse to open with a reason, and a log of everything sent, with timestamps.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MidiPlatform.h"

struct FakeMidiDevice {
  std::uint16_t voices = 32;     // 0 makes it a bare port
  bool capsFail = false;         // GetDevCaps answers an error
  bool refusesOpen = false;      // Open answers an error
  std::string explanation = {};  // what Explain answers, as a back end would word it
};

struct FakeMidiEvent {
  enum Kind { Open, Reset, ShortMsg, Close } kind;
  unsigned device;        // the id of the device the event went to
  std::uint32_t message;  // the packed message of a ShortMsg, else 0
  std::chrono::steady_clock::time_point time;
};

struct FakeMidiLog {
  std::vector<FakeMidiEvent> events;
  std::function<void(const FakeMidiEvent&)> onEvent;  // called for each event as it is logged

  // The packed messages of the ShortMsg events, in order.
  std::vector<std::uint32_t> ShortMessages() const;
};

// Fake devices behind the system's device list (MakeDeviceListPlatform), which keeps their ids,
// handles and open state. Successful opens are logged, refused ones not. Resets, sends and closes
// are logged whenever they name one of the devices, also a closed one (answering an error then), so
// that misuse shows.
std::unique_ptr<MidiPlatform> MakeFakeMidiPlatform(std::vector<FakeMidiDevice> devices,
                                                   std::shared_ptr<FakeMidiLog> log);
