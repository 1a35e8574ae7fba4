// "Tres voces": each orbit on a channel of its own, with its own instrument and place in the
// stereo field. Off, every orbit plays on channel 0 and nothing else is sent.
#pragma once

#include <array>
#include <cstdint>

#include "RunObserver.h"

struct TVoice {
  std::uint8_t channel;
  std::uint8_t program;  // General MIDI, counted from 0
  std::uint8_t pan;      // controller 10: 0 left, 64 centre, 127 right
};

// Orbit 1 a piano on the left, orbit 2 a flute in the centre, orbit 3 a trumpet on the right: a
// struck, a blown and a brass sound that are easy to tell apart.
inline constexpr std::array<TVoice, kOrbits> kThreeVoices{{{0, 0, 0}, {1, 73, 64}, {2, 56, 127}}};
inline constexpr std::uint8_t kPanController = 10;

// The channel of orbit 0, 1 or 2.
inline std::uint8_t OrbitChannel(int orbit, bool threeVoices) {
  return threeVoices ? kThreeVoices[orbit].channel : 0;
}

// Program change and pan for each of the three channels, in the orbits' order.
void SendThreeVoices();

// Puts channel 0 back in the middle, where a single voice is heard; its program is the piano of
// orbit 1, the General MIDI default.
void SendSingleVoice();

// The run's voices: the setting of "Tres voces" and the channel each orbit plays on. A run reads
// the channels once a step, so that each note-off goes to the channel of its note-on.
class TVoices : public TRunObserver {
 public:
  explicit TVoices(bool threeVoices = false) : FThreeVoices(threeVoices) {}

  bool ThreeVoices() const { return FThreeVoices; }
  // Switched during a run (or before one), the channels are set up at once.
  void SetThreeVoices(bool on);
  std::uint8_t Channel(int orbit) const { return OrbitChannel(orbit, FThreeVoices); }

  // Every run starts with its channels set up, whatever a synthesizer did meanwhile.
  void RunStarted(const TRunSetup& setup) override;

 private:
  bool FThreeVoices;
};
