// alsa-lib prints its errors to stderr by default; a machine without sound cards or without a
// sequencer is normal for this program and must not fill the terminal. While an instance lives,
// those messages are dropped.
#pragma once

class QuietAlsaErrors {
 public:
  QuietAlsaErrors();
  ~QuietAlsaErrors();
  QuietAlsaErrors(const QuietAlsaErrors&) = delete;
  QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;
};
