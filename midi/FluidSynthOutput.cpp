/*
 * Plays MIDI messages on a FluidSynth synthesizer inside this process. Open chooses a SoundFont,
 * builds the synthesizer, loads the font and tries the audio drivers in order until one starts;
 * with no drivers listed it stays offline and Render fetches the sound. With a PulseAudio stream,
 * messages are posted to its queue for the audio thread, otherwise they go straight to the
 * synthesizer. A non-null synth_ marks the device as open, so each failing path in Open that has
 * built one calls Release. The outcome is kept in words for Explain.
 */
#include "FluidSynthOutput.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "BackEndLog.h"

namespace {

// For example, 0.02322 seconds gives "23.2 ms".
std::string Milliseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
  return text;
}

std::string JoinedPaths(const std::vector<std::string>& paths) {
  std::string joined;
  for (const std::string& path : paths) joined += (joined.empty() ? "" : ", ") + path;
  return joined;
}

std::string DriverName(const std::string& driver) {
  if (driver == "pulseaudio") return "PulseAudio";
  if (driver == "alsa") return "ALSA";
  return driver;
}

bool FileExists(const std::string& path) {
  // With an error code, a path that cannot be examined counts as not existing instead of throwing.
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::string> SoundFontCandidates() {
  RouteBackEndLogs();
  std::string configured;
  if (fluid_settings_t* settings = new_fluid_settings()) {
    char* path = nullptr;
    if (fluid_settings_dupstr(settings, "synth.default-soundfont", &path) == FLUID_OK && path) {
      configured = path;
      // The string is a copy allocated by FluidSynth, so it goes back through FluidSynth's own
      // free.
      fluid_free(path);
    }
    delete_fluid_settings(settings);
  }
  std::vector<std::string> candidates;
  for (const std::string& candidate :
       {configured, std::string("/usr/share/sounds/sf2/default-GM.sf2"),
        std::string("/usr/share/sounds/sf2/TimGM6mb.sf2")}) {
    // The configured path comes first and may equal one of the fixed ones. Skipping repeats keeps
    // it from appearing twice in the message Open builds when no font is found.
    if (candidate.empty() ||
        std::find(candidates.begin(), candidates.end(), candidate) != candidates.end()) {
      continue;
    }
    candidates.push_back(candidate);
  }
  return candidates;
}

std::string DefaultSoundFontPath() {
  return FirstExisting(SoundFontCandidates());
}

std::string FirstExisting(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (FileExists(path)) return path;
  }
  // The empty string means that none exists; Open relies on this.
  return {};
}

FluidSynthOutput::FluidSynthOutput(FluidSynthOptions options) : options_(std::move(options)) {
  RouteBackEndLogs();
  settings_ = new_fluid_settings();
  // A constructor has no result to return, so the failure shows later: Open reports it and Caps
  // finds no polyphony to read.
  if (settings_ == nullptr) return;
  // These have to be in the settings before Open, as the synthesizer and the audio driver are
  // created from them.
  fluid_settings_setnum(settings_, "synth.sample-rate", options_.sampleRate);
  fluid_settings_setint(settings_, "audio.period-size", options_.periodSize);
  fluid_settings_setint(settings_, "audio.periods", options_.periods);
  // Pinning the samples in memory needs a privilege a desktop user rarely has, and a failed
  // attempt only costs a warning.
  fluid_settings_setint(settings_, "synth.lock-memory", 0);
}

FluidSynthOutput::~FluidSynthOutput() {
  // The synthesizer was created from the settings, so it goes before them.
  Release();
  if (settings_) delete_fluid_settings(settings_);
}

MidiOutCaps FluidSynthOutput::Caps() const {
  MidiOutCaps caps;
  int polyphony = 0;
  // Read from the settings and not from the synthesizer, so the voices are known before the device
  // is opened.
  if (settings_ && fluid_settings_getint(settings_, "synth.polyphony", &polyphony) == FLUID_OK &&
      polyphony > 0) {
    caps.voices = static_cast<std::uint16_t>(polyphony > 0xFFFF ? 0xFFFF : polyphony);
  }
  caps.name = "built-in FluidSynth";
  return caps;
}

