/*
 * Sends program and pan for each entry of kThreeVoices, or just a centred pan on channel 0.
 */
#include "ThreeVoices.h"

#include "MidiSound.h"

void SendThreeVoices() {
  for (const TVoice& voice : kThreeVoices) {
    ProgramChange(voice.channel, voice.program);
    ControlChange(voice.channel, kPanController, voice.pan);
  }
}

void SendSingleVoice() {
  ControlChange(0, kPanController, 64);
}
