/*
 * Passes the command line and MIDI platform on; QuendraMain's result is the exit code.
 */
#include "Quendra.h"

int main(int argc, char** argv) {
  return QuendraMain(argc, argv, SystemMidiPlatform());
}
