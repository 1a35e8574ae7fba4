// The embedded software synthesizer: FluidSynth with a General MIDI SoundFont. Opening loads the
// SoundFont and starts the first audio driver of the list that works; without any driver in the
// list it opens for offline rendering, which tests and tools use to hear what it would play.
// "pulseaudio" is a stream of our own (see PulseAudioStream.h); any other name is one of
// FluidSynth's audio drivers.
//
// Through our PulseAudio stream every message sounds on its own frame, a constant latency after it
// was sent. Through FluidSynth's own drivers (ALSA) a message takes effect when the driver renders
// its next period, up to a period late. FluidSynth's sequencer does not help there: it schedules on
// the synthesizer's render position, which runs ahead of the sound card by the driver's buffer and
// advances a whole period at a time, and the driver tells neither when it renders nor the card's
// delay, so a send time cannot be placed on that clock more finely than the period itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FluidSynthPlayer.h"
#include "MidiOutputDevice.h"
#include "PulseAudioStream.h"
#include "ShortMessageDecoder.h"

struct _fluid_hashtable_t;  // FluidSynth's settings object
struct _fluid_synth_t;
struct _fluid_audio_driver_t;

struct FluidSynthOptions {
  std::string soundFont;  // empty: the first of `soundFontSearch` that exists
  // Where to look for a General MIDI SoundFont; empty: SoundFontCandidates().
  std::vector<std::string> soundFontSearch;
  // Tried in order; empty for offline rendering with Render().
  std::vector<std::string> audioDrivers = {"pulseaudio", "alsa"};
  // For FluidSynth's own drivers (ALSA), frames per audio period: 256 frames at 44.1 kHz is
  // 5.8 ms. The buffer holds `periods` of them, 35 ms in all: a busy desktop that delays the refill
  // by a period or two still plays without gaps, which a 6 ms buffer did not (dozens of gaps a
  // second on a loaded two-core machine). Those drivers cannot grow their buffer as they go.
  int periodSize = 256;
  int periods = 6;
  // Our PulseAudio stream starts small and grows when the server runs short.
  PulseBuffer pulseBuffer;
  double sampleRate = 44100.0;
};

// Where the embedded synthesizer looks for a SoundFont when none is asked for, in this order:
// FluidSynth's configured default, Debian's default General MIDI SoundFont, TimGM6mb.
std::vector<std::string> SoundFontCandidates();
// The first of the paths that is a file, or empty.
std::string FirstExisting(const std::vector<std::string>& paths);
// The SoundFont the embedded synthesizer loads when none is asked for, or empty.
std::string DefaultSoundFontPath();

class FluidSynthOutput final : public MidiOutputDevice {
 public:
  explicit FluidSynthOutput(FluidSynthOptions options = {});
  ~FluidSynthOutput() override;
  FluidSynthOutput(const FluidSynthOutput&) = delete;
  FluidSynthOutput& operator=(const FluidSynthOutput&) = delete;

  MidiOutCaps Caps() const override;
  unsigned Open() override;
  unsigned Reset() override;
  unsigned ShortMsg(std::uint32_t message) override;
  unsigned Close() override;
  // Open: the SoundFont, the sound server or driver, the buffer. After a failed Open: why.
  std::string Explain() const override;

  // The audio buffer in seconds: the PulseAudio stream's as it is now, else the driver's.
  double BufferSeconds() const;
  // The PulseAudio stream while it plays, for measurements; else nullptr.
  const PulseAudioStream* Stream() const { return pulse_.get(); }
  // Renders the next frames into two channels; only while open without an audio driver.
  bool Render(float* left, float* right, int frames);

 private:
  void Release();

  FluidSynthOptions options_;
  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  std::unique_ptr<PulseAudioStream> pulse_;
  _fluid_audio_driver_t* driver_ = nullptr;
  std::string explanation_;
  ShortMessageDecoder decoder_;
  FluidSynthPlayer player_;
};
