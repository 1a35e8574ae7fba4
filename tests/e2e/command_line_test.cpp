// The built program's command line and its word about its sound, as a user in a terminal meets
// them. Run under tests/support/with-pulse.sh, so that the built-in synthesizer has a server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "ChildProcess.h"
#include "QuendraUnderTest.h"

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs the program to its end and returns its status and both outputs. The program's path goes in
// front of the arguments, so callers pass only what follows it; their environment entries stay
// ahead of the three that blank the display.
CommandResult Quendra(std::vector<std::string> arguments, std::vector<std::string> env = {}) {
  arguments.insert(arguments.begin(), ProgramUnderTest());
  // Without a display: nothing here may need a window.
  env.insert(env.end(), {"DISPLAY=", "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY="});
  return RunCommand(arguments, env);
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const CommandResult help = Quendra({"--help"});
  EXPECT_TRUE(help.status.Success()) << help.status.Describe();
  EXPECT_THAT(help.out, StartsWith("Usage: quendra"));
  EXPECT_THAT(help.out, HasSubstr("--list-sound"));
  EXPECT_EQ(help.err, "");

  const CommandResult version = Quendra({"--version"});
  EXPECT_TRUE(version.status.Success()) << version.status.Describe();
  EXPECT_THAT(version.out, ContainsRegex("^quendra [0-9]+\\.[0-9]+\\.[0-9]+\n$"));
}

TEST(CommandLine, AWrongLineGivesTheUsageAndStatus2) {
  // Each case pairs a command line with the complaint it must give. In the second, "offscreen" is
  // taken as the value of -platform, so the complaint falls on -x; in the last, a valid
  // --list-sound does not hide the bad option after it.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-platform", "offscreen", "-x"}, "unknown option '-x'"},
      {{"a.quendra", "b.quendra"}, "unexpected argument 'b.quendra'"},
      {{"-platform"}, "option '-platform' needs a value"},
      {{"--list-sound", "--bogus"}, "unknown option '--bogus'"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const CommandResult r = Quendra(arguments);
    // The code counts only for a program that exited by itself, hence both conditions.
    EXPECT_TRUE(r.status.exited && r.status.code == 2) << complaint << ": " << r.status.Describe();
    EXPECT_THAT(r.err, StartsWith("quendra: " + complaint + "\nUsage: quendra")) << complaint;
    // For --list-sound with --bogus this also means that no list came out before the refusal.
    EXPECT_EQ(r.out, "");
  }
}

TEST(CommandLine, ListSoundNamesEveryDeviceAndTheOneThatPlays) {
  const CommandResult r = Quendra({"--list-sound"});
  EXPECT_TRUE(r.status.Success()) << r.status.Describe() << "\n" << r.out << r.err;
  EXPECT_THAT(r.out, StartsWith("Sound devices, in the order Quendra tries them:\n  1. "));
  // The device's number is left open, since other devices may stand before it. [^,]+ ends the
  // SoundFont at its comma, and [^\n]* keeps the server's description on the same line.
  EXPECT_THAT(r.out, ContainsRegex("\n  [0-9]+\\. built-in FluidSynth: opened, SoundFont [^,]+, "
                                   "sound server [^\n]* at unix:"));
  EXPECT_THAT(r.out, ContainsRegex("\nQuendra plays through device [0-9]+\\.\n$"));
}

TEST(CommandLine, ListSoundOfASilentMachineSaysWhyWithStatus1) {
  // With ALSA devices present one might open, and the silence expected below would not come about.
  if (access("/dev/snd", F_OK) == 0) GTEST_SKIP() << "this machine has ALSA sound devices";
  const CommandResult r = Quendra({"--list-sound"}, {"PULSE_SERVER=unix:/nonexistent/pulse"});
  EXPECT_TRUE(r.status.exited && r.status.code == 1) << r.status.Describe();
  EXPECT_THAT(r.out, HasSubstr("built-in FluidSynth: did not open: the sound server refused: "
                               "PulseAudio: Connection refused; ALSA: "));
  EXPECT_THAT(r.out, HasSubstr("\nQuendra stays silent: no device opens.\n"));
  EXPECT_EQ(r.err, "") << "the back ends' own messages belong in the list, not on the terminal";
}

// Qt takes its own options: with -platform offscreen the program starts without any display,
// names its sound device in one line and runs until it is stopped.
TEST(CommandLine, QtOptionsReachQtAndTheStartSaysWhatPlays) {
  ScratchDir scratch;
  // Started as a child because RunCommand would wait for an end that comes only with Stop(). The
  // logs are files, so they can be read while it runs.
  ChildProcess program({{ProgramUnderTest(), "-platform", "offscreen"},
                        {"DISPLAY=", "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY="},
                        scratch.Path() + "/out.log",
                        scratch.Path() + "/err.log"});
  std::string err;
  // Waits at most 100 x 50 ms = 5 s, and stops at the first newline so that the line is whole.
  for (int i = 0; i < 100 && err.find('\n') == std::string::npos; ++i) {
    std::this_thread::sleep_for(50ms);
    err = ReadFile(scratch.Path() + "/err.log");
  }
  // One more second catches a program that names its device and then ends.
  std::this_thread::sleep_for(1s);
  EXPECT_FALSE(program.Poll().has_value())
      << "the program ended: " << ReadFile(scratch.Path() + "/err.log");
  program.Stop();
  EXPECT_THAT(err, ContainsRegex("^quendra: sound: built-in FluidSynth: opened, SoundFont [^,]+, "
                                 "sound server [^\n]*, buffer [0-9.]+ ms\n"));
}

}  // namespace
