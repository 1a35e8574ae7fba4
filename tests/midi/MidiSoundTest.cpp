// The module against the recording fake: which device it takes, what it sends, and its lifetime.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "FakeMidiPlatform.h"
#include "MidiSound.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests run the module on a fake platform, call its note functions, and compare what the
// shared log recorded: whole events for device choice and lifetime, packed words for messages. A
// packed word holds the status byte lowest, then the first and second data bytes. The module's
// state is static, so a MidiSoundLifetime bounds each run, and a test that starts the module twice
// must end one run before the next. One test drives the fake platform directly, and the last ends
// child processes and reads their standard error.
struct Started {
  std::shared_ptr<FakeMidiLog> log = std::make_shared<FakeMidiLog>();
  // Optional, so that it can be built in the constructor body from the log, and so that a test can
  // end the module early with reset().
  std::optional<MidiSoundLifetime> lifetime;

  explicit Started(std::vector<FakeMidiDevice> devices) {
    lifetime.emplace(MakeFakeMidiPlatform(std::move(devices), log));
  }
};

FakeMidiDevice Synth() {
  return {};
}
// Has no voices, which makes the module pass over it without an Open in the log.
FakeMidiDevice BarePort() {
  return {.voices = 0};
}
FakeMidiDevice Refusing() {
  return {.refusesOpen = true};
}
FakeMidiDevice CapsFailing() {
  return {.capsFail = true};
}