unsigned FluidSynthOutput::Open() {
  if (synth_) return MidiAllocated;
  explanation_.clear();
  if (settings_ == nullptr) {
    explanation_ = "FluidSynth has no settings (out of memory)";
    return MidiError;
  }
  // A font named in the options is not checked for existence; if it is missing, the load below
  // fails and gives the reason.
  std::string soundFont = options_.soundFont;
  if (soundFont.empty()) {
    const std::vector<std::string> candidates =
        options_.soundFontSearch.empty() ? SoundFontCandidates() : options_.soundFontSearch;
    soundFont = FirstExisting(candidates);
    if (soundFont.empty()) {
      explanation_ = "no SoundFont found (looked for " + JoinedPaths(candidates) + ")";
      return MidiError;
    }
  }

  {
    // The capture spans both creation and loading, and its summary is read before the block ends.
    // It ends before the driver loop starts captures of its own.
    const BackEndLog log;
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
      explanation_ = "FluidSynth did not start: " + log.Summary();
      return MidiError;
    }
    // The 1 makes the channels choose their presets anew, now from the loaded font.
    if (fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
      explanation_ = "the SoundFont " + soundFont + " did not load: " + log.Summary();
      // Without this synth_ would stay set, and the next Open would answer MidiAllocated.
      Release();
      return MidiError;
    }
  }
  decoder_ = ShortMessageDecoder();
  // Made anew for each opening, because the previous player refers to a synthesizer that Release
  // has deleted.
  player_ = FluidSynthPlayer(synth_);
  if (options_.audioDrivers.empty()) {
    explanation_ = "SoundFont " + soundFont + ", offline";
    return MidiOk;
  }

  std::string refusals;
  for (const std::string& name : options_.audioDrivers) {
    // One capture for each driver, so that the messages of one refusal do not end up in the reason
    // of the next.
    const BackEndLog log;
    std::string reason;
    std::string through;
    if (name == "pulseaudio") {
      pulse_ = PulseAudioStream::Start(synth_, options_.sampleRate, options_.pulseBuffer, reason);
      // If the setting rejects the name, driver_ stays null and the driver counts as refused, just
      // as when it fails to start.
      if (pulse_) through = "sound server " + pulse_->Server();
    } else if (fluid_settings_setstr(settings_, "audio.driver", name.c_str()) == FLUID_OK) {
      driver_ = new_fluid_audio_driver(settings_, synth_);
      through = "FluidSynth's " + DriverName(name) + " driver";
    }
    if (pulse_ || driver_) {
      explanation_ =
          "SoundFont " + soundFont + ", " + through + ", buffer " + Milliseconds(BufferSeconds());
      return MidiOk;
    }
    // The stream's own reason comes first, then what the libraries logged, then a bare "failed".
    // Two silent refusals read "PulseAudio: failed; ALSA: failed".
    if (reason.empty()) reason = log.Summary();
    if (!refusals.empty()) refusals += "; ";
    refusals += DriverName(name) + ": " + (reason.empty() ? "failed" : reason);
  }
  Release();
  explanation_ = "the sound server refused: " + refusals;
  return MidiError;
}

std::string FluidSynthOutput::Explain() const {
  return explanation_;
}

unsigned FluidSynthOutput::Reset() {
  if (synth_ == nullptr) return MidiInvalidHandle;
  // Behind the stream's queue, so that it comes after every message sent before it.
  if (pulse_) return pulse_->Post(TimedMessage::Reset) ? MidiOk : MidiError;
  // Channel -1 stands for all channels.
  return fluid_synth_all_notes_off(synth_, -1) == FLUID_OK ? MidiOk : MidiError;
}

unsigned FluidSynthOutput::ShortMsg(std::uint32_t message) {
  if (synth_ == nullptr) return MidiInvalidHandle;
  // The stream's audio thread decodes and plays it on its own sample; the others play it now.
  if (pulse_) return pulse_->Post(TimedMessage::ShortMsg, message) ? MidiOk : MidiError;
  return decoder_.Play(message, player_);
}

unsigned FluidSynthOutput::Close() {
  if (synth_ == nullptr) return MidiInvalidHandle;
  Release();
  // Only a real close gets here. After a failed Open, Close returns above, so the reason stays
  // readable.
  explanation_.clear();
  return MidiOk;
}

double FluidSynthOutput::BufferSeconds() const {
  if (pulse_) return pulse_->BufferSeconds();
  return options_.periodSize * options_.periods / options_.sampleRate;
}

bool FluidSynthOutput::Render(float* left, float* right, int frames) {
  // Works only offline: with a stream or driver running, the audio thread draws from the same
  // synthesizer, and samples taken here would be missing from its output.
  if (synth_ == nullptr || pulse_ || driver_) return false;
  // Both buffers are filled from index 0 in steps of 1, so each needs room for `frames` values.
  return fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1) == FLUID_OK;
}

// Accepts a half-finished opening and repeated calls, since each pointer is checked and then
// cleared. The settings stay, so the device can be opened again.
void FluidSynthOutput::Release() {
  // The audio threads read the synthesizer, so they stop first.
  pulse_.reset();
  if (driver_) delete_fluid_audio_driver(driver_);
  driver_ = nullptr;
  if (synth_) delete_fluid_synth(synth_);
  synth_ = nullptr;
}
