/*
 * Hands each channel message straight to the synthesizer and turns FluidSynth's status into a
 * MidiResult, except that note releases always answer MidiOk.
 */
#include "FluidSynthPlayer.h"

#include <fluidsynth.h>

#include "MidiPlatform.h"

namespace {
// FluidSynth's failure status carries no cause, so it becomes the general MidiError.
unsigned Result(int fluidResult) {
  return fluidResult == FLUID_OK ? MidiOk : MidiError;
}
}  // namespace

// The release velocity is dropped, as FluidSynth's note-off call takes none.
unsigned FluidSynthPlayer::NoteOff(int channel, int key, int) {
  fluid_synth_noteoff(synth_, channel, key);  // fails harmlessly when the note is not on
  return MidiOk;
}

unsigned FluidSynthPlayer::NoteOn(int channel, int key, int velocity) {
  // A note-on with velocity 0 is a note-off; FluidSynth treats it so.
  const int result = fluid_synth_noteon(synth_, channel, key, velocity);
  // As in NoteOff, releasing a key that is not sounding must not count as an error.
  return velocity == 0 ? MidiOk : Result(result);
}

unsigned FluidSynthPlayer::KeyPressure(int channel, int key, int pressure) {
  return Result(fluid_synth_key_pressure(synth_, channel, key, pressure));
}

unsigned FluidSynthPlayer::ControlChange(int channel, int controller, int value) {
  return Result(fluid_synth_cc(synth_, channel, controller, value));
}

unsigned FluidSynthPlayer::ProgramChange(int channel, int program) {
  return Result(fluid_synth_program_change(synth_, channel, program));
}

unsigned FluidSynthPlayer::ChannelPressure(int channel, int pressure) {
  return Result(fluid_synth_channel_pressure(synth_, channel, pressure));
}

// The value goes on unshifted: FluidSynth takes 0 to 16383, with 8192 for no bend.
unsigned FluidSynthPlayer::PitchBend(int channel, int value) {
  return Result(fluid_synth_pitch_bend(synth_, channel, value));
}
