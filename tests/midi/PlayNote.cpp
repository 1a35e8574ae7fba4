// Plays one note through the module on the system's first device with voices, as the program
// would: midi_play_note <note> <held ms> <tail ms>. Exits 3 when no device opened.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "MidiSound.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <note> <held ms> <tail ms>\n", argv[0]);
    return 2;
  }
  const int note = std::atoi(argv[1]);
  const std::chrono::milliseconds held(std::atoi(argv[2]));
  const std::chrono::milliseconds tail(std::atoi(argv[3]));

  MidiSoundLifetime midi;
  if (!MidiSound::DeviceOpened()) {
    std::fprintf(stderr, "no MIDI output device opened\n");
    return 3;
  }
  NoteOn(0, static_cast<std::uint8_t>(note), 100);
  std::this_thread::sleep_for(held);
  NoteOff(0, static_cast<std::uint8_t>(note), 100);
  std::this_thread::sleep_for(tail);
  return 0;
}
