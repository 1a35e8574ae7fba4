// alsa-lib and FluidSynth write their diagnostics to standard error. A machine without sound cards
// or without a sequencer is normal for this program and must not fill the terminal, yet when no
// device opens their words are the best reason to give the user. So their errors go to the capture
// that lives at the moment, to become part of the sound report; while none lives they are dropped.
#pragma once

#include <string>
#include <vector>

class BackEndLog {
 public:
  // Takes over from the capture living before, which gets the messages back when this one ends.
  BackEndLog();
  ~BackEndLog();
  BackEndLog(const BackEndLog&) = delete;
  BackEndLog& operator=(const BackEndLog&) = delete;

  // FluidSynth's errors in full and the last word of alsa-lib (its earlier ones are the steps of
  // its configuration that led there), joined by "; "; empty when neither said anything.
  std::string Summary() const;

 private:
  friend struct BackEndLogSink;
  BackEndLog* outer_;
  std::vector<std::string> fluidSynth_;
  std::vector<std::string> alsa_;
};

// Puts the drop-or-capture handlers in place of the libraries' own; idempotent. The captures call
// it; anything that uses FluidSynth or alsa-lib outside a capture calls it first.
void RouteBackEndLogs();
