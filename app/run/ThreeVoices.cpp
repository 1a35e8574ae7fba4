/*
 * Sends the voices' channel set-up to the MIDI module, both when the setting is switched and, if
 * it is on, again at each run start.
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

void TVoices::SetThreeVoices(bool on) {
  FThreeVoices = on;
  if (on) {
    SendThreeVoices();
  } else {
    SendSingleVoice();
  }
}

void TVoices::RunStarted(const TRunSetup&) {
  if (FThreeVoices) SendThreeVoices();
}
