/*
 * Records what a sink plays by running parec on its monitor, and turns the raw samples into a
 * Recording at the end. The constructor returns once a recorder is connected and the sink has been
 * suspended and resumed, so playback belongs after it and before Finish.
 */
#include "SinkRecording.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

std::string RequiredEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0')
    throw std::runtime_error(std::string(name) +
                             " is not set: run this test under tests/support/with-pulse.sh");
  return value;
}

CommandResult Pactl(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"pactl"};
  argv.insert(argv.end(), args.begin(), args.end());
  CommandResult r = RunCommand(argv);
  if (!r.status.Success()) throw std::runtime_error("pactl failed: " + r.err);
  return r;
}

SinkRecording::SinkRecording(const std::string& sink)
    : raw_(scratch_.Path() + "/monitor.raw"),
      recorder_({{"parec", "-d", sink + ".monitor", "--raw", "--format=s16le",
                  "--rate=" + std::to_string(kSinkRate), "--channels=1", "--latency-msec=20"},
                 {},
                 raw_,
                 scratch_.Path() + "/parec.log"}) {
  if (!WaitUntil(
          [] {
            // Any source output is taken for the recorder, which relies on nothing else recording
            // on this server.
            return !Pactl({"list", "short", "source-outputs"}).out.empty();
          },
          std::chrono::seconds(5)))
    throw std::runtime_error("the recorder did not connect: " +
                             ReadFile(scratch_.Path() + "/parec.log"));
  Pactl({"suspend-sink", sink, "1"});
  Pactl({"suspend-sink", sink, "0"});
}

Recording SinkRecording::Finish() {
  // The recorder is stopped before the file is read, so the samples are no longer growing.
  recorder_.Stop();
  const std::string samples = ReadFile(raw_);
  if (const char* keep = std::getenv("QUENDRA_E2E_OUTPUT")) {
    std::ofstream(std::string(keep) + "/sink-monitor.s16", std::ios::binary) << samples;
  }
  return Recording::FromS16(samples, kSinkRate);
}
