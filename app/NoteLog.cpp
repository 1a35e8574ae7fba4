/*
 * Keeps a run's MIDI messages in call order, each stamped with the milliseconds since Begin.
 */
#include "NoteLog.h"

#include "MilliClock.h"

void TNoteLog::Begin(std::uint32_t nowMs) {
  FStart = nowMs;
  FMessages.clear();
}

void TNoteLog::Record(std::uint32_t nowMs, std::uint8_t status, std::uint8_t data1,
                      std::uint8_t data2) {
  FMessages.push_back({ElapsedMs(FStart, nowMs), status, data1, data2});
}