struct DeviceChoiceCase {
  const char* name;
  std::vector<FakeMidiDevice> devices;
  // Index in devices of the one that must open, or nullopt when none may.
  std::optional<unsigned> opened;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const DeviceChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class DeviceChoice : public ::testing::TestWithParam<DeviceChoiceCase> {};

TEST_P(DeviceChoice, OpensAndResetsTheFirstDeviceWithVoicesThatOpens) {
  Started started(GetParam().devices);
  const auto& events = started.log->events;
  if (GetParam().opened) {
    EXPECT_TRUE(MidiSound::DeviceOpened());
    // Exactly two events also proves that passed-over devices leave no trace: for
    // RefusingDeviceSkipped the log begins with Open on device 1, as the refused attempt on device
    // 0 is not logged.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, FakeMidiEvent::Open);
    EXPECT_EQ(events[0].device, *GetParam().opened);
    EXPECT_EQ(events[1].kind, FakeMidiEvent::Reset);
    EXPECT_EQ(events[1].device, *GetParam().opened);
  } else {
    EXPECT_FALSE(MidiSound::DeviceOpened());
    EXPECT_THAT(events, IsEmpty());
  }
}

// In FailedCapsSkipped, device 0 cannot tell its capabilities and device 1 has no voices, so the
// log holds Open and Reset for device 2.
INSTANTIATE_TEST_SUITE_P(
    MidiSound, DeviceChoice,
    ::testing::Values(
        DeviceChoiceCase{"SynthAtZero", {Synth(), Synth()}, 0},
        DeviceChoiceCase{"BarePortSkipped", {BarePort(), Synth()}, 1},
        DeviceChoiceCase{"RefusingDeviceSkipped", {Refusing(), Synth(), Synth()}, 1},
        DeviceChoiceCase{"FailedCapsSkipped", {CapsFailing(), BarePort(), Synth()}, 2},
        DeviceChoiceCase{"NoDevice", {}, std::nullopt},
        DeviceChoiceCase{"OnlyBareAndRefusing", {BarePort(), Refusing()}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MidiSound, WithoutDeviceNothingIsSentAndNothingChanges) {
  Started started({BarePort()});
  NoteOn(0, 58, 100);
  NoteOff(0, 58, 100);
  EXPECT_FALSE(MidiSound::DeviceOpened());
  // The status is remembered only when a message goes to a device; otherwise a later note could
  // leave out a status byte that no receiver got.
  EXPECT_EQ(MidiSound::LastStatus(), 0);
  EXPECT_THAT(started.log->events, IsEmpty());
}

TEST(MidiSound, RunningStatusDropsTheRepeatedStatusByte) {
  Started started({Synth()});
  NoteOn(0, 58, 100);
  NoteOn(0, 58, 100);
  NoteOn(0, 60, 100);
  NoteOff(0, 58, 100);
  NoteOff(0, 60, 100);
  NoteOn(0, 62, 100);
  // The first note is 90 3A 64, packed as 0x00643A90. Its repeat drops 0x90 and the data bytes
  // move down, giving 0x0000643A. Each switch between 0x90 and 0x80 sends the status byte again.
  EXPECT_THAT(started.log->ShortMessages(), ElementsAre(0x00643A90u, 0x0000643Au, 0x0000643Cu,
                                                        0x00643A80u, 0x0000643Cu, 0x00643E90u));
}

// With a separate memory for each function, a second note-on after a note-off could go out bare
// and be read as another note-off.
TEST(MidiSound, LastStatusIsSharedByNoteOnAndNoteOff) {
  Started started({Synth()});
  EXPECT_EQ(MidiSound::LastStatus(), 0);
  NoteOn(0, 60, 100);
  EXPECT_EQ(MidiSound::LastStatus(), 0x90);
  NoteOff(0, 60, 100);
  EXPECT_EQ(MidiSound::LastStatus(), 0x80);
  EXPECT_THAT(started.log->ShortMessages(), ElementsAre(0x00643C90u, 0x00643C80u));
}

// Data bytes keep their low 7 bits and channels their low 4: 130 becomes 2, 228 becomes 100,
// channel 17 becomes 1 and 31 becomes 15. The status is compared after masking, so channel 1
// continues the running status that channel 17 began.
TEST(MidiSound, ChannelNoteAndVelocityWrapAround) {
  Started started({Synth()});
  NoteOn(0, 130, 100);  // note 2
  NoteOn(17, 60, 100);  // channel 1
  NoteOn(1, 60, 228);   // velocity 100, running status on channel 1
  NoteOff(31, 255, 255);
  EXPECT_THAT(started.log->ShortMessages(),
              ElementsAre(0x00640290u, 0x00643C91u, 0x0000643Cu, 0x007F7F8Fu));
}

TEST(MidiSound, ShutDownClosesWithoutResetAndSilencesTheModule) {
  auto log = std::make_shared<FakeMidiLog>();
  {
    MidiSoundLifetime lifetime(MakeFakeMidiPlatform({BarePort(), Synth()}, log));
    NoteOn(0, 60, 100);
  }
  // Open, Reset, the note and Close, with no second Reset before the Close.
  ASSERT_EQ(log->events.size(), 4u);
  EXPECT_EQ(log->events[3].kind, FakeMidiEvent::Close);
  EXPECT_EQ(log->events[3].device, 1u);
  EXPECT_FALSE(MidiSound::DeviceOpened());
  NoteOn(0, 60, 100);  // after the end there is no device to reach
  EXPECT_EQ(log->events.size(), 4u);
}

TEST(MidiSound, EachStartUpBeginsFromAFreshModule) {
  {
    Started first({Synth()});
    NoteOn(5, 60, 100);
    EXPECT_EQ(MidiSound::LastStatus(), 0x95);
  }
  Started second({BarePort()});
  EXPECT_FALSE(MidiSound::DeviceOpened());
  EXPECT_EQ(MidiSound::LastStatus(), 0);
  // Ends this run first, so that two lifetimes never overlap on the module's static state.
  second.lifetime.reset();
  Started third({Synth()});
  NoteOn(5, 60, 100);  // carries its status byte again
  // The first run also ended on 0x95; had that survived, this note would have gone out as
  // 0x0000643C.
  EXPECT_THAT(third.log->ShortMessages(), ElementsAre(0x00643C95u));
}

TEST(MidiSound, TheResetAtStartUpLeavesLastStatusAlone) {
  Started started({Synth()});
  EXPECT_EQ(started.log->events.back().kind, FakeMidiEvent::Reset);
  EXPECT_EQ(MidiSound::LastStatus(), 0);
}

// The fake shows misuse, which the test below relies on to see a second close.
TEST(FakeMidiPlatform, LogsCallsOnAClosedDeviceAndAnswersAnError) {
  auto log = std::make_shared<FakeMidiLog>();
  const auto platform = MakeFakeMidiPlatform({Synth()}, log);
  MidiHandle handle = 0;
  ASSERT_EQ(platform->Open(0, handle), MidiOk);
  // The refused second open is not logged, so the list of kinds below has one Open.
  EXPECT_EQ(platform->Open(0, handle), MidiAllocated);
  EXPECT_EQ(platform->Close(handle), MidiOk);
  EXPECT_EQ(platform->ShortMsg(handle, 0x00643C90u), MidiInvalidHandle);
  EXPECT_EQ(platform->Close(handle), MidiInvalidHandle);
  EXPECT_EQ(platform->Close(handle + 1), MidiInvalidHandle);  // names no device: not logged
  std::vector<FakeMidiEvent::Kind> kinds;
  for (const FakeMidiEvent& event : log->events) kinds.push_back(event.kind);
  EXPECT_THAT(kinds, ElementsAre(FakeMidiEvent::Open, FakeMidiEvent::Close, FakeMidiEvent::ShortMsg,
                                 FakeMidiEvent::Close));
}

// The program can end at once through std::exit, where no destructor of main's objects runs; the
// device must still be closed, and closed once only however the process ends.
enum class Ending { ExitInsideLifetime, ExitAfterLifetime };

// Runs in the death test's child process, whose log the parent cannot see, so each Close is
// printed to standard error for the parent to match.
void RunAndEnd(Ending ending) {
  auto log = std::make_shared<FakeMidiLog>();
  log->onEvent = [](const FakeMidiEvent& event) {
    if (event.kind == FakeMidiEvent::Close) std::fprintf(stderr, "close %u\n", event.device);
  };
  {
    MidiSoundLifetime lifetime(MakeFakeMidiPlatform({BarePort(), Synth()}, log));
    NoteOn(0, 60, 100);
    if (ending == Ending::ExitInsideLifetime) std::exit(0);
  }
  // The lifetime has already closed the device here, so a second close made during exit would show
  // up as a second line.
  std::exit(0);
}

TEST(MidiSoundDeathTest, DeviceIsClosedExactlyOnceHoweverTheProgramEnds) {
  // The threadsafe style runs the test program anew for the child, which keeps state left by
  // earlier tests out of it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The number is 1 because the bare port at 0 is passed over; the second part refuses output with
  // two close lines.
  const auto closedOnce =
      ::testing::AllOf(::testing::ContainsRegex("close 1"),
                       ::testing::Not(::testing::ContainsRegex("close.*\n.*close")));
  EXPECT_EXIT(RunAndEnd(Ending::ExitInsideLifetime), ::testing::ExitedWithCode(0), closedOnce);
  EXPECT_EXIT(RunAndEnd(Ending::ExitAfterLifetime), ::testing::ExitedWithCode(0), closedOnce);
}

}  // namespace
