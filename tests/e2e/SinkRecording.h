// What the private sound server's null sink plays, recorded from its monitor, for the tests run
// under tests/support/with-pulse.sh.
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "AudioAnalysis.h"
#include "ChildProcess.h"
#include "XSession.h"

// The rate of every recording and rendering the sound checks compare.
inline constexpr int kSinkRate = 44100;

// The value of an environment variable that with-pulse.sh sets; throws when it is missing.
std::string RequiredEnv(const char* name);

// Runs pactl with these arguments on the private server; throws when it fails.
CommandResult Pactl(const std::vector<std::string>& args);

// Polls `done` every 50 ms until it holds or `timeout` has passed.
template <typename Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// What the sink plays from now until Finish: the monitor is recorded from before anything plays,
// and the idle sink is brought back to real time.
class SinkRecording {
 public:
  explicit SinkRecording(const std::string& sink);
  // Stops the recorder and returns what it heard, mono at kSinkRate; with QUENDRA_E2E_OUTPUT set,
  // also leaves the raw samples there for a look after a failure.
  Recording Finish();

 private:
  ScratchDir scratch_;
  std::string raw_;
  ChildProcess recorder_;
};
