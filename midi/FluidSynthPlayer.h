// Channel messages played on a FluidSynth synthesizer, one call of its API for each.
#pragma once

#include "ShortMessageDecoder.h"

// Declared here so that users of this header need not include fluidsynth.h.
struct _fluid_synth_t;

class FluidSynthPlayer final : public ChannelMessagePlayer {
 public:
  explicit FluidSynthPlayer(_fluid_synth_t* synth = nullptr) : synth_(synth) {}

  unsigned NoteOff(int channel, int key, int velocity) override;
  unsigned NoteOn(int channel, int key, int velocity) override;
  unsigned KeyPressure(int channel, int key, int pressure) override;
  unsigned ControlChange(int channel, int controller, int value) override;
  unsigned ProgramChange(int channel, int program) override;
  unsigned ChannelPressure(int channel, int pressure) override;
  unsigned PitchBend(int channel, int value) override;

 private:
  // Borrowed and never freed here, so it must outlive the last message played. While it is null no
  // message may be played, as the methods pass it on unchecked.
  _fluid_synth_t* synth_;
};
