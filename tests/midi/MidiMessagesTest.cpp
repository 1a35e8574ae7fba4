// Program change, control change and the listener that hears every message the program sends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "FakeMidiPlatform.h"
#include "MidiSound.h"
#include "ShortMessageDecoder.h"

namespace {

using ::testing::ElementsAre;

using Heard = std::array<std::uint8_t, 3>;

struct Listening {
  std::shared_ptr<FakeMidiLog> log = std::make_shared<FakeMidiLog>();
  std::optional<MidiSoundLifetime> lifetime;
  std::vector<Heard> heard;

  explicit Listening(std::vector<FakeMidiDevice> devices) {
    lifetime.emplace(MakeFakeMidiPlatform(std::move(devices), log));
    MidiSound::SetMessageListener([this](std::uint8_t s, std::uint8_t d1, std::uint8_t d2) {
      heard.push_back({s, d1, d2});
    });
  }
  ~Listening() { MidiSound::SetMessageListener(nullptr); }
};

TEST(MidiMessages, ProgramAndControlChangeShareTheRunningStatusOfTheNotes) {
  Listening midi({FakeMidiDevice{}});
  ProgramChange(1, 73);        // C1 49
  ProgramChange(1, 40);        // running status: one data byte
  ControlChange(1, 10, 64);    // B1 0A 40
  ControlChange(1, 10, 127);   // running status
  NoteOn(1, 60, 100);          // 91 3C 64
  ProgramChange(18, 200);      // channel 18 is 2, program 200 is 72
  ControlChange(0, 138, 255);  // controller and value masked to 10 and 127
  EXPECT_THAT(midi.log->ShortMessages(),
              ElementsAre(0x0049C1u, 0x28u, 0x400AB1u, 0x7F0Au, 0x643C91u, 0x0048C2u, 0x7F0AB0u));
  // A receiver reading the wire gets the messages back whole.
  ShortMessageDecoder decoder;
  std::vector<Heard> decoded;
  for (std::uint32_t packed : midi.log->ShortMessages()) {
    const auto m = decoder.Decode(packed);
    ASSERT_TRUE(m.has_value());
    decoded.push_back({m->status, m->data1, m->data2});
  }
  EXPECT_EQ(decoded, midi.heard);
}

TEST(MidiMessages, TheListenerHearsEveryMessageWholeAlsoWithoutADevice) {
  for (const bool withDevice : {true, false}) {
    Listening midi(withDevice ? std::vector<FakeMidiDevice>{FakeMidiDevice{}}
                              : std::vector<FakeMidiDevice>{});
    NoteOn(0, 58, 100);
    NoteOn(0, 60, 100);  // running status on the wire, but heard with its status byte
    NoteOff(0, 58, 100);
    ProgramChange(2, 40);
    EXPECT_THAT(midi.heard, ElementsAre(Heard{0x90, 58, 100}, Heard{0x90, 60, 100},
                                        Heard{0x80, 58, 100}, Heard{0xC2, 40, 0}))
        << "with device: " << withDevice;
    EXPECT_EQ(midi.log->ShortMessages().size(), withDevice ? 4u : 0u);
  }
}

TEST(MidiMessages, ARemovedListenerHearsNothingMore) {
  Listening midi({FakeMidiDevice{}});
  NoteOn(0, 60, 100);
  MidiSound::SetMessageListener(nullptr);
  NoteOff(0, 60, 100);
  EXPECT_EQ(midi.heard.size(), 1u);
  EXPECT_EQ(midi.log->ShortMessages().size(), 2u);
}

}  // namespace
