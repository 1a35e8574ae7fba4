// What the program tells a user about its sound: the start-up report and the device list, worded
// from the recording fake's devices and from the real back ends' failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <optional>
#include <string>

#include "AlsaSeqOutput.h"
#include "FakeMidiPlatform.h"
#include "FluidSynthOutput.h"
#include "MidiSound.h"
#include "SoundReport.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The tests compare the report's wording line by line. The start-up report comes from a
// MidiSoundLifetime on fake devices, and the device list from ListSound, which is given a platform
// and needs no running module. The later tests open the real back ends on paths and servers that
// do not exist, and read the reason from Explain after the failed Open or from the scan's whyNone.
// A fake device's explanation stands in the report after the outcome.
struct ReportCase {
  const char* name;
  std::vector<FakeMidiDevice> devices;
  // One line when a device opened, otherwise one line for each device in order, or a single line
  // when there are no devices.
  std::vector<std::string> report;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << c.name;
}

// Sets an environment variable for a scope and puts back what it was, or unsets it again, so that
// a test run under a private sound server still finds it in the tests after.
class ScopedEnv {
 public:
  // The old value is copied before setenv, which may invalidate the pointer that getenv returned.
  // The name is kept as a pointer, so it must outlive this object, as a string literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    // A variable that was set but empty is put back as empty, because the optional tells that
    // apart from unset.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, perhaps over a newer value.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class StartUpReportWording : public ::testing::TestWithParam<ReportCase> {};

TEST_P(StartUpReportWording, NamesTheDeviceOpenedOrEveryDeviceTriedWithItsReason) {
  const MidiSoundLifetime lifetime(
      MakeFakeMidiPlatform(GetParam().devices, std::make_shared<FakeMidiLog>()));
  EXPECT_EQ(lifetime.Report(), GetParam().report);
}

// With no voices and an explanation, the report says "skipped" and gives these words; without an
// explanation it speaks of a port for outside equipment.
const FakeMidiDevice kNoSequencer{
    .voices = 0, .explanation = "no sequencer device (open /dev/snd/seq failed: No such file)"};
const FakeMidiDevice kNoSoundFont{.refusesOpen = true,
                                  .explanation = "no SoundFont found (looked for /a.sf2, /b.sf2)"};
const FakeMidiDevice kServerRefused{
    .refusesOpen = true, .explanation = "the sound server refused: PulseAudio: Connection refused"};
const FakeMidiDevice kPlaying{.explanation = "SoundFont /a.sf2, sound server pulseaudio 16.1"};

// OpenedDeviceAlone says nothing of device 0, since failures are reported only when no device
// opens. In the last case, the device whose capabilities fail is called by its number alone, and a
// refusing device without an explanation gets the general words "the device refused".
INSTANTIATE_TEST_SUITE_P(
    SoundReport, StartUpReportWording,
    ::testing::Values(
        ReportCase{
            "OpenedDeviceAlone",
            {kNoSequencer, kPlaying},
            {"sound: Fake device 1: opened, SoundFont /a.sf2, sound server pulseaudio 16.1"}},
        ReportCase{"OpenedWithoutWords", {FakeMidiDevice{}}, {"sound: Fake device 0: opened"}},
        ReportCase{"NoDeviceAtAll", {}, {"silent: no MIDI output device"}},
        ReportCase{"EveryFailureWithItsReason",
                   {kNoSequencer, FakeMidiDevice{.voices = 0}, FakeMidiDevice{.capsFail = true},
                    kNoSoundFont, kServerRefused, FakeMidiDevice{.refusesOpen = true}},
                   {"silent: Fake device 0: skipped: no sequencer device (open /dev/snd/seq "
                    "failed: No such file)",
                    "silent: Fake device 1: skipped: no voices (a port for outside equipment)",
                    "silent: device 2: its capabilities could not be read (the device refused)",
                    "silent: Fake device 3: did not open: no SoundFont found (looked for /a.sf2, "
                    "/b.sf2)",
                    "silent: Fake device 4: did not open: the sound server refused: PulseAudio: "
                    "Connection refused",
                    "silent: Fake device 5: did not open: the device refused"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundReport, ListSoundOpensAndClosesEveryDeviceWithVoicesAndNamesTheFirst) {
  auto log = std::make_shared<FakeMidiLog>();
  const auto platform =
      MakeFakeMidiPlatform({kNoSequencer, kServerRefused, kPlaying, FakeMidiDevice{}}, log);
  bool anyOpened = false;
  EXPECT_THAT(ListSound(*platform, anyOpened),
              ElementsAre("Sound devices, in the order Quendra tries them:",
                          "  1. Fake device 0: skipped: no sequencer device (open /dev/snd/seq "
                          "failed: No such file)",
                          "  2. Fake device 1: did not open: the sound server refused: "
                          "PulseAudio: Connection refused",
                          "  3. Fake device 2: opened, SoundFont /a.sf2, sound server pulseaudio "
                          "16.1",
                          "  4. Fake device 3: opened", "Quendra plays through device 3."));
  EXPECT_TRUE(anyOpened);
  // Each device that opened was closed again at once, and nothing was sent to it.
  std::vector<std::pair<FakeMidiEvent::Kind, unsigned>> events;
  // Device 0 has no voices and is not opened, and the refused open of device 1 is not logged.
  // Device 3 is still tried after device 2 has opened, and each is closed before the next is
  // opened.
  for (const FakeMidiEvent& event : log->events) events.emplace_back(event.kind, event.device);
  EXPECT_THAT(events,
              ElementsAre(std::pair(FakeMidiEvent::Open, 2u), std::pair(FakeMidiEvent::Close, 2u),
                          std::pair(FakeMidiEvent::Open, 3u), std::pair(FakeMidiEvent::Close, 3u)));
}

TEST(SoundReport, ListSoundOfASilentSystem) {
  // Starts out true, so that the check below shows ListSound clearing it.
  bool anyOpened = true;
  const auto platform = MakeFakeMidiPlatform({kNoSoundFont}, nullptr);
  // The heading is matched by a wildcard, as the test above already checks its words.
  EXPECT_THAT(ListSound(*platform, anyOpened),
              ElementsAre(::testing::_, HasSubstr("1. Fake device 0: did not open: no SoundFont"),
                          "Quendra stays silent: no device opens."));
  EXPECT_FALSE(anyOpened);
  const auto empty = MakeFakeMidiPlatform({}, nullptr);
  EXPECT_THAT(ListSound(*empty, anyOpened),
              ElementsAre(::testing::_, "  (none)", "Quendra stays silent: no device opens."));
}

// The real back ends word their own failures, and say nothing on standard error meanwhile.
TEST(SoundReport, EmbeddedSynthesizerSaysWhyItDidNotOpen) {
  // An empty driver list renders offline, so the SoundFont is all that can fail in this case and
  // the next.
  FluidSynthOptions noFont;
  noFont.audioDrivers.clear();
  noFont.soundFontSearch = {"/nonexistent/a.sf2", "/nonexistent/b.sf2"};

  FluidSynthOptions badFont;
  badFont.audioDrivers.clear();
  badFont.soundFont = "/nonexistent/quendra.sf2";

  // Both drivers fail, and their reasons are joined by a semicolon in the order they were tried.
  FluidSynthOptions noServer;
  noServer.audioDrivers = {"pulseaudio", "no-such-driver"};

  const ScopedEnv noSuchServer("PULSE_SERVER", "unix:/nonexistent/quendra-pulse");
  // Pointers keep the options uncopied and let the loop recognise noFont by its address.
  const std::pair<FluidSynthOptions*, ::testing::Matcher<std::string>> cases[] = {
      {&noFont, "no SoundFont found (looked for /nonexistent/a.sf2, /nonexistent/b.sf2)"},
      {&badFont,
       ::testing::AllOf(StartsWith("the SoundFont /nonexistent/quendra.sf2 did not load: "),
                        HasSubstr("/nonexistent/quendra.sf2"))},
      {&noServer, ::testing::AllOf(StartsWith("the sound server refused: PulseAudio: Connection "
                                              "refused; no-such-driver: "),
                                   HasSubstr("audio driver"))},  // FluidSynth's own words
  };
  for (const auto& [options, wording] : cases) {
    // noFont brings its own search list and runs on any machine. noServer needs the default
    // SoundFont, since without one its failure would not be about the server.
    if (options != &noFont && DefaultSoundFontPath().empty()) continue;
    FluidSynthOutput synth(*options);
    ::testing::internal::CaptureStderr();
    EXPECT_NE(synth.Open(), MidiOk);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // The reason must still be there after the failed Open, as this is when a report asks for it.
    EXPECT_THAT(synth.Explain(), wording);
  }
}

TEST(SoundReport, EmbeddedSynthesizerNamesItsSoundFontWhenOpen) {
  if (DefaultSoundFontPath().empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
  FluidSynthOptions offline;
  offline.audioDrivers.clear();
  FluidSynthOutput synth(offline);
  ASSERT_EQ(synth.Open(), MidiOk);
  // Where a sound server would be named, a synthesizer without an audio driver says "offline".
  EXPECT_EQ(synth.Explain(), "SoundFont " + DefaultSoundFontPath() + ", offline");
  synth.Close();
  // Closing clears the words, so a closed synthesizer does not go on naming a SoundFont.
  EXPECT_EQ(synth.Explain(), "");
}

TEST(SoundReport, MachineWithoutSequencerSaysSo) {
  // Checks only that the device file exists, so a machine where it exists but cannot be opened is
  // skipped too; the exact wording below is for a missing file.
  if (access("/dev/snd/seq", F_OK) == 0) GTEST_SKIP() << "this machine has a sequencer";
  ::testing::internal::CaptureStderr();
  const AlsaSequencerScan scan = ScanAlsaSequencer();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(scan.whyNone,
            "no sequencer device (open /dev/snd/seq failed: No such file or directory)");
}

}  // namespace
